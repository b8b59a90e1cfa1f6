// Charts of many bars stay readable: thinned labels, value marks only where they fit, and the
// mouse zooms, pans and resets the bar range and names the bar under it.
#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "widgets/bar_chart.h"

using namespace Qt::StringLiterals;
using namespace pickora;

namespace {

// Builds one chart of `bars` bars whose issue labels count up from 2601001 and whose values cycle
// through 10..30, since (i * 7) % 21 lies in 0..20. The chart is sized 800x300 and shown so that
// layout runs before a test measures anything.
struct Chart {
    ui::BarChart chart{u"历史和值图表"_s};
    QStringList issues;
    // A single series named 和值 holds one value per bar; it starts empty and the constructor
    // appends to it in step with `issues`.
    std::vector<ui::BarSeriesData> series{{u"和值"_s, Qt::red, {}, true}};

    explicit Chart(int bars, bool marks = true)
    {
        for (int i = 0; i < bars; ++i) {
            issues << QString::number(2601001 + i);
            series[0].values << 10 + (i * 7) % 21;
        }
        chart.resize(800, 300);
        chart.show();
        chart.showBars(issues, series, marks);
        // Handles the pending show and resize events, so plotArea() and the labelled bars reflect
        // the 800-pixel width rather than a default size.
        QApplication::processEvents();
    }
    // plotArea() is in scene coordinates; mapping it into the view gives a point that barAt() and
    // synthetic mouse events accept.
    QPointF plotCentre() const { return chart.mapFromScene(chart.chart()->plotArea().center()); }
};

} // namespace

TEST(BarChart, LabelsAreThinnedToWhatFits)
{
    // Three bars leave room for every label, while 40, 300 and 3000 bars force thinning.
    for (const int bars : {3, 40, 300, 3000}) {
        Chart c(bars);
        const QList<int> labelled = c.chart.labelledBars();
        ASSERT_FALSE(labelled.isEmpty()) << bars;
        EXPECT_EQ(labelled.last(), bars - 1) << "the newest bar is named, " << bars;
        // Width of one bar slot. If the plot were 700 pixels wide, 3000 bars would give about 0.23
        // pixels each, so two seven-digit labels must lie hundreds of bars apart.
        const qreal pitch = c.chart.chart()->plotArea().width() / bars;
        // Every issue here has seven digits (2601001 to 2604000), so the last label's width stands
        // for each one, and consecutive labels need that width plus 4 pixels between them.
        const int labelWidth = c.chart.fontMetrics().horizontalAdvance(c.issues.last());
        for (int i = 1; i < labelled.size(); ++i)
            EXPECT_GE((labelled[i] - labelled[i - 1]) * pitch, labelWidth + 4)
                << "labels " << labelled[i - 1] << " and " << labelled[i] << " of " << bars
                << " overlap";
        if (bars == 3)
            EXPECT_EQ(labelled.size(), 3);
        else
            EXPECT_GE(labelled.size(), 4) << "as many as fit, " << bars;
    }
}

TEST(BarChart, MarksAreDrawnOnlyOnBarsWideEnough)
{
    Chart many(3000);
    // Marks are asked for but not drawn, because 3000 bars leave each bar too narrow.
    EXPECT_TRUE(many.chart.marksShown());
    EXPECT_FALSE(many.chart.marksDrawn());
    // Nothing of them is painted: the picture is that of the chart without marks.
    Chart plain(3000, false);
    // Equal pixel images prove that nothing of the marks is painted, not merely that a flag is
    // off.
    EXPECT_EQ(many.chart.grab().toImage(), plain.chart.grab().toImage());

    // Zoomed in far enough, they show.
    many.chart.showRange(2980, 2999);
    EXPECT_TRUE(many.chart.marksDrawn());
    Chart few(20);
    EXPECT_TRUE(few.chart.marksDrawn());
    Chart fewPlain(20, false);
    // Differing images show that the marks on 20 bars really paint pixels.
    EXPECT_NE(few.chart.grab().toImage(), fewPlain.chart.grab().toImage());
}

