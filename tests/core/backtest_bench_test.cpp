#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "recommend/backtest_bench.h"
#include "recommend/backtest_bench_text.h"
#include "recommend/stems_branches.h"
#include "recommend/wheel_design.h"
#include "store/demo_draws.h"
#include "store/draw_history.h"

using namespace pickora;

namespace {

constexpr int N = 11;
constexpr int k = 3;

// A demonstration history of `count` draws, 84 a day, as the store would load it.
DrawHistory demoHistory(int count, std::uint32_t seed)
{
    const std::vector<StoredDraw> stored = makeDemoDraws(count, 84, {2026, 12, 9}, seed);
    return buildDrawHistory(stored, DrawPosition::Front, N, k);
}

BenchInput inputOf(const DrawHistory& h, int periods)
{
    BenchInput in;
    in.draws = h.draws;
    in.dates = h.dates;
    in.firstPeriod = h.count() - periods;
    return in;
}

const BenchRow& rowNamed(const BacktestBench& bench, const std::string& name,
                         const std::string& settings = {})
{
    for (const BenchRow& row : bench.rows())
        if (row.name == name && (settings.empty() || row.settings == settings))
            return row;
    ADD_FAILURE() << "no row " << name << " " << settings;
    return bench.rows().front();
}

// A filter run that every bet passes.
FilterConditions noEffect()
{
    FilterConditions c;
    c.indicators.push_back({IndicatorKind::Sum, 0, 100});
    return c;
}

} // namespace

TEST(BacktestBench, RecommenderRowsFollowTheirOwnBacktestsPeriodByPeriod)
{
    const DrawHistory h = demoHistory(400, 7);
    BenchInput in = inputOf(h, 300);
    in.interval = {7, 4};
    in.intimate = {false, 2, 0};
    in.stemsAdditional = true;
    in.fourStep = {30, 2, 8, 6};
    BacktestBench bench(in);
    bench.run();
    ASSERT_EQ(bench.periodsDone(), 300);

    const Backtest own[] = {
        intervalReboundBacktest(h.draws, N, k, in.interval),
        intimateBacktest(h.draws, N, k, in.intimate),
        stemsBranchesBacktest(h.draws, h.dates, N, k, in.stemsAdditional),
        fourStepBacktest(h.draws, N, k, in.fourStep),
    };
    for (int m = 0; m < 4; ++m) {
        const BenchRow& row = bench.rows()[static_cast<std::size_t>(m)];
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.drift.size(), 300U);
        ChanceTally tally;
        std::int64_t sizes = 0;
        for (int p = 0; p < 300; ++p) {
            const BacktestRow& r = own[m].rows[static_cast<std::size_t>(in.firstPeriod + p)];
            // The drift steps by this period's hits − chance's mean, or not at all.
            const double step = row.drift[static_cast<std::size_t>(p)]
                                - (p == 0 ? 0.0 : row.drift[static_cast<std::size_t>(p) - 1]);
            const double wanted =
                r.evaluated ? r.hitCount - hypergeometricMean(r.betSize, N, k) : 0;
            ASSERT_NEAR(step, wanted, 1e-9) << "period " << p;
            if (r.evaluated) {
                tally.addPick(r.betSize, r.hitCount, N, k);
                sizes += r.betSize;
            }
        }
        EXPECT_EQ(row.periods, tally.periods);
        EXPECT_EQ(row.skipped, 300 - tally.periods);
        EXPECT_EQ(row.chance.observed, tally.observed);
        EXPECT_NEAR(row.chance.expected, tally.expected, 1e-6);
        EXPECT_EQ(row.sizeTotal, sizes);
    }
    EXPECT_EQ(rowNamed(bench, "最优间隔回补选号").settings, "间隔7期，选4个");
    EXPECT_EQ(rowNamed(bench, "最优亲密数字选号").settings, "各位2个，全部期数");
    EXPECT_EQ(rowNamed(bench, "最优开奖干支选号").settings, "附加");
    EXPECT_EQ(rowNamed(bench, "最优四步综合选号").settings, "30、2、8、6期");
}

TEST(BacktestBench, MoneyOfTheGroupBetsOnEveryTripleOfThePicks)
{
    const DrawHistory h = demoHistory(200, 3);
    BenchInput in = inputOf(h, 100);
    in.interval = {5, 5}; // at most five picks: up to C(5, 3) = 10 group bets a period
    in.prizes.group = 200;
    BacktestBench bench(in);
    bench.run();
    const Backtest own = intervalReboundBacktest(h.draws, N, k, in.interval);
    std::int64_t stake = 0;
    double prize = 0;
    std::vector<double> hitPeriods(k + 1, 0.0);
    for (int t = in.firstPeriod; t < h.count(); ++t) {
        const BacktestRow& r = own.rows[static_cast<std::size_t>(t)];
        stake += 2 * static_cast<std::int64_t>(binomial(r.betSize, 3));
        prize += r.hitCount == 3 ? 200 : 0;
        hitPeriods[static_cast<std::size_t>(r.hitCount)] += 1;
    }
    const BenchRow& row = bench.rows().front();
    EXPECT_EQ(row.stake, stake);
    EXPECT_EQ(row.prize, prize);
    EXPECT_EQ(row.hitPeriods, hitPeriods);
    EXPECT_EQ(row.allHitPeriods(), hitPeriods[3]);
}

