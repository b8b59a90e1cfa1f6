/*
 * A bar chart view that draws its own category labels, axis line and value marks over a Qt chart
 * and lets the mouse zoom and pan through the bars. showBars() rebuilds the series and both axes,
 * makes the category names unique and resets the view to every bar. showRange() is the single
 * place that clamps and stores the range first_..last_; zooming, panning, dragging and
 * double-clicks all go through it. pitch() turns that range into pixels per category.
 * labelPlaces(), marksDrawn() and barAt() build on pitch() for painting and for tooltips.
 */
#include "widgets/bar_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace pickora::ui {

namespace {

// Fewer bars than this are never zoomed into: a bar would fill the chart.
constexpr int kFewestBars = 5;
// Pixels between two category labels, and between a label and the plot.
constexpr int kLabelGap = 10;
// Pixels between the plot's bottom edge and the top of the category label text.
constexpr int kLabelDrop = 3;
// The share of a category's width the bars of all series take together.
constexpr qreal kBarShare = 0.8;

// 1, 2, 5, 10, 20, 50, ...: the smallest such step of at least `least`.
int roundStep(qreal least)
{
    // Steps go up by decades until one is large enough. For least = 3.2 this tries 1 and 2, then
    // returns 5; for least = 12 it returns 20. A `least` of zero or below returns 1.
    for (int base = 1;; base *= 10)
        for (const int step : {base, 2 * base, 5 * base})
            if (step >= least)
                return step;
}

} // namespace

BarChart::BarChart(const QString& title, QWidget* parent) : QChartView(parent)
{
    // The view made a chart of its own and keeps owning it: setChart() would orphan it.
    QChart* chart = this->chart();
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setAnimationOptions(QChart::NoAnimation);
    // The category labels are drawn by the chart view itself (thinned), below the plot.
    chart->setMargins(QMargins(4, 4, 4, 4 + kLabelDrop + fontMetrics().height()));
    // One pair of axes for the chart's whole life: axes removed and made anew at every redraw
    // leave their old labels painted under the new ones.
    axisX_ = new QBarCategoryAxis;
    axisX_->setLabelsVisible(false);
    axisX_->setGridLineVisible(false);
    axisX_->setLineVisible(false); // a tick per category would blur into a bar of its own
    axisY_ = new QValueAxis;
    axisY_->setLabelFormat(u"%.0f"_s);
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    // Bars are painted without antialiasing, so their edges stay sharp instead of being blended
    // into neighbouring pixels.
    setRenderHint(QPainter::Antialiasing, false);
    // A left drag pans the bars (see mousePressEvent) rather than drawing a zoom rectangle.
    setRubberBand(QChartView::NoRubberBand);
    // Move events then arrive with no button pressed, which is what lets the tooltip follow the
    // pointer.
    setMouseTracking(true);
}

void BarChart::showBars(const QStringList& categories, const std::vector<BarSeriesData>& series,
                        bool marks)
{
    categories_ = categories;
    series_ = series;
    marks_ = marks;

    QChart* c = chart();
    c->removeAllSeries(); // deletes them

    auto* bars = new QBarSeries;
    qreal highest = 0;
    // Both the widest mark and the highest value are taken only from visible series, so hidden
    // ones affect neither marksDrawn() nor the y range.
    markWidth_ = 0;
    const QFontMetrics metrics = fontMetrics();
    for (const BarSeriesData& s : series) {
        // A hidden series gets no bar set, so only the visible series share each category's width.
        if (!s.visible)
            continue;
        auto* set = new QBarSet(s.title);
        set->setColor(s.color);
        set->setBorderColor(s.color.darker(130));
        set->append(s.values);
        bars->append(set);
        for (const qreal v : s.values) {
            highest = std::max(highest, v);
            markWidth_ = std::max(markWidth_, metrics.horizontalAdvance(markText(v)));
        }
    }
    bars->setBarWidth(kBarShare);
    c->addSeries(bars);

    // The axis drops repeated categories, which would shift every later bar: make them unique.
    unique_.clear();
    labelWidth_ = 0;
    QSet<QString> seen;
    for (QString category : categories) {
        labelWidth_ = std::max(labelWidth_, metrics.horizontalAdvance(category));
        // Each repeat gets one more trailing space until it is new, e.g. "a", "a", "a" becomes
        // "a", "a ", "a  ". The labels drawn by the view still read categories_, so the spaces
        // never show.
        while (seen.contains(category))
            category += u' ';
        seen.insert(category);
        unique_ << category;
    }
    axisX_->setCategories(unique_);
    bars->attachAxis(axisX_);
    first_ = 0;
    // The range starts at every bar, matching the doc of showBars.
    last_ = static_cast<int>(categories.size()) - 1;

    // Whole-number ticks: a handful of them, on multiples of a round step.
    const int top = std::max(1, static_cast<int>(std::ceil(highest)));
    int step = 1;
    // Example: highest 37.4 gives top 38. The step goes 1, 2, 10 and stops there because 38 / 10 =
    // 3. The axis then ends at (3 + 1) * 10 = 40, with 5 ticks: 0, 10, 20, 30, 40. The axis always
    // reaches above top, even when top is a multiple of the step.
    while (top / step > 5)
        step *= step % 3 == 2 ? 5 : 2; // 1, 2, 10, 20, 100, ...
    const int axisTop = (top / step + 1) * step;
    axisTop_ = axisTop;
    axisY_->setRange(0, axisTop);
    axisY_->setTickCount(axisTop / step + 1);
    bars->attachAxis(axisY_);
    viewport()->update();
}

