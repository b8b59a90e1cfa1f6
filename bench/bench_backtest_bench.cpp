// Timings of the back-test bench ("回测评估") over every period of a lottery holding the retained
// 3000 draws: the four recommenders and the random rows alone, then with the total filter, whose
// worst case is a condition on the newest draw (偏态) that makes every period filter all 990
// bets afresh.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "recommend/backtest_bench.h"
#include "store/demo_draws.h"
#include "store/draw_history.h"
#include "store/u_public.h"

using namespace pickora;

namespace {

const DrawHistory& retainedHistory()
{
    static const DrawHistory history = buildDrawHistory(
        makeDemoDraws(kRetainedDraws, 84, {2026, 12, 9}, 13), DrawPosition::Front, 11, 3);
    return history;
}

// Argument 0: 0 without the filter, 1 with a sum and an odd-count run (read once), 2 with a
// skew run as well (every period afresh). Argument 1: 0 default settings, 1 the slowest.
void BM_BacktestBenchEveryPeriod(benchmark::State& state)
{
    const DrawHistory& h = retainedHistory();
    BenchInput input;
    input.draws = h.draws;
    input.dates = h.dates;
    input.firstPeriod = 0;
    if (state.range(1) == 1) {
        input.interval = {20, 11};
        input.intimate = {false, 11, 0};
        input.fourStep = {1, 5, 10, 10};
    }
    if (state.range(0) >= 1) {
        FilterConditions sum;
        sum.indicators.push_back({IndicatorKind::Sum, 12, 20});
        FilterConditions odd;
        odd.indicators.push_back({IndicatorKind::Odd, 1, 2});
        input.filterRuns = {sum, odd};
    }
    if (state.range(0) == 2) {
        FilterConditions skew;
        skew.indicators.push_back({IndicatorKind::Skew, 0, 2});
        input.filterRuns.push_back(skew);
    }
    int periods = 0;
    for (auto _ : state) {
        BacktestBench bench(input);
        bench.run();
        periods = bench.periodsDone();
        benchmark::DoNotOptimize(bench.rows().data());
    }
    static const char* const kFilter[] = {"无总体过滤", "总体过滤（和值、奇数）",
                                          "总体过滤（和值、奇数、偏态）"};
    state.SetLabel(std::to_string(periods) + "期 "
                   + kFilter[static_cast<std::size_t>(state.range(0))]
                   + (state.range(1) == 1 ? " 最慢设置" : " 默认设置"));
}
BENCHMARK(BM_BacktestBenchEveryPeriod)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
