/*
 * Tries every combination of the three swept settings (interval count, wait and run length) by
 * replaying the history once per combination and keeping the highest balance. Each combination is
 * an index that searchItemsAt decodes and withItems applies. Both searches share one HitTrack
 * built from the table, and each thread has its own RunPlanCache. Threads claim chunks of indices
 * from a shared counter and keep their own Best. The merge takes the highest balance, with ties
 * going to the lowest index, so an unstopped threaded search reports the same winner as the
 * sequential one.
 */
#include "invest/investment_search.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace pickora {

namespace {

// Evaluations a thread claims at a time: one sweep of the run length.
constexpr int kChunk = kSearchRunItems;

struct Best {
    std::int64_t balance = kSearchStartBalance;
    int index = -1; // none better than the start value yet
    // Counts every offer, including those that did not beat the best.
    int evaluated = 0;

    // Indices reach one Best in increasing order, so a strict comparison keeps the first.
    void offer(std::int64_t value, int at)
    {
        ++evaluated;
        if (value > balance) {
            balance = value;
            index = at;
        }
    }
};

SearchOutcome outcomeOf(const Best& best, bool stopped)
{
    SearchOutcome outcome;
    outcome.bestBalance = best.balance;
    outcome.evaluated = best.evaluated;
    outcome.stopped = stopped;
    if (best.index >= 0)
        outcome.best = searchItemsAt(best.index);
    return outcome;
}

} // namespace

int searchCombinationCount(bool intervalMode)
{
    // Without interval mode, only the first count item is tried.
    return (intervalMode ? kSearchCountItems : 1) * kSearchWaitItems * kSearchRunItems;
}

SearchItems searchItemsAt(int index)
{
    // Decodes the index as a mixed-radix number with the run item fastest: index = a*waits*runs +
    // b*runs + c.
    return {index / (kSearchWaitItems * kSearchRunItems),
            index / kSearchRunItems % kSearchWaitItems, index % kSearchRunItems};
}

SimulationSettings withItems(SimulationSettings settings, SearchItems items)
{
    // Items are zero-based; the interval count and run length start at 1, and the wait starts at
    // 0.
    settings.intervalCount = items.a + 1;
    settings.wait = items.b;
    settings.runLength = items.c + 1;
    return settings;
}

SearchOutcome searchStrategySequential(const HitGapTable& table, const SimulationSettings& settings,
                                       bool intervalMode)
{
    // Built once, with quiet-hit tables for waits up to kMaxWait, then only read by every
    // evaluation.
    const HitTrack track(table, kMaxWait);
    RunPlanCache cache(settings);
    Best best;
    const int count = searchCombinationCount(intervalMode);
    for (int i = 0; i < count; ++i)
        best.offer(simulateBalance(track, withItems(settings, searchItemsAt(i)), cache), i);
    return outcomeOf(best, false);
}

SearchOutcome searchStrategy(const HitGapTable& table, const SimulationSettings& settings,
                             bool intervalMode, int threads, const std::atomic<bool>& stop,
                             std::atomic<int>& progress)
{
    const HitTrack track(table, kMaxWait);
    const int count = searchCombinationCount(intervalMode);
    // The calling thread is the first worker, so threads - 1 more are started.
    threads = std::clamp(threads, 1, 64);
    std::atomic<int> nextChunk{0};
    std::vector<Best> bests(static_cast<std::size_t>(threads));

    const auto work = [&](Best& best) {
        // The cache is filled as plans are asked for, so each worker builds its own rather than
        // sharing one.
        RunPlanCache cache(settings); // each thread's own copy of the plans
        for (;;) {
            // A relaxed add is enough here, because the counter only hands out distinct ranges.
            // Each thread's ranges rise, which keeps its Best's tie rule.
            const int first = nextChunk.fetch_add(kChunk, std::memory_order_relaxed);
            if (first >= count)
                return;
            const int end = std::min(first + kChunk, count);
            for (int i = first; i < end; ++i) {
                // The stop flag is checked before each evaluation, so a stop leaves a partial Best
                // whose evaluated count is below the total.
                if (stop.load(std::memory_order_relaxed))
                    return;
                best.offer(simulateBalance(track, withItems(settings, searchItemsAt(i)), cache), i);
                progress.fetch_add(1, std::memory_order_relaxed);
            }
        }
    };

    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads) - 1);
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work, std::ref(bests[static_cast<std::size_t>(t)]));
    // bests are read only after every join, which makes each thread's writes visible.
    work(bests[0]);
    for (std::thread& thread : pool)
        thread.join();

    Best merged;
    for (const Best& best : bests) {
        merged.evaluated += best.evaluated;
        // A Best that never beat the start balance has index -1 and is skipped, but its evaluated
        // count still adds.
        if (best.index < 0)
            continue;
        if (best.balance > merged.balance
            || (best.balance == merged.balance
                && (merged.index < 0 || best.index < merged.index))) {
            merged.balance = best.balance;
            merged.index = best.index;
        }
    }
    // Reported as stopped only if the flag is set and some combination went unevaluated; a stop
    // after the last evaluation counts as complete.
    return outcomeOf(merged, stop.load() && merged.evaluated < count);
}

} // namespace pickora
