#pragma once
// How a method's hits compare with chance. Random picks of s of the N numbers hit the k drawn
// numbers hypergeometrically; summing the means and variances over the evaluated periods gives
// the expected hits and their spread, and the method is called better or worse than chance only
// when its hits lie two standard deviations or more away. The same tally serves any yes/no event
// with a known chance per period (a filter keeping the drawn bet with chance kept ÷ all).

#include <cstdint>
#include <string>

namespace pickora {

// The hits of a random pick of `size` of `totalNumbers` numbers against `pickCount` drawn ones.
double hypergeometricMean(int size, int totalNumbers, int pickCount);
double hypergeometricVariance(int size, int totalNumbers, int pickCount);

// Fewer evaluated periods than this and the normal approximation is not trusted.
inline constexpr int kMinimumChancePeriods = 30;

struct ChanceTally {
    int periods = 0;
    std::int64_t observed = 0; // hits (or events) counted
    double expected = 0;       // what chance gives on average over the same periods
    double variance = 0;       // chance's variance of that sum

    // One period of a pick of `size` numbers that hit `hits` times.
    void addPick(int size, int hits, int totalNumbers, int pickCount);
    // One period of an event of chance p that happened or not.
    void addEvent(double p, bool happened);
    // (observed − expected) ÷ √variance; 0 when the variance is 0.
    double z() const;
};

enum class ChanceVerdict { TooFewPeriods, Better, Worse, Even };
// Better for z ≥ 2, worse for z ≤ −2, else even; even with no spread at all; too few under
// kMinimumChancePeriods periods.
ChanceVerdict chanceVerdict(const ChanceTally& tally);
// "好于随机", "不如随机", "与随机相当" or "统计期数太少（不足30期），无法判断".
std::string verdictText(ChanceVerdict verdict);

// The recommenders' line: "统计120期：本方法平均每期中奖1.09个，随机选同样个数的号码平均每期中奖
// 1.09个（随机波动约±0.07），与随机相当". The ± is one standard deviation of chance's average; the
// averages get as many decimals as it takes to differ when the verdict says they do. Empty when
// no period was evaluated.
std::string chanceText(const ChanceTally& tally);

// Two averages with the fewest decimals (at least `least`) that tells them apart, up to 8.
int decimalsToTellApart(double a, double b, int least);
// `value` with `decimals` decimals.
std::string fixedText(double value, int decimals);

} // namespace pickora