// ----------------------------------------------------------------------------- range

void BarChart::showRange(int first, int last)
{
    const int count = static_cast<int>(categories_.size());
    if (count == 0)
        return;
    // At least kFewestBars bars stay in view, or all of them when there are fewer. Example: with
    // 100 categories, showRange(10, 11) widens to 10..14, and showRange(98, 120) becomes 95..99.
    const int span = std::clamp(last - first + 1, std::min(kFewestBars, count), count);
    first = std::clamp(first, 0, count - span);
    last = first + span - 1;
    // An unchanged range returns without touching the axis or repainting.
    if (first == first_ && last == last_)
        return;
    first_ = first;
    last_ = last;
    axisX_->setRange(unique_[first_], unique_[last_]);
    viewport()->update();
}

void BarChart::zoomAt(qreal x, qreal factor)
{
    const QRectF plot = chart()->plotArea();
    const int shown = last_ - first_ + 1;
    if (shown <= 0 || plot.width() <= 0)
        return;
    // The category under x keeps its place in the plot.
    const qreal share = std::clamp(
        (mapToScene(QPointF(x, 0).toPoint()).x() - plot.left()) / plot.width(), 0.0, 1.0);
    // Example: 100 bars shown from first_ = 200, pointer a quarter across. The anchor is 225; a
    // factor of 0.8 gives span 80 and first = round(225 - 20) = 205, so 205..284 is shown.
    const qreal anchor = first_ + share * shown;
    int span = static_cast<int>(std::lround(shown * factor));
    if (span == shown)
        span += factor < 1 ? -1 : 1;
    const int first = static_cast<int>(std::lround(anchor - share * span));
    showRange(first, first + span - 1);
}

void BarChart::panBy(qreal pixels)
{
    const qreal perBar = pitch();
    if (perBar <= 0)
        return;
    // The shift is rounded to whole bars, so a move of less than half a pitch does nothing.
    const int bars = static_cast<int>(std::lround(pixels / perBar));
    showRange(first_ + bars, last_ + bars);
}

void BarChart::showEverything() { showRange(0, static_cast<int>(categories_.size()) - 1); }

// ----------------------------------------------------------------------------- what is drawn

int BarChart::visibleSeriesCount() const
{
    return static_cast<int>(
        std::count_if(series_.begin(), series_.end(), [](const auto& s) { return s.visible; }));
}

qreal BarChart::pitch() const
{
    const int shown = last_ - first_ + 1;
    // Zero for an empty range; callers treat zero as nothing to draw or hit.
    return shown > 0 ? chart()->plotArea().width() / shown : 0;
}

qreal BarChart::barWidth() const
{
    const int series = visibleSeriesCount();
    return series > 0 ? pitch() * kBarShare / series : 0;
}

QString BarChart::markText(qreal value) const { return QString::number(value, 'g', 6); }

QList<int> BarChart::labelledBars() const
{
    QList<int> labelled;
    for (const auto& [bar, left] : labelPlaces())
        labelled.prepend(bar);
    return labelled;
}

std::vector<std::pair<int, qreal>> BarChart::labelPlaces() const
{
    std::vector<std::pair<int, qreal>> places;
    const qreal perBar = pitch();
    if (perBar <= 0)
        return places;
    const QRectF plot = chart()->plotArea();
    const QFontMetrics metrics = fontMetrics();
    // The step is the round number of bars one label and its gap need. Example: labels up to 60 px
    // wide with a 4 px pitch give 70 / 4 = 17.5, so every 20th bar is labelled.
    const int step = roundStep((labelWidth_ + kLabelGap) / perBar);
    // Counted from the newest bar, which is always labelled when in view. The outermost labels
    // are kept inside the chart; one that would then touch its neighbour gives way.
    const int count = static_cast<int>(categories_.size());
    qreal leftmost = std::numeric_limits<qreal>::max();
    // Labels fall on bars count - 1, count - 1 - step, ...: the first of them in view.
    const int after = (count - 1 - last_) % step;
    // Example: 1000 categories, last_ = 989 and step 20 give after = 10, so the first label is on
    // bar 979, which is 20 bars before the newest bar 999.
    for (int bar = last_ - (step - after) % step; bar >= first_; bar -= step) {
        const qreal width = metrics.horizontalAdvance(categories_[bar]);
        const qreal centre = plot.left() + (bar - first_ + 0.5) * perBar;
        const qreal left = std::clamp(centre - width / 2, 0.0, sceneRect().width() - width);
        // leftmost holds the left edge of the label placed before this one, to its right. A label
        // whose right end plus half a gap would reach past that edge is skipped.
        if (left + width + kLabelGap / 2.0 > leftmost)
            continue;
        places.emplace_back(bar, left);
        leftmost = left;
    }
    return places;
}

