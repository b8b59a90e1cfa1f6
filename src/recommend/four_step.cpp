/*
 * A running count per number is built once per history, so each step of recommend can ask how
 * often a number came out in any window with two lookups. recommend builds its selection in one
 * flag vector: step 1 sets the frequent half, step 2 clears flags, and steps 3 and 4 only set
 * them. The numbers still flagged at the end are the pick. fourStepRows wraps one shared instance
 * in the back-test's row callback, and fourStepBacktest passes that callback to runBacktest.
 */
#include "recommend/four_step.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <utility>

namespace pickora {

namespace {

// Exchange sort of 1 … N by count, descending; equal counts keep their places.
std::vector<int> rankDescending(const std::vector<int>& counts, int totalNumbers)
{
    std::vector<int> ranking(static_cast<std::size_t>(totalNumbers));
    std::iota(ranking.begin(), ranking.end(), 1);
    const auto count = [&](int n) { return counts[static_cast<std::size_t>(n)]; };
    // Each later number that outranks the one at position a is swapped in, so ties can end up
    // reordered: counts 1, 1, 2 for numbers 1, 2, 3 give 3, 2, 1.
    for (std::size_t a = 0; a + 1 < ranking.size(); ++a)
        for (std::size_t b = a + 1; b < ranking.size(); ++b)
            if (count(ranking[a]) < count(ranking[b]))
                std::swap(ranking[a], ranking[b]);
    return ranking;
}

std::vector<int> selected(const std::vector<bool>& flags)
{
    std::vector<int> numbers;
    // Index 0 is skipped, so the result is the flagged numbers of 1 … N in ascending order.
    for (std::size_t n = 1; n < flags.size(); ++n)
        if (flags[n])
            numbers.push_back(static_cast<int>(n));
    return numbers;
}

} // namespace

FourStep::FourStep(std::span<const Draw> draws, int totalNumbers, int pickCount)
    : draws_(draws), totalNumbers_(totalNumbers),
      stride_(static_cast<std::size_t>(totalNumbers) + 1)
{
    // Row t holds the counts over draws 0 … t − 1, and row 0 is all zeros; the table takes (count
    // + 1) × (N + 1) ints.
    prefix_.assign((draws.size() + 1) * stride_, 0);
    for (std::size_t t = 0; t < draws.size(); ++t) {
        std::copy_n(prefix_.begin() + static_cast<std::ptrdiff_t>(t * stride_), stride_,
                    prefix_.begin() + static_cast<std::ptrdiff_t>((t + 1) * stride_));
        // A number repeated within one draw counts once, so the counts are of draws rather than
        // occurrences; values outside 1 … N are skipped.
        std::vector<bool> seen(stride_, false);
        for (int p = 0; p < pickCount; ++p) {
            const int x = draws[t].numbers[static_cast<std::size_t>(p)];
            if (x >= 1 && x <= totalNumbers && !seen[static_cast<std::size_t>(x)]) {
                seen[static_cast<std::size_t>(x)] = true;
                ++prefix_[(t + 1) * stride_ + static_cast<std::size_t>(x)];
            }
        }
    }
}

int FourStep::countIn(int from, int to, int n) const
{
    // Clipping lets windows start before draw 0 or end past the last draw, which the target =
    // count case needs; from = −3, to = 2 counts draws 0 … 2.
    from = std::max(from, 0);
    to = std::min(to, static_cast<int>(draws_.size()) - 1);
    if (to < from)
        return 0;
    const auto at = [&](int t) {
        return prefix_[static_cast<std::size_t>(t) * stride_ + static_cast<std::size_t>(n)];
    };
    return at(to + 1) - at(from);
}

bool FourStep::holds(int draw, int n) const { return draw >= 0 && countIn(draw, draw, n) > 0; }

std::optional<FourStepPick> FourStep::recommend(int target, const FourStepSettings& s) const
{
    // target = count is accepted: it is the next, undrawn period, and its windows end at the last
    // draw.
    if (s.c1 < 1 || s.c2 < 1 || s.c3 < 1 || s.c4 < 1 || target < firstTarget(s)
        || target > static_cast<int>(draws_.size()))
        return std::nullopt;
    const int n = totalNumbers_;
    FourStepPick pick;
    std::vector<bool> chosen(stride_, false);

    // Step 1: the most frequent half over draws T-c1 … T-1.
    pick.step1Counts.assign(stride_, 0);
    for (int x = 1; x <= n; ++x)
        pick.step1Counts[static_cast<std::size_t>(x)] = countIn(target - s.c1, target - 1, x);
    pick.step1Ranking = rankDescending(pick.step1Counts, n);
    // n / 2 truncates, so with 33 numbers ranks 0 … 15 are taken; where counts tie at the cut, the
    // swap order decides.
    for (int r = 0; r < n / 2; ++r)
        chosen[static_cast<std::size_t>(pick.step1Ranking[static_cast<std::size_t>(r)])] = true;
    pick.step1 = selected(chosen);

    // Step 2: drop what came out in draws T-c2 … T-1.
    for (int x = 1; x <= n; ++x)
        if (countIn(target - s.c2, target - 1, x) > 0)
            chosen[static_cast<std::size_t>(x)] = false;
    pick.step2 = selected(chosen);

    // Step 3: a run of three at the far end of the step-1 window, rested over draws T-c3 … T-1.
    for (int x = 1; x <= n; ++x)
        if (holds(target - s.c1, x) && holds(target - s.c1 - 1, x) && holds(target - s.c1 - 2, x)
            && countIn(target - s.c3, target - 1, x) == 0) {
            chosen[static_cast<std::size_t>(x)] = true;
            pick.step3.push_back(x);
        }

    // Step 4: the top quarter over the c4 draws before the newest one, when cold in step 1.
    std::vector<int> recent(stride_, 0);
    for (int x = 1; x <= n; ++x)
        recent[static_cast<std::size_t>(x)] = countIn(target - s.c4 - 1, target - 2, x);
    pick.step4Ranking = rankDescending(recent, n);
    if (n > 3) {
        // For N = 33: 33 × 3 / 4 − 1 = 23, so the cold end is ranks 23 … 32 of step 1, and the top
        // 33 / 4 = 8 of step 4 are checked against it. For N ≤ 3, n / 4 is 0, and the guard also
        // keeps the offset from reaching −1 at N = 1.
        const auto coldFrom = pick.step1Ranking.begin() + (n * 3 / 4 - 1);
        for (int r = 0; r < n / 4; ++r) {
            const int x = pick.step4Ranking[static_cast<std::size_t>(r)];
            if (std::find(coldFrom, pick.step1Ranking.end(), x) != pick.step1Ranking.end()) {
                chosen[static_cast<std::size_t>(x)] = true;
                pick.step4.push_back(x);
            }
        }
    }
    pick.numbers = selected(chosen);
    return pick;
}

RowRecommendation fourStepRows(std::span<const Draw> draws, int totalNumbers, int pickCount,
                               const FourStepSettings& settings)
{
    // Every copy of the returned callback shares this one prefix table.
    const auto method = std::make_shared<const FourStep>(draws, totalNumbers, pickCount);
    const int first = fourStepFirstEvaluatedRow(settings);
    return [method, settings, first](int row) -> std::optional<std::vector<int>> {
        // Rows from firstTarget up to c1 + 10 would get a pick, but they are left out of the
        // back-test.
        if (row < first)
            return std::nullopt;
        if (const std::optional<FourStepPick> pick = method->recommend(row, settings))
            return pick->numbers;
        return std::nullopt;
    };
}

Backtest fourStepBacktest(std::span<const Draw> draws, int totalNumbers, int pickCount,
                          const FourStepSettings& settings)
{
    return runBacktest(RecommendMethod::FourStep, draws, totalNumbers, pickCount,
                       fourStepFirstEvaluatedRow(settings),
                       fourStepRows(draws, totalNumbers, pickCount, settings));
}

std::string runNumbersText(std::span<const int> numbers)
{
    std::string text;
    for (const int n : numbers) {
        char buffer[16];
        // %.2d pads to at least two digits, so 3 and 12 give "0312".
        std::snprintf(buffer, sizeof buffer, "%.2d", n);
        text += buffer;
    }
    return text;
}

} // namespace pickora