TEST(BacktestBench, FilterWithoutEffectKeepsEveryBetAndEveryDraw)
{
    const DrawHistory h = demoHistory(120, 11);
    BenchInput in = inputOf(h, 100);
    in.filterRuns = {noEffect()};
    BacktestBench bench(in);
    bench.run();
    const BenchRow& row = rowNamed(bench, "总体过滤");
    EXPECT_EQ(row.kind, BenchRow::Kind::Filter);
    EXPECT_EQ(row.periods, 100);
    EXPECT_EQ(row.sizeTotal, 990 * 100);
    EXPECT_EQ(row.chance.observed, 100);
    EXPECT_DOUBLE_EQ(row.chance.expected, 100);
    EXPECT_EQ(row.verdict(), ChanceVerdict::Even); // no spread: nothing to judge
    EXPECT_EQ(row.stake, 2 * 990 * 100);
    EXPECT_DOUBLE_EQ(row.prize / static_cast<double>(row.stake), 1170.0 / 1980);
    EXPECT_NEAR(row.drift.back(), 0, 1e-9);
}

TEST(BacktestBench, FilterReadsTheDrawBeforeEachPeriod)
{
    // Skew measures how far a bet's numbers lie from the draw before; skew 0 keeps the six orders
    // of that draw, so a history of one draw repeated keeps the draw in every period.
    std::vector<Draw> draws;
    for (int i = 0; i < 40; ++i)
        draws.push_back(Draw{1000 + i, {1, 2, 3, 4, 5}});
    BenchInput in;
    in.draws = draws;
    in.dates.assign(draws.size(), "2026-12-09");
    in.firstPeriod = 0;
    FilterConditions skew;
    skew.indicators.push_back({IndicatorKind::Skew, 0, 0});
    in.filterRuns = {skew};
    BacktestBench bench(in);
    bench.run();
    const BenchRow& row = rowNamed(bench, "总体过滤");
    // The oldest draw has no draw before it.
    EXPECT_EQ(row.periods, 39);
    EXPECT_EQ(row.skipped, 1);
    EXPECT_EQ(row.chance.observed, 39);
    // Kept bets: those with skew 0 against 01 02 03, the same every period.
    FilterContext context;
    context.newestDraw = {1, 2, 3};
    int kept = 0;
    for (const CandidateEntry& bet : buildCombinationSpace(N).entries)
        kept += passesFilter(bet, skew, context) ? 1 : 0;
    EXPECT_EQ(kept, 6);
    EXPECT_EQ(row.sizeTotal, 39 * kept);
    EXPECT_EQ(row.verdict(), ChanceVerdict::Better);
}

TEST(BacktestBench, CraftedHistoriesBeatChance)
{
    // Number 1 in every draw: a filter by dan 1 keeps 270 of 990 bets and always the draw;
    // the interval rebound picks the numbers that came out the draw before.
    std::vector<Draw> draws;
    for (int i = 0; i < 100; ++i)
        draws.push_back(Draw{2000 + i, {1, 2 + i % 10, 2 + (i + 1) % 10, 0, 0}});
    BenchInput in;
    in.draws = draws;
    in.dates.assign(draws.size(), "2026-12-09");
    in.firstPeriod = 40;
    FilterConditions dan;
    dan.dan = std::vector<int>{1};
    in.filterRuns = {dan};
    in.interval = {1, 3}; // S = 1: only numbers of the draw before
    BacktestBench bench(in);
    bench.run();
    const BenchRow& filter = rowNamed(bench, "总体过滤");
    EXPECT_EQ(filter.sizeTotal, 270 * 60);
    EXPECT_EQ(filter.chance.observed, 60);
    EXPECT_EQ(filter.verdict(), ChanceVerdict::Better);
    const BenchRow& rebound = rowNamed(bench, "最优间隔回补选号");
    EXPECT_EQ(rebound.periods, 60);
    EXPECT_EQ(rebound.verdict(), ChanceVerdict::Better) << rebound.chance.z();
    EXPECT_GT(rebound.drift.back(), 0);
}

