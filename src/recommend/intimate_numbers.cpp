/*
 * Each number's draw positions, and a running count of which numbers followed it in the next draw,
 * are indexed once per history. This lets recommend total any run of a number's latest occurrences
 * with two lookups per pair. recommend takes each number of the newest draw as a reference, counts
 * that reference's followers, and ranks them per reference and in total. It then picks from the
 * top of either ranking. The text and table functions only format an IntimatePick; the row
 * callback and the back-test share one instance.
 */
#include "recommend/intimate_numbers.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <utility>

namespace pickora {

namespace {

// Exchange sort of 1 … N by counter, descending; equal counters keep their places.
std::vector<int> rankDescending(const std::vector<int>& counters, int totalNumbers)
{
    std::vector<int> ranking(static_cast<std::size_t>(totalNumbers));
    std::iota(ranking.begin(), ranking.end(), 1);
    const auto counter = [&](int n) { return counters[static_cast<std::size_t>(n)]; };
    for (std::size_t a = 0; a + 1 < ranking.size(); ++a)
        for (std::size_t b = a + 1; b < ranking.size(); ++b)
            if (counter(ranking[a]) < counter(ranking[b]))
                std::swap(ranking[a], ranking[b]);
    return ranking;
}

std::string entryText(int number, int counter)
{
    return std::to_string(number) + ":" + std::to_string(counter) + "次";
}

} // namespace

IntimateNumbers::IntimateNumbers(std::span<const Draw> draws, int totalNumbers, int pickCount)
    : draws_(draws), totalNumbers_(totalNumbers), pickCount_(pickCount),
      occurrences_(static_cast<std::size_t>(totalNumbers) + 1)
{
    // occurrences_[x] lists, in ascending order, each draw that holds x, once even when x repeats
    // within that draw.
    for (std::size_t j = 0; j < draws.size(); ++j)
        for (int p = 0; p < pickCount; ++p) {
            const int x = draws[j].numbers[static_cast<std::size_t>(p)];
            if (x < 1 || x > totalNumbers)
                continue;
            std::vector<int>& list = occurrences_[static_cast<std::size_t>(x)];
            if (list.empty() || list.back() != static_cast<int>(j))
                list.push_back(static_cast<int>(j));
        }
    // Running counts, so a row reads its counters instead of walking back through the history.
    const auto entries = static_cast<std::size_t>(totalNumbers) + 1;
    const std::size_t plane = entries * entries;
    // Plane t counts pairs (x in draw j, y in draw j + 1) for every j < t, laid out as x × (N + 1)
    // + y; with N = 33 each plane holds 1156 ints, and there are count + 1 planes.
    follows_.assign((draws.size() + 1) * plane, 0);
    for (std::size_t j = 0; j < draws.size(); ++j) {
        std::copy_n(follows_.begin() + static_cast<std::ptrdiff_t>(j * plane), plane,
                    follows_.begin() + static_cast<std::ptrdiff_t>((j + 1) * plane));
        // The last draw has no draw after it, so its plane is only the copy.
        if (j + 1 == draws.size())
            break;
        std::vector<bool> held(entries, false);
        // x counts once per draw, but each occurrence of y in the next draw adds one.
        for (int p = 0; p < pickCount; ++p) {
            const int x = draws[j].numbers[static_cast<std::size_t>(p)];
            if (x < 1 || x > totalNumbers || held[static_cast<std::size_t>(x)])
                continue;
            held[static_cast<std::size_t>(x)] = true;
            for (int q = 0; q < pickCount; ++q) {
                const int y = draws[j + 1].numbers[static_cast<std::size_t>(q)];
                if (y >= 1 && y <= totalNumbers)
                    ++follows_[(j + 1) * plane + static_cast<std::size_t>(x) * entries
                               + static_cast<std::size_t>(y)];
            }
        }
    }
}

std::optional<IntimatePick> IntimateNumbers::recommend(int target,
                                                       const IntimateSettings& settings) const
{
    if (target < 1 || target > static_cast<int>(draws_.size()))
        return std::nullopt;
    const auto entries = static_cast<std::size_t>(totalNumbers_) + 1;
    IntimatePick pick;
    pick.totalCounters.assign(entries, 0);
    // The reference is the newest draw before the target; target = count uses the last draw.
    const Draw& reference = draws_[static_cast<std::size_t>(target - 1)];
    for (int p = 0; p < pickCount_; ++p) {
        const int x = reference.numbers[static_cast<std::size_t>(p)];
        // A reference outside 1 … N stays in the table but gets all-zero counters.
        pick.references.push_back(x);
        std::vector<int> counters(entries, 0);
        if (x >= 1 && x <= totalNumbers_) {
            // The walk back from draw T-2 meets the occurrences of x latest first; the s-th one
            // ends it before it contributes, so the latest s - 1 (all for s = 0) count. They are
            // the occurrences from draw `from` on: the running counts at T-1 less those at `from`.
            const std::vector<int>& list = occurrences_[static_cast<std::size_t>(x)];
            const auto before =
                std::upper_bound(list.begin(), list.end(), target - 2) - list.begin();
            int from = 0;
            if (settings.stageCount > 0) {
                // Worked example: stageCount 3, x drawn at 5, 9 and 14, T = 20 gives before = 3,
                // counted = 2 and from = 9, so the followers of draws 9 and 14 count and draw 5
                // does not. stageCount 1 gives counted 0 and from = T − 1, an empty range.
                // stageCount 0 or less keeps from = 0 and every occurrence.
                const auto counted = std::min<std::ptrdiff_t>(before, settings.stageCount - 1);
                from = counted == 0 ? target - 1 : list[static_cast<std::size_t>(before - counted)];
            }
            for (int y = 1; y <= totalNumbers_; ++y)
                counters[static_cast<std::size_t>(y)] =
                    follows(target - 1, x, y) - follows(from, x, y);
        }
        for (std::size_t y = 1; y < entries; ++y)
            pick.totalCounters[y] += counters[y];
        pick.positionRankings.push_back(rankDescending(counters, totalNumbers_));
        pick.positionCounters.push_back(std::move(counters));
    }
    pick.totalRanking = rankDescending(pick.totalCounters, totalNumbers_);

    // Clamped to N so indexing the N-long rankings stays in range; a negative selectCount selects
    // nothing.
    const auto top = static_cast<std::size_t>(std::clamp(settings.selectCount, 0, totalNumbers_));
    std::vector<bool> chosen(entries, false);
    if (settings.overall) {
        for (std::size_t r = 0; r < top; ++r)
            chosen[static_cast<std::size_t>(pick.totalRanking[r])] = true;
    } else {
        // The per-reference tops are united, so a number ranked high for several references is
        // taken once; the pick can hold up to k × top numbers.
        for (const std::vector<int>& ranking : pick.positionRankings)
            for (std::size_t r = 0; r < top; ++r)
                chosen[static_cast<std::size_t>(ranking[r])] = true;
    }
    for (int n = 1; n <= totalNumbers_; ++n)
        if (chosen[static_cast<std::size_t>(n)])
            pick.numbers.push_back(n);
    return pick;
}

std::string intimateTotalText(const IntimatePick& pick)
{
    std::string text = "各亲密数字总次数";
    // Numbers appear in total-ranking order, each as "n:c次" followed by a space, the last one
    // included.
    for (const int n : pick.totalRanking)
        text += entryText(n, pick.totalCounters[static_cast<std::size_t>(n)]) + " ";
    return text;
}

std::vector<std::vector<std::string>> intimatePositionTable(const IntimatePick& pick)
{
    const std::size_t positions = pick.references.size();
    const std::size_t ranks = pick.totalRanking.size();
    // One header row plus one row per rank; one label column plus one column per reference.
    std::vector<std::vector<std::string>> table(ranks + 1, std::vector<std::string>(positions + 1));
    table[0][0] = "参照号码";
    for (std::size_t p = 0; p < positions; ++p)
        table[0][p + 1] = std::to_string(pick.references[p]);
    for (std::size_t r = 1; r <= ranks; ++r) {
        table[r][0] = "排名" + std::to_string(r);
        for (std::size_t p = 0; p < positions; ++p) {
            // Row r shows each reference's r-th ranked number with that reference's count for it.
            const int n = pick.positionRankings[p][r - 1];
            table[r][p + 1] = entryText(n, pick.positionCounters[p][static_cast<std::size_t>(n)]);
        }
    }
    return table;
}

RowRecommendation intimateRows(std::span<const Draw> draws, int totalNumbers, int pickCount,
                               const IntimateSettings& settings)
{
    const auto method = std::make_shared<const IntimateNumbers>(draws, totalNumbers, pickCount);
    return [method, settings](int row) -> std::optional<std::vector<int>> {
        // recommend gives nothing outside 1 … count, so row 0, which has no draw before it, gets
        // no pick.
        if (const std::optional<IntimatePick> pick = method->recommend(row, settings))
            return pick->numbers;
        return std::nullopt;
    };
}

Backtest intimateBacktest(std::span<const Draw> draws, int totalNumbers, int pickCount,
                          const IntimateSettings& settings)
{
    // Row 1 is the first evaluated, since it is the first row with a draw to take references from.
    return runBacktest(RecommendMethod::IntimateNumbers, draws, totalNumbers, pickCount, 1,
                       intimateRows(draws, totalNumbers, pickCount, settings));
}

} // namespace pickora
