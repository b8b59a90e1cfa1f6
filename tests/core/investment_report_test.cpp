#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "invest/investment_figures.h"
#include "invest/investment_reach.h"
#include "invest/investment_search_report.h"
#include "invest/u_tozithread.h"

using namespace pickora;

namespace {

// A history of `rows` draws whose hits are the given rows, numbered from 1.
HitGapTable hitsAt(int rows, const std::set<int>& hitRows)
{
    std::vector<bool> hits(static_cast<std::size_t>(rows));
    for (const int row : hitRows)
        hits[static_cast<std::size_t>(row - 1)] = true;
    return hitGapTableFromHits(hits);
}

// 330 draws. The first 220 hold two pairs of hits one draw apart (1, 3 and 105, 107): waiting
// one draw after a hit wins both, 1600 in all, and nothing does better. The last 110 open with
// two hits in a row (221, 222): there the wait passes the second hit and the run loses.
HitGapTable overfittedHistory() { return hitsAt(330, {1, 3, 105, 107, 221, 222}); }

} // namespace

// The cash of the replays, worked by hand: a run pays its stakes before a prize can arrive.
TEST(InvestmentFigures, CashOfTheWorkedExamples)
{
    const SimulationSettings defaults;
    struct Case {
        const char* name;
        int rows;
        std::set<int> hits;
        SimulationSettings settings;
        std::int64_t balance; // 总体赢余, as the replay counts it
        std::vector<std::int64_t> line;
        CashFigures figures; // actual, drawdown, capital, losing streak
    };
    const Case cases[] = {
        // Won at row 4 (-200, then +1000), lost at row 9 (-200): the last loss is left out of
        // the balance but was paid.
        {"defaults", 10, {3, 4, 8}, defaults, 800, {0, 800, 600}, {600, 200, 200, 1}},
        // Lost at row 6 (-200), lost at row 10 carrying 200 (another 200 staked): two losses in
        // a row, neither counted in the balance.
        {"W = 1", 10, {3, 4, 8}, {.wait = 1}, 0, {0, -200, -400}, {-400, 400, 400, 2}},
        // The second run stakes 200 more before its prize: the cash reaches -400 on the way.
        {"carry into a win", 4, {1, 3, 4}, defaults, 600, {0, -200, 600}, {600, 400, 400, 1}},
        // Peak 800 after the win, then two losses: the fall is 400, the cash never below -200.
        {"win, then two losses",
         10,
         {1, 2, 5, 7},
         defaults,
         800,
         {0, 800, 600, 400},
         {400, 400, 200, 2}},
        // Two draws staked (400) before the win at the second; the last run stakes 400 and loses.
        {"R = 2", 10, {3, 5, 8}, {.runLength = 2}, 600, {0, 600, 200}, {200, 400, 400, 1}},
        // After a failed plan the balance sums both losses, the carried 200 twice: A = 500 leaves
        // a third run carrying 400 unable to afford its first draw (600).
        {"failed plan",
         10,
         {1, 3, 5},
         {.maxTotal = 500},
         -600,
         {0, -200, -400},
         {-400, 400, 400, 2}},
        {"no run", 10, {}, defaults, 0, {0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const SimulationResult replay = simulateInvestment(hitsAt(c.rows, c.hits), c.settings);
        EXPECT_EQ(replay.balance, c.balance) << c.name;
        EXPECT_EQ(cashLine(replay), c.line) << c.name;
        const CashFigures figures = cashFigures(replay);
        EXPECT_EQ(figures.actual, c.figures.actual) << c.name;
        EXPECT_EQ(figures.maxDrawdown, c.figures.maxDrawdown) << c.name;
        EXPECT_EQ(figures.capitalNeeded, c.figures.capitalNeeded) << c.name;
        EXPECT_EQ(figures.longestLosingStreak, c.figures.longestLosingStreak) << c.name;
        EXPECT_EQ(figures.actual, cashLine(replay).back()) << c.name;
    }
}

TEST(InvestmentSearchReport, ChangeMessageNamesEveryChangedSetting)
{
    const StrategyFigures before{{0, 0, 0}, 800, {600, 200, 200, 1}};
    const StrategyFigures after{{0, 1, 2}, 1600, {1400, 200, 200, 1}};
    SearchOutcome done;
    done.evaluated = 2550;
    EXPECT_EQ(searchChangeText(before, after, done, 2550),
              "搜索完成（共2550种组合），改用最佳设置：中出后间隔期数 0→1，连续投入期数 1→3。"
              "总体赢余 800→1600，实际盈亏 600→1400。");

    SearchOutcome stopped;
    stopped.stopped = true;
    stopped.evaluated = 120;
    const StrategyFigures all{{2, 5, 9}, 900, {-100, 700, 300, 3}};
    EXPECT_EQ(searchChangeText(before, all, stopped, 25500),
              "搜索已停止（已试120/25500种组合），改用最佳设置：观察间隔连续次数 1→3，"
              "中出后间隔期数 0→5，连续投入期数 1→10。总体赢余 800→900，实际盈亏 600→-100。");

    EXPECT_EQ(searchChangeText(before, before, done, 2550),
              "搜索完成（共2550种组合），找到的最佳设置与原设置相同，未作改动。总体赢余 800，"
              "实际盈亏 600。");

    SimulationSettings s;
    s.intervalCount = 4;
    s.wait = 7;
    s.runLength = 12;
    EXPECT_EQ(itemsOf(s), (SearchItems{3, 7, 11}));
    EXPECT_EQ(withItems({}, itemsOf(s)).runLength, 12);
}

// The settings that win every time on the first two thirds lose on the last third.
TEST(InvestmentSearchReport, OutOfSampleCheckOfSettingsThatDoNotHold)
{
    const HitGapTable table = overfittedHistory();
    std::atomic<bool> stop{false};
    std::atomic<int> progress{0};
    const OutOfSampleCheck check = checkOutOfSample(table, {}, false, 2, stop, progress);
    ASSERT_EQ(check.status, OutOfSampleCheck::Status::Done);
    EXPECT_EQ(check.sampleDraws, 220);
    EXPECT_EQ(check.checkDraws, 110);
    EXPECT_EQ(check.best, (SearchItems{0, 1, 0})); // W = 1, R = 1
    EXPECT_EQ(check.inSample.actual, 1600);
    EXPECT_EQ(check.outSample.actual, -200);
    EXPECT_EQ(progress.load(), searchCombinationCount(false));
    EXPECT_EQ(outOfSampleText(check),
              "用前2/3期搜索的最佳设置，在后1/3期的实际盈亏：-200（前220期选出的最佳设置为"
              "观察间隔连续次数1、中出后间隔期数1、连续投入期数1，在这220期的实际盈亏为1600；"
              "后110期是没有参与选择的期次）");
    // The search of the first part is the search of that part alone.
    const SearchOutcome sample = searchStrategySequential(gapTableRows(table, 0, 220), {}, false);
    EXPECT_EQ(sample.best, check.best);
    EXPECT_EQ(sample.bestBalance, 1600);

    // The last part is a history of its own: gaps counted from its first draw.
    const HitGapTable last = gapTableRows(table, 220, 110);
    EXPECT_EQ(last.size(), 110);
    EXPECT_TRUE(last.isHit(0) && last.isHit(1));
    EXPECT_EQ(last.gaps[2], 1);

    stop = true;
    EXPECT_EQ(checkOutOfSample(table, {}, false, 2, stop, progress).status,
              OutOfSampleCheck::Status::Stopped);
    EXPECT_EQ(outOfSampleText(checkOutOfSample(table, {}, false, 2, stop, progress)),
              "用前2/3期搜索的最佳设置，在后1/3期的实际盈亏：搜索已停止，未检验");
    stop = false;
    const OutOfSampleCheck tiny = checkOutOfSample(hitsAt(1, {1}), {}, false, 2, stop, progress);
    EXPECT_EQ(tiny.status, OutOfSampleCheck::Status::TooFewDraws);
    EXPECT_EQ(outOfSampleText(tiny),
              "用前2/3期搜索的最佳设置，在后1/3期的实际盈亏：历史期数太少，无法检验");
}

// The worker runs the search, then the check, counting both on one progress bar.
TEST(InvestmentSearchReport, WorkerSearchesThenChecks)
{
    Ttozithread worker(overfittedHistory(), {}, false, 2);
    EXPECT_EQ(worker.total(), 2 * 2550);
    const SearchOutcome outcome = worker.outcome();
    const OutOfSampleCheck check = worker.check();
    EXPECT_EQ(outcome.best, searchStrategySequential(overfittedHistory(), {}, false).best);
    EXPECT_EQ(check.status, OutOfSampleCheck::Status::Done);
    EXPECT_EQ(check.outSample.actual, -200);
    EXPECT_EQ(worker.progress(), worker.total());
    EXPECT_TRUE(worker.finished());

    // Stopped at once (a search of 25500 replays over 3000 draws is far from done): neither the
    // search nor the check goes on.
    std::set<int> many;
    for (int row = 1; row <= 3000; row += 3)
        many.insert(row);
    Ttozithread stopped(hitsAt(3000, many), {}, true, 2);
    stopped.requestStop();
    EXPECT_TRUE(stopped.outcome().stopped);
    EXPECT_EQ(stopped.check().status, OutOfSampleCheck::Status::Stopped);
    EXPECT_LT(stopped.progress(), stopped.total() / 2);
}

TEST(InvestmentReach, DigitBetsThatCanNeverHit)
{
    struct Case {
        PlayType type;
        Bet bet;
        bool canHit;
    };
    const Case cases[] = {
        {PlayType::Direct, {1, 2, 3}, true},   {PlayType::Direct, {0, 2, 3}, false},
        {PlayType::Direct, {3, 3, 5}, false},  {PlayType::AnyGroup, {1, 1, 2}, false},
        {PlayType::AnyGroup, {7, 8, 9}, true}, {PlayType::Group3, {1, 1, 2}, false},
        {PlayType::Group6, {0, 1, 2}, false},  {PlayType::Group6, {1, 2, 9}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(digitBetCanHit(c.type, c.bet), c.canHit) << betText(c.bet);

    EXPECT_EQ(unreachableBetsWarning(PlayType::Group3, {{1, 1, 2}}),
              "组选3要求三个开奖号码中有两个相同，而本彩票每期开出的号码互不相同，"
              "这组投注号码永远不会中奖。");
    EXPECT_TRUE(listNeverHits(PlayType::Group3, {{1, 1, 2}}));
    EXPECT_EQ(unreachableBetsWarning(PlayType::Direct, {{0, 1, 2}, {5, 5, 5}}),
              "这组投注号码每一注都含有数字0或相同的数字，而本彩票开出的是01到11互不相同的号码，"
              "永远不会中奖。");
    EXPECT_TRUE(listNeverHits(PlayType::Direct, {{0, 1, 2}, {5, 5, 5}}));
    EXPECT_EQ(unreachableBetsWarning(PlayType::Group6, {{0, 1, 2}, {1, 2, 3}, {0, 4, 5}}),
              "其中2注含有数字0或相同的数字，永远不会中奖（本彩票开出的是01到11互不相同的号码，"
              "开出10或11的期次任何数字投注都不会中）。");
    EXPECT_FALSE(listNeverHits(PlayType::Group6, {{0, 1, 2}, {1, 2, 3}}));
    EXPECT_EQ(unreachableBetsWarning(PlayType::Direct, {{1, 2, 3}, {9, 8, 7}}), std::nullopt);
    EXPECT_EQ(unreachableBetsWarning(PlayType::Direct, {}), std::nullopt);
    // The 11选5 plays bet drawn numbers: nothing to warn of.
    EXPECT_EQ(unreachableBetsWarning(PlayType::PositionGroup, {{1, 2, 11}}), std::nullopt);
    EXPECT_FALSE(listNeverHits(PlayType::PositionDirect, {{10, 11, 1}}));

    // Every bet the check calls reachable is hit by some draw of distinct numbers 1 .. 11, and
    // none it calls unreachable is.
    for (const PlayType type :
         {PlayType::Direct, PlayType::AnyGroup, PlayType::Group3, PlayType::Group6}) {
        const int t = static_cast<int>(type);
        for (const Bet& bet : acceptableBets(type)) {
            bool hit = false;
            for (int a = 1; a <= 11 && !hit; ++a)
                for (int b = 1; b <= 11 && !hit; ++b)
                    for (int c = 1; c <= 11 && !hit; ++c) {
                        if (a == b || a == c || b == c)
                            continue;
                        Draw draw;
                        draw.numbers = {a, b, c, 0, 0};
                        hit = betMatches(type, bet, draw);
                    }
            EXPECT_EQ(digitBetCanHit(type, bet), hit) << t << " " << betText(bet);
        }
    }
}
