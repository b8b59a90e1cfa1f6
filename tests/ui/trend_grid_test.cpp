/*
 * Exercises the trend window's main grid, the Tfrmcode view built over a store that has one
 * lottery open with generated draws. Each test opens the lottery, builds the view and reads the
 * grid's model for texts, headers, widths and colours. The grid puts the newest draw in row 0 and
 * the oldest at the bottom. It switches its numbers between the stored and the transformed
 * history, and the range presets cut it to the newest draws, with the statistics strip counting
 * only those.
 */
#include <QHeaderView>
#include <QImage>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

#include "analysis/trend_strip.h"
#include "analysis/u_code.h"
#include "store/draw_history.h"
#include "support/child.h"
#include "ui/ui_fixture.h"

using namespace Qt::StringLiterals;
using namespace pickora;

namespace {

const QString kJiangxi = u"江西体彩11选5"_s;

// The draws go into the folder before openLottery, so the store loads them; the view is built only
// after the lottery is open.
struct OpenGrid : test::MainWindowFixture {
    explicit OpenGrid(int draws)
    {
        folder.addDraws(kJiangxi, test::TempProgramFolder::sampleDraws(draws));
        openLottery(kJiangxi);
        view = std::make_unique<ui::Tfrmcode>(*store);
        view->resize(1248, 600);
        view->show();
    }
    std::unique_ptr<ui::Tfrmcode> view;
};

} // namespace

TEST(TrendGrid, GeometryAndNewestDrawOnTop)
{
    OpenGrid g(30);
    EXPECT_EQ(g.view->windowTitle(), u"号码走势"_s);
    // The row count includes the header row, so 30 draws give 31 rows and an empty history gives
    // 1.
    EXPECT_EQ(g.view->gridRowCount(), 31);
    // There are 15 columns: issue, numbers, an 8-pixel column 2, the eleven number columns at x +
    // 2 (3 to 13), and an 8-pixel column 14.
    EXPECT_EQ(g.view->gridColumnCount(), 15);
    const QAbstractItemModel* model = g.view->grid()->model();
    const DrawHistory& h = g.store->history();
    // Model row 0 holds history row 29, the newest of the 30 draws, and model row 29 holds history
    // row 0, the oldest.
    EXPECT_EQ(model->index(0, 0).data().toString().toStdString(), h.rows[29].issueText);
    EXPECT_EQ(model->index(29, 0).data().toString().toStdString(), h.rows[0].issueText);
    EXPECT_EQ(model->index(0, 1).data().toString().toStdString(), h.rows[29].numbersText);
    for (int x = 1; x <= 11; ++x)
        EXPECT_EQ(model->index(0, x + 2).data().toString(), h.isDrawn(29, x) ? u"●"_s : QString());
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), u"记录期号"_s);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), u"开奖号码"_s);
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), u"1"_s);
    EXPECT_EQ(model->index(0, 2).data().toString(), QString());

    const QTableView* grid = g.view->grid();
    EXPECT_EQ(grid->columnWidth(0), 70);
    EXPECT_EQ(grid->columnWidth(1), 130);
    EXPECT_EQ(grid->columnWidth(2), 8);
    EXPECT_EQ(grid->columnWidth(14), 8);
    // The eleven number columns share what remains of the grid width after 248 pixels, with
    // integer division dropping the remainder.
    EXPECT_EQ(grid->columnWidth(3), (grid->width() - 248) / 11);
    EXPECT_EQ(grid->rowHeight(0), 24);
}

TEST(TrendGrid, FollowsTheRowsInForceAndPaintsTheColumnColours)
{
    OpenGrid g(50);
    const QAbstractItemModel* model = g.view->grid()->model();
    const QString standard = model->index(0, 1).data().toString();
    g.store->showTransformed();
    const Draw& newest = g.store->transformed().draws.back();
    // Column 1 shows the newest transformed draw's front three, formatted by makeTrendRow, while
    // column 0 keeps the stored issue.
    EXPECT_EQ(model->index(0, 1).data().toString().toStdString(),
              makeTrendRow(newest.issue, std::span(newest.numbers.data(), 3)).numbersText);
    EXPECT_EQ(model->index(0, 0).data().toString().toStdString(),
              std::to_string(g.store->history().draws.back().issue));

    const QImage image = g.view->grid()->viewport()->grab().toImage();
    const QTableView* grid = g.view->grid();
    // Pixels are sampled two pixels below the top of row 0 and a few pixels into a column, inside
    // the cell fill.
    const int y = grid->rowViewportPosition(0) + 2;
    EXPECT_EQ(image.pixelColor(grid->columnViewportPosition(2) + 3, y), QColor(100, 100, 100));
    // A number column cell without the number: the plain fill.
    int empty = 3;
    // At most three number columns of the newest draw carry a dot, so this scan stops by column 6.
    while (model->index(0, empty).data().toString() == u"●"_s)
        ++empty;
    EXPECT_EQ(image.pixelColor(grid->columnViewportPosition(empty) + 2, y), QColor(150, 150, 100));

    // Reloading the history brings back the stored numbers shown before the transform.
    g.store->loadDrawHistory();
    EXPECT_EQ(model->index(0, 1).data().toString(), standard);
}

