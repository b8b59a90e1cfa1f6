#pragma once
// The back-test bench: the four recommenders, the total filter and random picks over the same
// recent periods, each period evaluated with only the draws before it, set against chance and
// priced. The bench works on its own copy of the draws, one period at a time, so a window can
// show progress and stop between periods.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "filter/total_filter.h"
#include "recommend/backtest.h"
#include "recommend/chance_baseline.h"
#include "recommend/four_step.h"
#include "recommend/interval_rebound.h"
#include "recommend/intimate_numbers.h"
#include "store/draw_types.h"

namespace pickora {

// Prizes of a 2-yuan bet.
struct BenchPrizes {
    std::int64_t direct = 1170; // "前三直选": the k numbers in drawn order
    std::int64_t group = 195;   // "前三组选": the k numbers in any order
};
inline constexpr std::int64_t kBetPrice = 2;
// Random rows for pick sizes 1 … this.
inline constexpr int kRandomPickSizes = 5;

struct BenchInput {
    std::vector<Draw> draws;        // oldest first
    std::vector<std::string> dates; // one per draw ("yyyy-mm-dd"), for the stems and branches
    int totalNumbers = 11;
    int pickCount = 3;
    int firstPeriod = 0; // the range: draws firstPeriod … last
    IntervalReboundSettings interval;
    IntimateSettings intimate;
    bool stemsAdditional = false;
    FourStepSettings fourStep;
    // The total filter's runs (a bet is kept when it passes every one); no row without them.
    std::vector<FilterConditions> filterRuns;
    BenchPrizes prizes;
};

struct BenchRow {
    enum class Kind { Picks, Filter, Random };
    Kind kind = Kind::Picks;
    std::string name;     // "最优间隔回补选号", "总体过滤", "随机选号"
    std::string settings; // "间隔期数5，选号个数6", "选3个" …
    int periods = 0;      // the periods of the range the row evaluated
    int skipped = 0;      // the periods it could not evaluate
    // Picks: numbers picked, summed over the periods; filter: bets kept, summed.
    std::int64_t sizeTotal = 0;
    // Picks: hits against chance's hypergeometric law; filter: drawn bets kept against
    // kept ÷ all bets. Random rows hold only chance's side.
    ChanceTally chance;
    // Periods with h = 0 … k hits (random rows: their expectation).
    std::vector<double> hitPeriods;
    double allHitChance = 0; // random's chance of all k hits, summed over the same periods
    std::int64_t stake = 0;  // yuan
    double prize = 0;        // yuan; random rows: the expectation
    // The running sum of (hits − expected) after each period of the range (filter: drawn bets
    // kept − expected), unchanged over a period the row did not evaluate.
    std::vector<double> drift;

    // The average hits (filter: the share of drawn bets kept); random rows: chance's.
    double observedTotal() const;
    ChanceVerdict verdict() const;
    // Periods with all k drawn numbers among the picks (random rows: the expectation).
    double allHitPeriods() const { return hitPeriods.empty() ? 0 : hitPeriods.back(); }
};

class BacktestBench {
public:
    explicit BacktestBench(BenchInput input);
    BacktestBench(const BacktestBench&) = delete;
    BacktestBench& operator=(const BacktestBench&) = delete;

    int periodCount() const { return periodCount_; }
    int periodsDone() const { return done_; }
    // Evaluates the next period for every row; false once every period is done.
    bool step();
    void run()
    {
        while (step()) {
        }
    }

    const std::vector<BenchRow>& rows() const { return rows_; }
    const BenchInput& input() const { return input_; }

private:
    // Each adds one period to the row and gives what it adds to the row's drift.
    double addPicks(BenchRow& row, const std::optional<std::vector<int>>& pick, int period);
    double addFilter(BenchRow& row, int period);
    void addRandom(BenchRow& row, int size);
    bool keptByFilter(const CandidateEntry& bet, const FilterContext& context) const;

    BenchInput input_;
    int periodCount_ = 0;
    int done_ = 0;
    std::vector<RowRecommendation> recommenders_;
    std::vector<BenchRow> rows_;
    std::vector<CandidateEntry> bets_; // every ordered bet
    bool filterReadsNewestDraw_ = false;
    int lastKept_ = -1; // the kept count when the filter does not read the newest draw
};

// The settings texts of the four recommenders.
std::string intervalSettingsText(const IntervalReboundSettings& s);
std::string intimateSettingsText(const IntimateSettings& s);
std::string stemsSettingsText(bool additional);
std::string fourStepSettingsText(const FourStepSettings& s);

// The chance that a random pick of `size` of N numbers holds exactly h of the k drawn ones.
double hitChance(int h, int size, int totalNumbers, int pickCount);

} // namespace pickora