TEST(BarChart, WheelZoomsDragPansDoubleClickShowsAll)
{
    Chart c(3000);
    const QPointF centre = c.plotCentre();
    // The middle of a 3000-bar plot should fall near bar 1500; the 1400..1600 window allows for
    // the plot's margins.
    const int under = c.chart.barAt(centre);
    ASSERT_GE(under, 1400);
    ASSERT_LE(under, 1600);

    // An angle delta of 120 is one standard forward wheel notch. Ten notches must narrow the view
    // to 250..399 of the 3000 bars.
    QWheelEvent in(centre, c.chart.mapToGlobal(centre), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    for (int i = 0; i < 10; ++i)
        QApplication::sendEvent(c.chart.viewport(), &in);
    const int shown = c.chart.lastShown() - c.chart.firstShown() + 1;
    EXPECT_LT(shown, 400);
    EXPECT_GE(shown, 250);
    // Zooming is anchored at the pointer, so the bar under the centre moves by at most two bars.
    EXPECT_NEAR(c.chart.barAt(centre), under, 2) << "the bar under the pointer stays there";
    EXPECT_GE(c.chart.labelledBars().size(), 4);

    // Dragging to the right brings earlier bars into view.
    const int first = c.chart.firstShown();
    // A drag of 200 pixels to the right, press at the centre, one move, then release.
    const QPointF right = centre + QPointF(200, 0);
    QMouseEvent press(QEvent::MouseButtonPress, centre, c.chart.mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, right, c.chart.mapToGlobal(right), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, right, c.chart.mapToGlobal(right),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(c.chart.viewport(), &press);
    QApplication::sendEvent(c.chart.viewport(), &move);
    QApplication::sendEvent(c.chart.viewport(), &release);
    EXPECT_LT(c.chart.firstShown(), first);
    // Panning shifts both ends together, so the count of bars shown is unchanged.
    EXPECT_EQ(c.chart.lastShown() - c.chart.firstShown() + 1, shown) << "panning keeps the zoom";
    EXPECT_NEAR(c.chart.barAt(right), under, 2) << "the bar follows the pointer";

    // Panning stops at the ends; zooming out stops at everything.
    c.chart.panBy(-1e6);
    EXPECT_EQ(c.chart.firstShown(), 0);
    // A very large zoom-out cannot go past the full range 0..2999.
    c.chart.zoomAt(centre.x(), 100);
    EXPECT_EQ(c.chart.firstShown(), 0);
    EXPECT_EQ(c.chart.lastShown(), 2999);

    // A narrow range is set first, so the double click visibly restores every bar.
    c.chart.showRange(10, 20);
    QMouseEvent twice(QEvent::MouseButtonDblClick, centre, c.chart.mapToGlobal(centre),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c.chart.viewport(), &twice);
    EXPECT_EQ(c.chart.firstShown(), 0);
    EXPECT_EQ(c.chart.lastShown(), 2999);
}

TEST(BarChart, TooltipNamesTheBarsIssueAndValues)
{
    Chart c(300);
    // With ten bars across the plot, the bar under its centre must lie in 100..109.
    c.chart.showRange(100, 109);
    const int bar = c.chart.barAt(c.plotCentre());
    ASSERT_GE(bar, 100);
    ASSERT_LE(bar, 109);
    // The tooltip is the bar's issue, a newline, then the series name, a full-width colon and that
    // bar's value.
    EXPECT_EQ(c.chart.toolTipFor(bar),
              u"%1\n和值：%2"_s.arg(c.issues[bar]).arg(c.series[0].values[bar]));
    // The point (1,1) lies in the view's corner outside the plot, which barAt() reports as -1.
    EXPECT_EQ(c.chart.barAt(QPointF(1, 1)), -1) << "outside the plot";
}
