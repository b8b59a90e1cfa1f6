#pragma once
// The bar charts of the analysis windows: flat bars, one or more series with a legend at the
// top, value marks on demand. Charts of thousands of bars stay readable: the bars are labelled
// every n-th one, as many labels as fit side by side; value marks are drawn only when a bar is
// wide enough for its text; the mouse wheel zooms the bar range around the pointer, dragging
// pans it, a double-click shows every bar again, and a bar under the pointer names its
// category and values in a tooltip.

#include <QChartView>
#include <QColor>
#include <QList>
#include <QStringList>
#include <utility>
#include <vector>

class QBarCategoryAxis;
class QValueAxis;

namespace pickora::ui {

struct BarSeriesData {
    QString title;
    QColor color;
    QList<qreal> values;
    bool visible = true;
};

class BarChart : public QChartView {
    Q_OBJECT
public:
    explicit BarChart(const QString& title, QWidget* parent = nullptr);

    // Redraws from scratch: one category per bar position, the visible series side by side;
    // every bar is in view.
    void showBars(const QStringList& categories, const std::vector<BarSeriesData>& series,
                  bool marks);
    // What is drawn now (for tests and for redrawing).
    const QStringList& categories() const { return categories_; }
    const std::vector<BarSeriesData>& series() const { return series_; }
    bool marksShown() const { return marks_; }

    // The bars in view, first and last (by category index).
    int firstShown() const { return first_; }
    int lastShown() const { return last_; }
    // Shows bars `first` to `last` (clamped to the categories, at least a few bars).
    void showRange(int first, int last);
    // Zooms in (factor below 1) or out around the bar at `x` (view pixels), which stays put.
    void zoomAt(qreal x, qreal factor);
    // Moves the range by `pixels` of the plot (positive: towards the later bars).
    void panBy(qreal pixels);
    void showEverything();

    // The bars that carry a category label now (every n-th, the last one among them).
    QList<int> labelledBars() const;
    // Whether the value marks are drawn now: asked for and the bars wide enough for them.
    bool marksDrawn() const;
    // The bar under `pos` (view pixels), or -1; and the tooltip text shown for it.
    int barAt(const QPointF& pos) const;
    QString toolTipFor(int bar) const;

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int visibleSeriesCount() const;
    qreal pitch() const; // the plot's width per category in view
    qreal barWidth() const;
    QString markText(qreal value) const;
    // The labelled bars with the left end of their label (scene pixels), newest first.
    std::vector<std::pair<int, qreal>> labelPlaces() const;

    QBarCategoryAxis* axisX_ = nullptr; // owned by the chart
    QValueAxis* axisY_ = nullptr;
    QStringList categories_;
    QStringList unique_; // the categories as the axis holds them
    std::vector<BarSeriesData> series_;
    bool marks_ = false;
    qreal axisTop_ = 1;
    int first_ = 0;
    int last_ = -1;
    int labelWidth_ = 0; // the widest category label
    int markWidth_ = 0;  // the widest value mark
    bool dragging_ = false;
    qreal dragX_ = 0;
    int dragFirst_ = 0;
};

} // namespace pickora::ui
