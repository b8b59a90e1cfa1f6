/*
 * Runs the back-test bench. The constructor clamps the range and builds one row per recommender,
 * an optional filter row and the random rows. step() then evaluates one period for every row in
 * that fixed order. Pick rows score hits against a random pick's mean, and the filter row scores
 * whether the drawn bet survives against the kept share of all bets. Random rows accumulate
 * expectations only. Each step appends one drift entry per row, so all drift vectors stay equal in
 * length.
 */
#include "recommend/backtest_bench.h"

#include <algorithm>
#include <span>

#include "recommend/stems_branches.h"
#include "recommend/wheel_design.h"
#include "store/combination_space.h"

namespace pickora {

// C(k,h)·C(N−k,size−h)/C(N,size). For example, N=11, k=3, size=5, h=3 gives 1·C(8,2)=28 over
// C(11,5)=462, about 0.061. It returns 0 when binomial gives no ways of drawing size numbers.
double hitChance(int h, int size, int totalNumbers, int pickCount)
{
    const auto all = static_cast<double>(binomial(totalNumbers, size));
    if (all == 0)
        return 0;
    return static_cast<double>(binomial(pickCount, h)
                               * binomial(totalNumbers - pickCount, size - h))
           / all;
}

std::string intervalSettingsText(const IntervalReboundSettings& s)
{
    return "间隔" + std::to_string(s.span) + "期，选" + std::to_string(s.picks) + "个";
}

std::string intimateSettingsText(const IntimateSettings& s)
{
    // A stageCount of 0 reads as every period.
    return std::string(s.overall ? "总体" : "各位") + std::to_string(s.selectCount) + "个，"
           + (s.stageCount == 0 ? std::string("全部期数")
                                : "阶段" + std::to_string(s.stageCount) + "次");
}

std::string stemsSettingsText(bool additional) { return additional ? "附加" : "标准"; }

std::string fourStepSettingsText(const FourStepSettings& s)
{
    return std::to_string(s.c1) + "、" + std::to_string(s.c2) + "、" + std::to_string(s.c3) + "、"
           + std::to_string(s.c4) + "期";
}

double BenchRow::observedTotal() const
{
    // Random rows never add to chance.observed, so their average is taken from the expectation
    // instead.
    return kind == Kind::Random ? chance.expected : static_cast<double>(chance.observed);
}

ChanceVerdict BenchRow::verdict() const
{
    if (kind != Kind::Random)
        return chanceVerdict(chance);
    // Random picks are chance itself.
    return chance.periods < kMinimumChancePeriods ? ChanceVerdict::TooFewPeriods
                                                  : ChanceVerdict::Even;
}

BacktestBench::BacktestBench(BenchInput input) : input_(std::move(input))
{
    const int count = static_cast<int>(input_.draws.size());
    // Clamping keeps periodCount_ between 0 and the draw count; firstPeriod 500 with 300 draws
    // gives zero periods, and step() returns false at once.
    input_.firstPeriod = std::clamp(input_.firstPeriod, 0, count);
    periodCount_ = count - input_.firstPeriod;
    const int n = input_.totalNumbers;
    const int k = input_.pickCount;
    const std::span<const Draw> draws = input_.draws;

    // The same picks the recommenders' own back-tests make, row for row.
    recommenders_ = {intervalReboundRows(draws, n, k, input_.interval),
                     intimateRows(draws, n, k, input_.intimate),
                     stemsBranchesRows(input_.dates, n, input_.stemsAdditional),
                     fourStepRows(draws, n, k, input_.fourStep)};
    // Same order as recommenders_, so settings[m] and rows_[m] both belong to RecommendMethod m.
    const std::string settings[] = {
        intervalSettingsText(input_.interval), intimateSettingsText(input_.intimate),
        stemsSettingsText(input_.stemsAdditional), fourStepSettingsText(input_.fourStep)};
    const auto newRow = [&](BenchRow::Kind kind, std::string name, std::string settingsText) {
        BenchRow row;
        row.kind = kind;
        row.name = std::move(name);
        row.settings = std::move(settingsText);
        // Filter rows get no hit histogram, so allHitPeriods reads 0 for them.
        if (kind != BenchRow::Kind::Filter)
            row.hitPeriods.assign(static_cast<std::size_t>(k) + 1, 0.0);
        row.drift.reserve(static_cast<std::size_t>(periodCount_));
        rows_.push_back(std::move(row));
    };
    // The pick rows must come first: step() indexes recommenders_ by row position.
    for (std::size_t m = 0; m < recommenders_.size(); ++m)
        newRow(BenchRow::Kind::Picks,
               std::string(methodTraits(static_cast<RecommendMethod>(m)).caption), settings[m]);
    if (!input_.filterRuns.empty()) {
        newRow(BenchRow::Kind::Filter, "总体过滤",
               std::to_string(input_.filterRuns.size()) + "次过滤的条件");
        // The filter row counts how many of these bets each period keeps.
        bets_ = buildCombinationSpace(n).entries;
        // Only Skew conditions count as reading the newest draw. Without one, the kept count is
        // computed once and reused for every period.
        for (const FilterConditions& run : input_.filterRuns)
            for (const FilterConditions::Range& r : run.indicators)
                filterReadsNewestDraw_ = filterReadsNewestDraw_ || r.kind == IndicatorKind::Skew;
    }
    for (int s = 1; s <= kRandomPickSizes; ++s)
        newRow(BenchRow::Kind::Random, "随机选号", "选" + std::to_string(s) + "个");
}

bool BacktestBench::step()
{
    // Once all periods are done, a further call does nothing and returns false.
    if (done_ >= periodCount_)
        return false;
    const int period = input_.firstPeriod + done_;
    int size = 0;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        BenchRow& row = rows_[r];
        double drift = 0;
        switch (row.kind) {
        case BenchRow::Kind::Picks:
            drift = addPicks(row, recommenders_[r](period), period);
            break;
        case BenchRow::Kind::Filter:
            drift = addFilter(row, period);
            break;
        // size counts only random rows, starting at 1, so the s-th random row, created for "选s个",
        // evaluates picks of s numbers.
        case BenchRow::Kind::Random:
            addRandom(row, ++size);
            break;
        }
        // Each row gains one entry per period, repeating the previous sum when it adds 0, as on a
        // skipped period or for any random row.
        row.drift.push_back((row.drift.empty() ? 0.0 : row.drift.back()) + drift);
    }
    ++done_;
    // False after the last period, which ends run()'s loop.
    return done_ < periodCount_;
}

