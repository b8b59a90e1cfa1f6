/*
 * Tests the analysis windows, plus the main window's tabs and tool windows, on a store holding
 * generated draws. OpenStore fills a lottery's table and opens it through MainWindowFixture before
 * a view is built from the store. The tests then drive combos, buttons and checkboxes by object
 * name and read the table model, the bar chart and the summary text. A recurring rule is that a
 * combo change takes effect only when the compute button is clicked.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include "analysis/u_congma.h"
#include "analysis/u_daxiao.h"
#include "analysis/u_qujian.h"
#include "support/child.h"
#include "ui/ui_fixture.h"
#include "widgets/bar_chart.h"
#include "widgets/text_table_model.h"

using namespace Qt::StringLiterals;
using namespace pickora;

namespace {

const QString kChongqing = u"重庆体彩11选5"_s;

struct OpenStore : test::MainWindowFixture {
    explicit OpenStore(int draws)
    {
        folder.addDraws(kChongqing, test::TempProgramFolder::sampleDraws(draws));
        openLottery(kChongqing);
    }
};

QStringList summaryLines(const QWidget& view)
{
    // These are the lines of the summary text box; value() returns an empty string for a missing
    // line, so a short summary fails the comparison instead of throwing.
    return test::child<QPlainTextEdit>(view, u"mem"_s)->toPlainText().split(u'\n');
}

} // namespace

TEST(IndicatorWindow, OpensOnThreeDrawsAndRecomputesOnlyOnTheButton)
{
    OpenStore s(40);
    ui::Tfrmdaxiao view(*s.store);
    view.resize(1200, 700);
    view.show();
    EXPECT_EQ(view.windowTitle(), u"大小分析"_s);
    auto* combo = test::child<QComboBox>(view, u"comzuijingqishu"_s);
    // With 40 draws the combo offers 41 items, the first for all draws; index 3 selects a window
    // of three draws.
    ASSERT_EQ(combo->count(), 41);
    EXPECT_EQ(combo->itemText(0), u"全部期"_s);
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_EQ(view.window(), 3);
    const auto* chart = test::child<ui::BarChart>(view, u"chthistory"_s);
    ASSERT_EQ(chart->series().size(), 1U);
    EXPECT_EQ(chart->series()[0].title, u"大数个数"_s);
    EXPECT_EQ(chart->series()[0].color, QColor(Qt::red));
    EXPECT_EQ(chart->categories().size(), 3);
    EXPECT_EQ(chart->categories().last().toStdString(), s.store->history().rows.back().issueText);
    // The summary's fifth line sums 1.5 per draw: 3 draws give 4.5, and after the button 40 draws
    // give 60.0.
    EXPECT_EQ(summaryLines(view).value(4), u"最近3期理论大数个数总和：4.5"_s);

    const auto* table = test::child<QTableView>(view, u"tabhistory"_s);
    // The table lists all 40 draws whatever the window; only the chart follows the window.
    EXPECT_EQ(table->model()->rowCount(), 40);
    EXPECT_EQ(table->model()->headerData(2, Qt::Horizontal).toString(), u"大数个数"_s);
    EXPECT_GE(table->columnWidth(0), 60); // wider when the issue texts need it
    // The numbers column takes what the others leave: at least the usual 120 pixels.
    EXPECT_GE(table->columnWidth(1), 120);
    EXPECT_GT(table->columnWidth(1), table->columnWidth(2));

    combo->setCurrentIndex(0); // 全部期: nothing changes before the button
    // window() follows the combo at once, while the chart and summary wait for the button.
    EXPECT_EQ(view.window(), 40);
    EXPECT_EQ(chart->categories().size(), 3);
    EXPECT_EQ(summaryLines(view).value(4), u"最近3期理论大数个数总和：4.5"_s);
    test::child<QPushButton>(view, u"btntongji"_s)->click();
    EXPECT_EQ(chart->categories().size(), 40);
    EXPECT_EQ(summaryLines(view).value(4), u"最近40期理论大数个数总和：60.0"_s);

    EXPECT_FALSE(chart->marksShown());
    test::child<QCheckBox>(view, u"chkhistorybiao"_s)->click();
    EXPECT_TRUE(chart->marksShown());
}

TEST(IndicatorWindow, TransformedModeFeedsTheViewsButRepeatRecomputesFromStoredDraws)
{
    OpenStore s(60);
    s.store->showTransformed();
    const auto tableValues = [](const QWidget& view) {
        QStringList values;
        const auto* model = test::child<QTableView>(view, u"tabhistory"_s)->model();
        for (int r = 0; r < model->rowCount(); ++r)
            values << model->index(r, 1).data().toString();
        return values;
    };
    QStringList transformedNumbers;
    // The numbers use the table's own format, trailing space included, so the lists compare text
    // for text.
    for (const Draw& d : s.store->transformed().draws)
        transformedNumbers << QString::asprintf("%.2d %.2d %.2d ", d.numbers[0], d.numbers[1],
                                                d.numbers[2]);
    QStringList storedNumbers;
    for (const Draw& d : s.store->history().draws)
        storedNumbers << QString::asprintf("%.2d %.2d %.2d ", d.numbers[0], d.numbers[1],
                                           d.numbers[2]);
    ASSERT_NE(transformedNumbers, storedNumbers);

    ui::Tfrmdaxiao big(*s.store);
    EXPECT_EQ(tableValues(big), transformedNumbers);
    test::child<QPushButton>(big, u"btntongji"_s)->click();
    EXPECT_EQ(tableValues(big), transformedNumbers);
    // computeStandard switches the view to the stored draws, which the button alone does not do in
    // this window.
    big.computeStandard();
    EXPECT_EQ(tableValues(big), storedNumbers);

    ui::Tfrmcongma repeat(*s.store);
    EXPECT_EQ(tableValues(repeat), transformedNumbers);
    // Unlike the first window, this window's button recomputes from the stored draws even in
    // transformed mode.
    test::child<QPushButton>(repeat, u"btntongji"_s)->click();
    EXPECT_EQ(tableValues(repeat), storedNumbers);
}

TEST(IntervalWindow, ZonesFollowTheComboAtTheNextComputation)
{
    OpenStore s(30);
    ui::Tfrmqujian view(*s.store);
    view.resize(1300, 700);
    view.show();
    EXPECT_EQ(view.windowTitle(), u"区间分析"_s);
    const auto* model = test::child<QTableView>(view, u"tabhistory"_s)->model();
    // There are two leading columns plus one per zone: the default three zones give 5 columns,
    // with headers running from 01-04 to 09-11.
    ASSERT_EQ(model->columnCount(), 5);
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), u"01-04号码总数"_s);
    EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), u"09-11号码总数"_s);
    const auto* chart = test::child<ui::BarChart>(view, u"chthistory"_s);
    ASSERT_EQ(chart->series().size(), 3U);
    EXPECT_TRUE(chart->series()[0].visible);
    EXPECT_FALSE(chart->series()[1].visible);
    EXPECT_EQ(chart->series()[1].title, u"2区号码数"_s);
    EXPECT_EQ(chart->series()[1].color, QColor(Qt::green));
    // Each bar is labelled with its count: the zone-1 counts of the three newest draws.
    const QStringList zoneOneCounts = {model->index(27, 2).data().toString(),
                                       model->index(28, 2).data().toString(),
                                       model->index(29, 2).data().toString()};
    // Rows 27 to 29 are the newest three of the 30 draws, the ones the chart shows.
    EXPECT_EQ(chart->categories(), zoneOneCounts);

    // Nothing is cut short: every column is as wide as its header and its texts.
    const auto* table = test::child<QTableView>(view, u"tabhistory"_s);
    const QFontMetrics metrics(table->font());
    for (int c = 0; c < model->columnCount(); ++c) {
        EXPECT_GE(table->columnWidth(c),
                  metrics.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString()))
            << c;
        EXPECT_GE(table->columnWidth(c),
                  metrics.horizontalAdvance(model->index(0, c).data().toString()))
            << c;
    }

    test::child<QCheckBox>(view, u"chkqu2"_s)->click();
    EXPECT_TRUE(chart->series()[1].visible);

    // With five zones selected, the model keeps its 5 columns until the button recomputes, and
    // then it has 7.
    test::child<QComboBox>(view, u"comqujian"_s)->setCurrentIndex(4); // five zones
    EXPECT_EQ(model->columnCount(), 5);
    test::child<QPushButton>(view, u"btntongji"_s)->click();
    ASSERT_EQ(model->columnCount(), 7);
    EXPECT_EQ(model->headerData(6, Qt::Horizontal).toString(), u"无号码"_s);
    for (int r = 0; r < model->rowCount(); ++r)
        EXPECT_EQ(model->index(r, 6).data().toString(), u"0"_s);
}

TEST(MainWindowTabs, EveryTabShowsItsView)
{
    test::MainWindowFixture f;
    f.folder.addDraws(kChongqing, test::TempProgramFolder::sampleDraws(50));
    ui::Tfrmmain& w = f.mainWindow();
    f.openLottery(kChongqing);
    const QStringList names = {u"Tfrmcode"_s,   u"Tfrmdaxiao"_s, u"Tfrmjiou"_s,   u"Tfrmhei"_s,
                               u"Tfrmkuadu"_s,  u"Tfrmsandu"_s,  u"Tfrmpiandu"_s, u"Tfrmac"_s,
                               u"Tfrmcongma"_s, u"Tfrmqujian"_s};
    // The ten tabs are checked in order, each expected to show the view whose class name stands at
    // the same index.
    for (int tab = 0; tab < 10; ++tab) {
        w.selectTab(tab);
        ASSERT_NE(w.currentView(), nullptr) << tab;
        EXPECT_EQ(w.currentView()->objectName(), names.at(tab));
    }
}

TEST(MainWindowTools, OmissionWindowsAreKeptUntilTheLotteryCloses)
{
    test::MainWindowFixture f;
    f.folder.addDraws(kChongqing, test::TempProgramFolder::sampleDraws(50));
    ui::Tfrmmain& w = f.mainWindow();
    f.openLottery(kChongqing);
    w.updateMenuState();
    for (const QString& item : {u"mnupiantai"_s, u"mnuyilou"_s}) {
        w.menuItem(item)->trigger();
        // Tool windows are found by class name, and each menu item is paired with the window class
        // it opens.
        QPointer<QWidget> first =
            w.toolWindows().find(item == u"mnupiantai"_s ? u"Tfrmpiantai"_s : u"Tfrmyilou"_s);
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->isVisible());
        first->hide();
        w.menuItem(item)->trigger();
        EXPECT_TRUE(first->isVisible()); // the same window, shown again
    }
    EXPECT_EQ(w.toolWindows().count(), 2);
    // Closing the lottery removes both kept windows.
    w.mnucloseClick();
    EXPECT_EQ(w.toolWindows().count(), 0);
}
