/*
 * Tests the back-test bench tool window opened from the main window's menu. BenchFixture fills a
 * lottery with demo draws, opens it, refreshes the menu state and clears the messages raised so
 * far. bench() triggers the menu item and returns the kept window, and run() picks a range item
 * and clicks start, which returns once the evaluation ends. The tests then read the pick and
 * filter models, the note text and the bench's rows, and compare them with the recommender and
 * filter windows' own results.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "filter/u_totalfilt.h"
#include "recommend/backtest_bench_text.h"
#include "recommend/u_huice.h"
#include "recommend/u_sep.h"
#include "store/demo_draws.h"
#include "store/text_files.h"
#include "support/child.h"
#include "ui/ui_fixture.h"
#include "widgets/text_table_model.h"

using namespace Qt::StringLiterals;
using namespace pickora;

namespace {

const QString kGuangdong = u"广东体彩11选5"_s;

struct BenchFixture : test::MainWindowFixture {
    explicit BenchFixture(int draws)
    {
        // Zero draws leaves the table empty, for the refusal test.
        if (draws > 0)
            folder.addDraws(kGuangdong, makeDemoDraws(draws, 84, {2026, 12, 9}, 5));
        mainWindow();
        openLottery(kGuangdong);
        window->updateMenuState();
        dialogs.messages.clear(); // the main window's missing background picture
    }
    QWidget* open(const QString& item, const QString& windowClass)
    {
        window->menuItem(item)->trigger();
        return window->toolWindows().find(windowClass);
    }
    ui::Tfrmhuice* bench()
    {
        return qobject_cast<ui::Tfrmhuice*>(open(u"mnuhuice"_s, u"Tfrmhuice"_s));
    }
};

// Adapts the char-pointer names used here to child's QLatin1StringView overload, which fails the
// test on a missing control.
template <class T> T* child(const QWidget* w, const char* name)
{
    return test::child<T>(*w, QLatin1StringView(name));
}

// Runs the bench over the range item `range` ("最近30期" … "全部").
void run(ui::Tfrmhuice* w, int range)
{
    // The range items are, in order, 30, 50, 100, 300 and 1000 recent periods, then all draws, as
    // the tests below use them.
    child<QComboBox>(w, "comfanwei")->setCurrentIndex(range);
    child<QPushButton>(w, "btnstart")->click();
}

} // namespace

TEST(BacktestBenchWindow, MenuItemOpensOneToolWindowThatFitsTheScreen)
{
    BenchFixture f(400);
    ui::Tfrmhuice* w = f.bench();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u"回测评估"_s);
    EXPECT_EQ(f.window->menuItem(u"mnuhuice"_s)->text(), u"回测评估(&B)"_s);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(child<QComboBox>(w, "comfanwei")->count(), 6);
    EXPECT_EQ(child<QComboBox>(w, "comfanwei")->itemText(0), u"最近30期"_s);
    EXPECT_EQ(child<QComboBox>(w, "comfanwei")->itemText(5), u"全部"_s);
    EXPECT_EQ(child<QLabel>(w, "lblzhixuan")->text(), u"前三直选奖金："_s);
    EXPECT_EQ(child<QLabel>(w, "lblzuxuan")->text(), u"前三组选奖金："_s);
    EXPECT_EQ(child<QLineEdit>(w, "edtzhixuan")->text(), u"1170"_s);
    EXPECT_EQ(child<QLineEdit>(w, "edtzuxuan")->text(), u"195"_s);
    // The window must fit the tests' 1024 x 768 offscreen screen, with room left below.
    EXPECT_LE(w->minimumSizeHint().width(), 1024);
    EXPECT_LE(w->minimumSizeHint().height(), 700);

    run(w, 2);
    EXPECT_EQ(child<QPushButton>(w, "btnstart")->text(), u"开始评估"_s);
    // Four recommenders and five random rows; no filter row without its window.
    ASSERT_EQ(w->pickModel()->rowCount(), 9);
    EXPECT_EQ(w->filterModel()->rowCount(), 0);
    EXPECT_TRUE(w->noteText().contains(u"总体过滤窗口没有打开"_s));
    EXPECT_TRUE(w->noteText().contains(u"四种选号方法都用默认设置"_s));
    // Range item 2 is 100 periods, the count shown for the first recommender.
    EXPECT_EQ(w->pickModel()->text(0, 0), u"间隔回补（间隔5期，选6个）"_s);
    EXPECT_EQ(w->pickModel()->text(0, 1), u"100"_s);
    EXPECT_EQ(w->pickModel()->text(6, 0), u"随机选号（选3个）"_s);
    // The random row's expected hits are the hypergeometric mean for 3 picks among 11 with 3
    // drawn, that is 3 × 3 / 11.
    EXPECT_EQ(w->pickModel()->text(6, 3), u"0.82"_s); // 9/11 hits
    EXPECT_EQ(w->pickModel()->text(6, 5), u"与随机相当"_s);

    w->close();
    EXPECT_EQ(f.bench(), w); // the same window, shown again
    f.window->mnucloseClick();
    // Closing the lottery deletes the tool windows later, so deferred deletes are flushed before
    // counting.
    test::flushDeferredDeletes();
    EXPECT_EQ(f.window->toolWindows().count(), 0);
}

TEST(BacktestBenchWindow, RecommenderRowsUseTheOpenWindowsSettingsAndMatchTheirBacktests)
{
    BenchFixture f(400);
    auto* sep = qobject_cast<ui::Tfrmsep*>(f.open(u"mnusep"_s, u"Tfrmsep"_s));
    ASSERT_TRUE(sep);
    child<QComboBox>(sep, "comqishu")->setCurrentIndex(6);   // S = 7
    child<QComboBox>(sep, "comcodenum")->setCurrentIndex(3); // P = 4
    child<QPushButton>(sep, "btntongji")->click();
    ui::Tfrmhuice* w = f.bench();
    ASSERT_TRUE(w);
    run(w, 3); // 300 periods
    ASSERT_TRUE(w->bench());
    const BenchRow& row = w->bench()->rows().front();
    EXPECT_EQ(row.settings, "间隔7期，选4个");
    EXPECT_EQ(w->pickModel()->text(0, 0), u"间隔回补（间隔7期，选4个）"_s);
    EXPECT_TRUE(w->noteText().contains(u"间隔回补用其窗口中的设置"_s))
        << w->noteText().toStdString();

    // Period by period, the hits are those of the window's own back-test rows.
    const std::vector<BacktestRow>& own = sep->backtest().rows;
    // There is one back-test row per draw, 400 in all; the bench's 300 periods are the newest,
    // own[100] to own[399].
    ASSERT_EQ(own.size(), 400U);
    ASSERT_EQ(row.drift.size(), 300U);
    std::int64_t hits = 0;
    for (std::size_t p = 0; p < 300; ++p) {
        const BacktestRow& r = own[100 + p];
        // drift is cumulative, so each period's step is its difference from the period before:
        // hits minus the hypergeometric mean for that row's bet size.
        const double step = row.drift[p] - (p == 0 ? 0.0 : row.drift[p - 1]);
        EXPECT_NEAR(step, r.hitCount - hypergeometricMean(r.betSize, 11, 3), 1e-9) << p;
        hits += r.hitCount;
    }
    EXPECT_EQ(row.chance.observed, hits);
    // Column 3 shows the mean hits per period to two decimals.
    EXPECT_EQ(w->pickModel()->text(0, 3), QString::fromStdString(fixedText(hits / 300.0, 2)));
}

TEST(BacktestBenchWindow, FilterRowFromTheFilterWindowsRuns)
{
    BenchFixture f(200);
    auto* filter = qobject_cast<ui::Tfrmtotalfilt*>(f.open(u"mnutotalfilt"_s, u"Tfrmtotalfilt"_s));
    ASSERT_TRUE(filter);
    ui::Tfrmhuice* w = f.bench();
    run(w, 1);
    // The filter window is open but has no condition ticked, so there is still no filter row, and
    // a note says why.
    EXPECT_EQ(w->filterModel()->rowCount(), 0);
    EXPECT_TRUE(w->noteText().contains(u"总体过滤窗口中没有过滤条件"_s));

    // A sum range of 6 to 30 keeps every bet; the run unticks its box, the bench keeps it.
    child<QCheckBox>(filter, "chkhei")->setChecked(true);
    child<QComboBox>(filter, "comhei1")->setCurrentText(u"6"_s);
    child<QComboBox>(filter, "comhei2")->setCurrentText(u"30"_s);
    filter->btnfiltClick();
    EXPECT_FALSE(child<QCheckBox>(filter, "chkhei")->isChecked());
    run(w, 1);
    ASSERT_EQ(w->filterModel()->rowCount(), 1);
    const QStringList cells = w->filterModel()->rows().front();
    // Range item 1 gives 50 periods; with every bet kept, 990 bets per period average 990.0.
    EXPECT_EQ(cells.at(1), u"50"_s);
    EXPECT_EQ(cells.at(2), u"990.0"_s);
    EXPECT_EQ(cells.at(3), u"100.0%"_s);
    EXPECT_EQ(cells.at(4), u"100.0%"_s);
    EXPECT_EQ(cells.at(5), u"与随机相当"_s);
    // Investment is 2 × 990 × 50 and winnings are 1170 × 50, the prize once per period, so the
    // return is 1170 against 1980 per period.
    EXPECT_EQ(cells.at(6), QString::number(2 * 990 * 50));
    EXPECT_EQ(cells.at(7), QString::number(1170 * 50));
    EXPECT_EQ(cells.at(8), QString::fromStdString(percentText(1170, 1980))); // 59.1%
    EXPECT_EQ(w->filterModel()->headers().at(6), u"前三直选投入(元)"_s);

    // The transformed trend leaves the filter out, and says so.
    f.store->showTransformed();
    run(w, 1);
    EXPECT_EQ(w->filterModel()->rowCount(), 0);
    EXPECT_TRUE(w->noteText().contains(u"变幻走势"_s));
}

TEST(BacktestBenchWindow, StopsOnTheStopButtonAndCountsOnlyWhatRan)
{
    BenchFixture f(1200);
    ui::Tfrmhuice* w = f.bench();
    QPushButton* start = child<QPushButton>(w, "btnstart");
    // Pressed again as soon as the running evaluation lets events through.
    QString caption;
    // A zero-delay timer fires only when the running evaluation processes events, so it reads the
    // caption mid-run and then presses stop.
    QTimer::singleShot(0, w, [&] {
        caption = start->text();
        start->click();
    });
    run(w, 4);
    EXPECT_EQ(caption, u"停止评估"_s);
    EXPECT_EQ(start->text(), u"开始评估"_s);
    ASSERT_TRUE(w->bench());
    EXPECT_LT(w->bench()->periodsDone(), 1000);
    EXPECT_TRUE(w->noteText().startsWith(u"已停止评估"_s)) << w->noteText().toStdString();
    // The random row counts only the periods actually run.
    EXPECT_EQ(w->pickModel()->text(6, 1), QString::number(w->bench()->periodsDone()));
}

TEST(BacktestBenchWindow, ShortHistoriesAndTheExport)
{
    BenchFixture f(60);
    ui::Tfrmhuice* w = f.bench();
    run(w, 4); // 1000 periods asked, 60 held
    EXPECT_TRUE(
        w->noteText().contains(u"所选的最近1000期多于已有的60期开奖数据，按全部60期评估。"_s));
    // The four-step back-test evaluates rows after c1 + 10 only.
    EXPECT_TRUE(w->noteText().contains(u"四步综合（40、1、10、10期）：有51期"_s))
        << w->noteText().toStdString();
    // Row 3 is the four-step method: 9 periods are evaluated, and with the 51 in the note they
    // make up the 60 held, too few for a verdict.
    EXPECT_EQ(w->pickModel()->text(3, 1), u"9"_s);
    EXPECT_EQ(w->pickModel()->text(3, 5), u"期数太少"_s);

    QTemporaryDir dir;
    const QString file = dir.filePath(u"回测.csv"_s);
    // The scripted dialogs answer the save dialog with this path.
    f.dialogs.fileAnswers.push_back(file);
    child<QPushButton>(w, "btnexport")->click();
    EXPECT_EQ(f.dialogs.texts().last(), u"成功保存！"_s);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")); // UTF-8 with a byte order mark
    // The lines end in CRLF and follow the three byte-order-mark bytes.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
    // The grid as shown: the headers on one line, then every row; a blank line, then the
    // filter grid's headers.
    ASSERT_GE(lines.size(), 12);
    EXPECT_TRUE(lines[0].startsWith(u"方法（设置）,评估期数,"_s)) << lines[0].toStdString();
    for (int r = 0; r < 9; ++r)
        EXPECT_EQ(lines[r + 1], w->pickModel()->rows()[static_cast<std::size_t>(r)].join(u','));
    // The header and the nine pick rows take the first ten lines, so the eleventh is the blank
    // separator.
    EXPECT_EQ(lines[10], QString());
    EXPECT_TRUE(lines[11].startsWith(u"方法（条件）"_s));
}

TEST(BacktestBenchWindow, EmptyHistoryIsRefusedInWords)
{
    BenchFixture f(0);
    ui::Tfrmhuice* w = f.bench();
    ASSERT_TRUE(w);
    run(w, 0);
    ASSERT_FALSE(f.dialogs.messages.empty());
    EXPECT_EQ(f.dialogs.messages.back().text,
              u"当前彩票还没有开奖数据，无法回测评估！请先添加或下载开奖数据。"_s);
    // The refusal comes before any bench is created.
    EXPECT_EQ(w->bench(), nullptr);
}