double BacktestBench::addPicks(BenchRow& row, const std::optional<std::vector<int>>& pick,
                               int period)
{
    // A period the recommender does not evaluate only counts as skipped and leaves the drift
    // unchanged.
    if (!pick) {
        ++row.skipped;
        return 0;
    }
    const int n = input_.totalNumbers;
    const int k = input_.pickCount;
    const int size = static_cast<int>(pick->size());
    const int hits = hitCount(input_.draws[static_cast<std::size_t>(period)], k, *pick);
    row.chance.addPick(size, hits, n, k);
    ++row.periods;
    row.sizeTotal += size;
    // hits is at most k, within the k + 1 slots.
    row.hitPeriods[static_cast<std::size_t>(hits)] += 1;
    // Adds what a random pick of the same size would score on all k hits; this is the comparison
    // for allHitPeriods.
    row.allHitChance += hitChance(k, size, n, k);
    // A pick is bought as every k-number group within it: size 5 with k 3 is C(5,3)=10 bets, or 20
    // yuan. The group prize is added once per period when all k drawn numbers are in the pick.
    row.stake += kBetPrice * static_cast<std::int64_t>(binomial(size, k));
    if (hits == k)
        row.prize += static_cast<double>(input_.prizes.group);
    // The period's drift is the actual hits minus the mean hits of a random pick of that size.
    return hits - hypergeometricMean(size, n, k);
}

bool BacktestBench::keptByFilter(const CandidateEntry& bet, const FilterContext& context) const
{
    // A bet is kept only if every run passes it.
    return std::all_of(
        input_.filterRuns.begin(), input_.filterRuns.end(),
        [&](const FilterConditions& run) { return passesFilter(bet, run, context); });
}

double BacktestBench::addFilter(BenchRow& row, int period)
{
    // The conditions that read the newest draw read the draw before the period, so the oldest
    // draw cannot be a period of the filter.
    if (period < 1) {
        ++row.skipped;
        return 0;
    }
    const int k = input_.pickCount;
    FilterContext context;
    context.totalNumbers = input_.totalNumbers;
    context.pickCount = k;
    const Draw& previous = input_.draws[static_cast<std::size_t>(period) - 1];
    // The previous period's first k numbers become the newest draw, so the filter sees only draws
    // before the period.
    context.newestDraw.assign(previous.numbers.begin(), previous.numbers.begin() + k);
    // lastKept_ starts at -1, so the full count runs on the first evaluated period. After that it
    // reruns only when a Skew condition makes it depend on the draw.
    if (filterReadsNewestDraw_ || lastKept_ < 0)
        lastKept_ = static_cast<int>(
            std::count_if(bets_.begin(), bets_.end(),
                          [&](const CandidateEntry& bet) { return keptByFilter(bet, context); }));
    const int kept = lastKept_;

    CandidateEntry drawn;
    const Draw& draw = input_.draws[static_cast<std::size_t>(period)];
    // At most the first three drawn numbers, in drawn order, form the bet that is tested against
    // the filter.
    std::copy_n(draw.numbers.begin(), std::min<std::size_t>(3, static_cast<std::size_t>(k)),
                drawn.numbers.begin());
    const bool drawnKept = keptByFilter(drawn, context);
    // p is the share of all bets kept: 99 kept of 990 gives 0.1, the chance that a random bet
    // survives.
    const double p =
        bets_.empty() ? 0 : static_cast<double>(kept) / static_cast<double>(bets_.size());
    row.chance.addEvent(p, drawnKept);
    ++row.periods;
    row.sizeTotal += kept;
    // Buying every kept bet costs kBetPrice each, and the direct prize is paid when the drawn bet
    // is among them.
    row.stake += kBetPrice * kept;
    if (drawnKept)
        row.prize += static_cast<double>(input_.prizes.direct);
    // The drift is 1 − p when the drawn bet survives and −p when it does not.
    return (drawnKept ? 1.0 : 0.0) - p;
}

void BacktestBench::addRandom(BenchRow& row, int size)
{
    const int n = input_.totalNumbers;
    const int k = input_.pickCount;
    ++row.periods;
    // Random rows set chance.periods themselves, since they do not go through addPick or addEvent.
    row.chance.periods = row.periods;
    row.chance.expected += hypergeometricMean(size, n, k);
    row.chance.variance += hypergeometricVariance(size, n, k);
    row.sizeTotal += size;
    for (int h = 0; h <= k; ++h)
        row.hitPeriods[static_cast<std::size_t>(h)] += hitChance(h, size, n, k);
    const double all = hitChance(k, size, n, k);
    row.allHitChance += all;
    row.stake += kBetPrice * static_cast<std::int64_t>(binomial(size, k));
    // The expected prize: the group prize times the chance of all k hits.
    row.prize += static_cast<double>(input_.prizes.group) * all;
}

} // namespace pickora
