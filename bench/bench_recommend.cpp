// Timings of the four recommendation windows on a lottery holding the retained 3000 draws: the
// back-test logic alone with the default and the slowest settings, and opening each window
// (back-test, grid, summary and charts, painted once offscreen).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_lottery.h"
#include "recommend/four_step.h"
#include "recommend/interval_rebound.h"
#include "recommend/intimate_numbers.h"
#include "recommend/stems_branches.h"
#include "recommend/u_ganzhi.h"
#include "recommend/u_qingmi.h"
#include "recommend/u_sep.h"
#include "recommend/u_sibu.h"
#include "store/draw_history.h"
#include "store/u_public.h"

using namespace pickora;
using pickora::bench::openLottery;

namespace {

// The back-test of each method alone: argument 0 the method, argument 1 the default (0) or
// the slowest (1) settings.
void BM_RecommendBacktest(benchmark::State& state)
{
    const auto opened = openLottery(state);
    if (!opened)
        return;
    const DrawHistory& h = opened->store.history();
    const int n = h.totalNumbers;
    const int k = h.pickCount;
    const bool slowest = state.range(1) == 1;
    const auto method = static_cast<RecommendMethod>(state.range(0));
    for (auto _ : state) {
        Backtest b;
        switch (method) {
        case RecommendMethod::IntervalRebound:
            // S = 20 and P = N walk the longest stretches and pick the most.
            b = intervalReboundBacktest(h.draws, n, k,
                                        slowest ? IntervalReboundSettings{20, n}
                                                : IntervalReboundSettings{5, 2 * k});
            break;
        case RecommendMethod::IntimateNumbers:
            // "全部期数" walks every earlier occurrence of every reference number.
            b = intimateBacktest(h.draws, n, k,
                                 slowest ? IntimateSettings{false, n, 0}
                                         : IntimateSettings{true, n / 2, 7});
            break;
        case RecommendMethod::StemsBranches:
            b = stemsBranchesBacktest(h.draws, h.dates, n, k, slowest);
            break;
        case RecommendMethod::FourStep:
            // c1 = 1 evaluates the most rows.
            b = fourStepBacktest(h.draws, n, k,
                                 slowest ? FourStepSettings{1, 5, 10, 10}
                                         : FourStepSettings{40, 1, 10, 10});
            break;
        }
        benchmark::DoNotOptimize(b.rows.data());
    }
    state.SetLabel(std::string(methodTraits(method).caption)
                   + (slowest ? " 最慢设置" : " 默认设置"));
}
BENCHMARK(BM_RecommendBacktest)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Opening a window as its menu item does: built, back-tested, charted, shown and painted.
void BM_OpenRecommendWindow(benchmark::State& state)
{
    const auto opened = openLottery(state);
    if (!opened)
        return;
    const DrawStore& store = opened->store;
    const auto method = static_cast<RecommendMethod>(state.range(0));
    for (auto _ : state) {
        std::unique_ptr<ui::RecommendWindow> window;
        switch (method) {
        case RecommendMethod::IntervalRebound:
            window = std::make_unique<ui::Tfrmsep>(store);
            break;
        case RecommendMethod::IntimateNumbers:
            window = std::make_unique<ui::Tfrmqingmi>(store);
            break;
        case RecommendMethod::StemsBranches:
            window = std::make_unique<ui::Tfrmganzhi>(store);
            break;
        case RecommendMethod::FourStep:
            window = std::make_unique<ui::Tfrmsibu>(store);
            break;
        }
        window->show();
        window->repaint();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::string(methodTraits(method).caption));
}
BENCHMARK(BM_OpenRecommendWindow)
    ->DenseRange(0, 3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
