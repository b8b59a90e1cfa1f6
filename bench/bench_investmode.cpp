// Timings of the investment mode: one replay of a strategy over a full history, the whole
// strategy search and its out-of-sample check, on 3000 draws with a list of 100 直选 bets; and for
// the 11选5 plays, matching a 中三直选 list with the draws and the whole search on the table it
// gives.

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "invest/investment_mode.h"
#include "invest/investment_search.h"
#include "invest/investment_search_report.h"
#include "invest/investment_simulation.h"
#include "store/demo_draws.h"
#include "store/draw_history.h"
#include "store/random_source.h"

using namespace pickora;

namespace {

// 3000 demo draws matched with 100 random 直选 bets.
const HitGapTable& sampleTable()
{
    static const HitGapTable table = [] {
        std::vector<Draw> draws;
        for (const StoredDraw& stored : makeDemoDraws(3000, 84, {2026, 12, 9}, 7)) {
            Draw d;
            d.numbers = stored.numbers;
            draws.push_back(d);
        }
        SeededRandom random(42);
        return hitGapTable(PlayType::Direct, generateBets(PlayType::Direct, 100, random), draws);
    }();
    return table;
}

// One replay from scratch (its plans built too), as "分析" runs it.
void BM_InvestSimulation(benchmark::State& state)
{
    SimulationSettings settings; // the window's defaults: 100 bets, R = 1
    settings.runLength = static_cast<int>(state.range(0));
    const HitGapTable& table = sampleTable();
    for (auto _ : state) {
        const SimulationResult result = simulateInvestment(table, settings);
        benchmark::DoNotOptimize(result.balance);
    }
}
BENCHMARK(BM_InvestSimulation)
    ->Arg(1)
    ->Arg(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The full search in interval mode: 25500 replays, on one thread and on every core.
void BM_InvestSearch(benchmark::State& state)
{
    const HitGapTable& table = sampleTable();
    const int threads = state.range(0) == 0
                            ? static_cast<int>(std::max(1U, std::thread::hardware_concurrency()))
                            : static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::atomic<int> progress{0};
        const SearchOutcome outcome = searchStrategy(table, {}, true, threads, stop, progress);
        benchmark::DoNotOptimize(outcome.bestBalance);
    }
    state.counters["threads"] = threads;
}
BENCHMARK(BM_InvestSearch)
    ->Arg(1)
    ->Arg(0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The check after the search: the same search on the first 2000 draws, its best replayed on the
// last 1000. It must cost no more than the search itself.
void BM_InvestOutOfSampleCheck(benchmark::State& state)
{
    const HitGapTable& table = sampleTable();
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::atomic<int> progress{0};
        const OutOfSampleCheck check = checkOutOfSample(table, {}, true, 1, stop, progress);
        benchmark::DoNotOptimize(check.outSample.actual);
    }
}
BENCHMARK(BM_InvestOutOfSampleCheck)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The 3000 demo draws as the "中三" play sees them.
const std::vector<Draw>& middleDraws()
{
    static const std::vector<Draw> draws = [] {
        const std::vector<StoredDraw> stored = makeDemoDraws(3000, 84, {2026, 12, 9}, 7);
        return buildDrawHistory(stored, DrawPosition::Middle, 11, 3).draws;
    }();
    return draws;
}

std::vector<Bet> middleDirectBets(int count)
{
    SeededRandom random(42);
    return generateBets(PlayType::PositionDirect, count, random);
}

// The gap table of a 中三直选 list of range(0) bets, as "随机生成", the list loads and the paste
// build it.
void BM_InvestMatchNumberList(benchmark::State& state)
{
    const std::vector<Draw>& draws = middleDraws();
    const std::vector<Bet> bets = middleDirectBets(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const HitGapTable table = hitGapTable(PlayType::PositionDirect, bets, draws);
        benchmark::DoNotOptimize(table.gaps.data());
    }
    state.counters["bets"] = static_cast<double>(bets.size());
}
BENCHMARK(BM_InvestMatchNumberList)
    ->Arg(990)
    ->Arg(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The full interval-mode search on the table of a 中三直选 list of range(0) bets, one thread, with
// the window's default settings as BM_InvestSearch. The 990-bet list hits every draw, so every
// replay is 3000 won runs: the most runs a history can give.
void BM_InvestSearchNumberList(benchmark::State& state)
{
    const HitGapTable table =
        hitGapTable(PlayType::PositionDirect, middleDirectBets(static_cast<int>(state.range(0))),
                    middleDraws());
    const SimulationSettings settings;
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::atomic<int> progress{0};
        const SearchOutcome outcome = searchStrategy(table, settings, true, 1, stop, progress);
        benchmark::DoNotOptimize(outcome.bestBalance);
    }
}
BENCHMARK(BM_InvestSearchNumberList)
    ->Arg(990)
    ->Arg(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