TEST(BacktestBench, RandomRowsAreExactExpectations)
{
    const DrawHistory h = demoHistory(100, 5);
    BacktestBench bench(inputOf(h, 50));
    bench.run();
    const BenchRow& three = rowNamed(bench, "随机选号", "选3个");
    EXPECT_EQ(three.periods, 50);
    EXPECT_NEAR(three.observedTotal() / 50, 9.0 / 11, 1e-12);
    EXPECT_NEAR(three.chance.expected / 50, 9.0 / 11, 1e-12);
    EXPECT_NEAR(three.allHitPeriods() / 50, 1.0 / 165, 1e-12);
    EXPECT_NEAR(three.allHitChance / 50, 1.0 / 165, 1e-12);
    // 0 hits: C(8, 3) / C(11, 3) = 56/165; 1 hit: 3 × 28 / 165; 2 hits: 3 × 8 / 165.
    EXPECT_NEAR(three.hitPeriods[0] / 50, 56.0 / 165, 1e-12);
    EXPECT_NEAR(three.hitPeriods[1] / 50, 84.0 / 165, 1e-12);
    EXPECT_NEAR(three.hitPeriods[2] / 50, 24.0 / 165, 1e-12);
    EXPECT_EQ(three.stake, 2 * 50);
    EXPECT_NEAR(three.prize, 195.0 * 50 / 165, 1e-9);
    EXPECT_EQ(three.verdict(), ChanceVerdict::Even);
    EXPECT_NEAR(three.drift.back(), 0, 1e-12);
    // Fewer than three numbers hold no group bet; five hold ten.
    EXPECT_EQ(rowNamed(bench, "随机选号", "选2个").stake, 0);
    EXPECT_EQ(rowNamed(bench, "随机选号", "选5个").stake, 2 * 10 * 50);
    EXPECT_NEAR(rowNamed(bench, "随机选号", "选1个").observedTotal() / 50, 3.0 / 11, 1e-12);
}

TEST(BacktestBench, ShortHistoriesAndRefusedPeriods)
{
    const DrawHistory h = demoHistory(60, 9);
    // A range longer than the history covers the whole history.
    BenchInput in = inputOf(h, 60);
    in.firstPeriod = -940;
    BacktestBench bench(in);
    EXPECT_EQ(bench.periodCount(), 60);
    bench.run();
    // The four-step back-test evaluates rows after c1 + 10 = 50 only.
    const BenchRow& four = rowNamed(bench, "最优四步综合选号");
    EXPECT_EQ(four.periods, 9);
    EXPECT_EQ(four.skipped, 51);
    EXPECT_EQ(four.verdict(), ChanceVerdict::TooFewPeriods);
    EXPECT_EQ(rowNamed(bench, "最优间隔回补选号").skipped, 1);

    // No draws: nothing to evaluate, and nothing breaks.
    BacktestBench empty(BenchInput{});
    EXPECT_EQ(empty.periodCount(), 0);
    EXPECT_FALSE(empty.step());
    for (const BenchRow& row : empty.rows()) {
        EXPECT_EQ(row.periods, 0);
        EXPECT_EQ(row.verdict(), ChanceVerdict::TooFewPeriods);
    }
}

TEST(BacktestBench, GridTextsAndCsv)
{
    const DrawHistory h = demoHistory(100, 5);
    BenchInput in = inputOf(h, 40);
    in.filterRuns = {noEffect()};
    BacktestBench bench(in);
    bench.run();
    const BenchTable picks = benchPickTable(bench, "中三");
    ASSERT_EQ(picks.headers.size(), 15U);
    EXPECT_EQ(picks.headers[6], "中0个\n的期数");
    EXPECT_EQ(picks.headers[12], "中三组选\n投入(元)");
    ASSERT_EQ(picks.rows.size(), 9U); // four methods, five random sizes
    // Random picks of three: 9/11 hits, 全中率 1/165 = 0.6%, 195 × 40 / 165 = 47 yuan won for
    // 80 staked.
    EXPECT_EQ(picks.rows[6],
              (std::vector<std::string>{"随机选号（选3个）", "40", "3.00", "0.82", "0.82",
                                        "与随机相当", "33.9%", "50.9%", "14.5%", "0.6%", "0.6%",
                                        "0.6%", "80", "47", "59.1%"}));
    // Fewer numbers than a group bet needs: nothing staked, no rate.
    EXPECT_EQ(picks.rows[4].back(), "—");
    const BenchTable filter = benchFilterTable(bench, "中三");
    ASSERT_EQ(filter.rows.size(), 1U);
    EXPECT_EQ(filter.headers[6], "中三直选投入(元)");
    EXPECT_EQ(filter.rows[0][0], "总体过滤（1次过滤的条件）");
    EXPECT_EQ(filter.rows[0][8], percentText(1170, 1980));

    BenchTable odd;
    odd.headers = {"甲\n乙", "丙"};
    odd.rows = {{"a,b", "say \"hi\""}};
    EXPECT_EQ(
        benchCsv({odd, odd}),
        "甲乙,丙\r\n\"a,b\",\"say \"\"hi\"\"\"\r\n\r\n甲乙,丙\r\n\"a,b\",\"say \"\"hi\"\"\"\r\n");
}