TEST(TrendGrid, EmptyHistoryShowsOnlyTheHeader)
{
    OpenGrid g(0);
    EXPECT_EQ(g.view->gridRowCount(), 1);
    EXPECT_EQ(g.view->gridColumnCount(), 15);
}

// 100 draws: the oldest 70 draw 01 02 03 in front, the newest 30 alternate 04 05 06 and 07 08 09.
// The presets show the newest draws of the range, and the strip counts only those.
TEST(TrendGrid, RangePresetsShowTheNewestDrawsAndTheStripCountsOnlyThem)
{
    test::MainWindowFixture f;
    std::vector<StoredDraw> draws;
    for (int i = 0; i < 100; ++i) {
        const std::string issue =
            (i < 50 ? "240612" : "240613") + QString::asprintf("%02d", i % 50 + 1).toStdString();
        // newer counts from the 71st draw. Draws 0 to 69 draw 01 02 03, then even newer values
        // draw 04 05 06 and odd ones 07 08 09. Draw 99 has newer 29, so 04 has a current omission
        // of 1.
        const int newer = i - 70;
        const std::array<int, 5> numbers = newer < 0        ? std::array<int, 5>{1, 2, 3, 10, 11}
                                           : newer % 2 == 0 ? std::array<int, 5>{4, 5, 6, 10, 11}
                                                            : std::array<int, 5>{7, 8, 9, 10, 11};
        draws.push_back({issue, numbers});
    }
    f.folder.addDraws(kJiangxi, draws);
    f.openLottery(kJiangxi);
    ui::Tfrmcode view(*f.store);
    view.resize(1248, 600);
    view.show();

    // Joins the five statistic rows of one number's strip column, at number + 2, with spaces.
    const auto strip = [&](int number) {
        QStringList values;
        const QAbstractItemModel* model = view.strip()->model();
        for (int row = 0; row < kStatisticRows; ++row)
            values << model->index(row, number + 2).data().toString();
        return values.join(u' ');
    };
    const QAbstractItemModel* grid = view.grid()->model();
    const struct {
        const char* option;
        int rows;
        QString one; // 出现次数 平均遗漏 最大遗漏 最大连出 当前遗漏 of 01
        QString four;
    } cases[] = {
        {"optqishu30", 30, u"0 30.0 30 0 30"_s, u"15 0.9 1 1 1"_s},
        {"optqishu50", 50, u"20 1.4 30 20 30"_s, u"15 2.2 20 1 1"_s},
        {"optqishu100", 100, u"70 0.4 30 70 30"_s, u"15 5.3 70 1 1"_s},
        {"optqishuall", 100, u"70 0.4 30 70 30"_s, u"15 5.3 70 1 1"_s},
    };
    // At the start the range is 0 and "全部" is ticked; that preset shows all 100 draws, the same as
    // the 100 preset.
    EXPECT_EQ(view.drawRange(), 0);
    EXPECT_TRUE(test::child<QRadioButton>(view, u"optqishuall"_s)->isChecked());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        test::child<QRadioButton>(view, QLatin1StringView(c.option))->click();
        EXPECT_EQ(grid->rowCount(), c.rows);
        // Whatever the range, row 0 is the newest stored draw and the last row is the draw rows -
        // 1 places older.
        EXPECT_EQ(grid->index(0, 0).data().toString().toStdString(),
                  f.store->history().rows[99].issueText);
        EXPECT_EQ(grid->index(c.rows - 1, 0).data().toString().toStdString(),
                  f.store->history().rows[static_cast<std::size_t>(100 - c.rows)].issueText);
        EXPECT_EQ(strip(1), c.one);
        EXPECT_EQ(strip(4), c.four);
    }
    EXPECT_EQ(test::child<QRadioButton>(view, u"optqishu30"_s)->text(), u"最近30期"_s);
    EXPECT_EQ(test::child<QRadioButton>(view, u"optqishu50"_s)->text(), u"50期"_s);
    EXPECT_EQ(test::child<QRadioButton>(view, u"optqishuall"_s)->text(), u"全部"_s);
}