bool BarChart::marksDrawn() const { return marks_ && barWidth() >= markWidth_ + 2; }

int BarChart::barAt(const QPointF& pos) const
{
    const QRectF plot = chart()->plotArea();
    const QPointF scene = mapToScene(pos.toPoint());
    const qreal perBar = pitch();
    if (perBar <= 0 || scene.x() < plot.left() || scene.x() >= plot.right()
        || scene.y() < plot.top() || scene.y() > plot.bottom())
        return -1;
    // The min() keeps a float result at the plot's right edge from naming a bar beyond last_.
    return std::min(last_, first_ + static_cast<int>((scene.x() - plot.left()) / perBar));
}

QString BarChart::toolTipFor(int bar) const
{
    if (bar < 0 || bar >= categories_.size())
        return {};
    QStringList lines{categories_[bar]};
    for (const BarSeriesData& s : series_)
        if (s.visible && bar < s.values.size())
            lines << u"%1：%2"_s.arg(s.title, markText(s.values[bar]));
    return lines.join(u'\n');
}

void BarChart::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    const QRectF plot = chart()->plotArea();
    const qreal perBar = pitch();
    if (perBar <= 0 || plot.isEmpty())
        return;
    painter->save();
    painter->setFont(font());
    painter->setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    // The x axis line is hidden, so the view draws the base line itself, along with a 3 px tick
    // under each labelled bar.
    painter->drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    for (const auto& [bar, left] : labelPlaces()) {
        const qreal centre = plot.left() + (bar - first_ + 0.5) * perBar;
        painter->drawLine(QPointF(centre, plot.bottom()), QPointF(centre, plot.bottom() + 3));
        painter->drawText(QPointF(left, plot.bottom() + kLabelDrop + metrics.ascent()),
                          categories_[bar]);
    }
    if (marksDrawn()) {
        const qreal width = barWidth();
        int column = 0;
        for (const BarSeriesData& s : series_) {
            if (!s.visible)
                continue;
            for (int bar = first_; bar <= last_ && bar < s.values.size(); ++bar) {
                const qreal centre = plot.left() + (bar - first_) * perBar
                                     + perBar * (1 - kBarShare) / 2 + (column + 0.5) * width;
                // The value is scaled against axisTop_, the top of the y axis, to find the bar's
                // top. The text sits 2 px above it.
                const qreal top = plot.bottom() - s.values[bar] / axisTop_ * plot.height();
                const QString text = markText(s.values[bar]);
                painter->drawText(QPointF(centre - metrics.horizontalAdvance(text) / 2.0, top - 2),
                                  text);
            }
            ++column;
        }
    }
    painter->restore();
}

// ----------------------------------------------------------------------------- the mouse

void BarChart::wheelEvent(QWheelEvent* event)
{
    // Integer division drops deltas below one notch, e.g. fine touchpad scrolling, and those
    // events are passed on as ignored.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0) {
        event->ignore();
        return;
    }
    // Scrolling up (positive notches) gives a factor below 1, which zooms in; each notch shows
    // about 80 % as many bars.
    zoomAt(event->position().x(), std::pow(0.8, notches));
    event->accept();
}

void BarChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QChartView::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    dragX_ = event->position().x();
    // The shift is measured from the press point and the range at press time, so rounding does not
    // add up over many move events.
    dragFirst_ = first_;
    event->accept();
}

void BarChart::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_) {
        const qreal perBar = pitch();
        if (perBar > 0) {
            const int shift =
                static_cast<int>(std::lround((dragX_ - event->position().x()) / perBar));
            // Dragging to the left gives a positive shift, which brings later bars into view. The
            // span shown stays the same.
            showRange(dragFirst_ + shift, dragFirst_ + shift + (last_ - first_));
        }
        event->accept();
        return;
    }
    const int bar = barAt(event->position());
    if (bar >= 0)
        QToolTip::showText(event->globalPosition().toPoint(), toolTipFor(bar), this);
    else
        QToolTip::hideText();
    // Other move handling of the chart view still runs after the tooltip is updated.
    QChartView::mouseMoveEvent(event);
}

void BarChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void BarChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        showEverything();
        event->accept();
        return;
    }
    QChartView::mouseDoubleClickEvent(event);
}

} // namespace pickora::ui
