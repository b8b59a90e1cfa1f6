/*
 * Per-period chance moments build up in a ChanceTally, which then becomes a verdict and a line of
 * text. Callers add one addPick or addEvent per evaluated period. z, chanceVerdict and chanceText
 * only read the sums, so they reflect whatever periods have been added so far.
 */
#include "recommend/chance_baseline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pickora {

// With 6 of 33 numbers picked against 6 drawn, the mean is 6 × 6 ÷ 33 ≈ 1.09; a field of 0 or less
// gives 0 rather than dividing by it.
double hypergeometricMean(int size, int totalNumbers, int pickCount)
{
    if (totalNumbers <= 0)
        return 0;
    return static_cast<double>(size) * pickCount / totalNumbers;
}

// Example: 5 of 10 picked with 3 drawn gives 5 × 3 × 7 × 5 ÷ (100 × 9) ≈ 0.583; fields of 0 or 1
// return 0, which keeps n − 1 = 0 out of the denominator.
double hypergeometricVariance(int size, int totalNumbers, int pickCount)
{
    if (totalNumbers <= 1)
        return 0;
    const double n = totalNumbers;
    return static_cast<double>(size) * pickCount * (n - pickCount) * (n - size) / (n * n * (n - 1));
}

void ChanceTally::addPick(int size, int hits, int totalNumbers, int pickCount)
{
    ++periods;
    observed += hits;
    expected += hypergeometricMean(size, totalNumbers, pickCount);
    variance += hypergeometricVariance(size, totalNumbers, pickCount);
}

void ChanceTally::addEvent(double p, bool happened)
{
    ++periods;
    observed += happened ? 1 : 0;
    expected += p;
    // A yes/no event is one Bernoulli trial: p = 0.2 adds 0.2 to expected and 0.16 to variance.
    variance += p * (1 - p);
}

double ChanceTally::z() const
{
    // Sums of many small terms leave rounding dust where the true variance is 0 (every pick the
    // whole field, every filter keeping all bets).
    if (variance <= 1e-9)
        return 0;
    // Example: 40 hits against 30 expected with variance 25 gives (40 − 30) ÷ 5 = 2, exactly the
    // Better threshold.
    return (static_cast<double>(observed) - expected) / std::sqrt(variance);
}

ChanceVerdict chanceVerdict(const ChanceTally& tally)
{
    if (tally.periods < kMinimumChancePeriods)
        return ChanceVerdict::TooFewPeriods;
    const double z = tally.z();
    if (z >= 2)
        return ChanceVerdict::Better;
    if (z <= -2)
        return ChanceVerdict::Worse;
    return ChanceVerdict::Even;
}

std::string verdictText(ChanceVerdict verdict)
{
    // Even, and any value not listed, falls out of the switch to the even text below.
    switch (verdict) {
    case ChanceVerdict::TooFewPeriods:
        return "统计期数太少（不足30期），无法判断";
    case ChanceVerdict::Better:
        return "好于随机";
    case ChanceVerdict::Worse:
        return "不如随机";
    case ChanceVerdict::Even:
        break;
    }
    return "与随机相当";
}

std::string fixedText(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

int decimalsToTellApart(double a, double b, int least)
{
    int decimals = least;
    // For 1.094 and 1.087 with least = 2 both print as 1.09, so 3 decimals are returned; values
    // that still match at 8 decimals stop at 8.
    while (decimals < 8 && fixedText(a, decimals) == fixedText(b, decimals))
        ++decimals;
    return decimals;
}

std::string chanceText(const ChanceTally& tally)
{
    if (tally.periods <= 0)
        return {};
    const double periods = tally.periods;
    const double average = static_cast<double>(tally.observed) / periods;
    const double chance = tally.expected / periods;
    // The sum's standard deviation divided by the period count is that of the per-period average.
    const double spread = std::sqrt(std::max(tally.variance, 0.0)) / periods;
    const ChanceVerdict verdict = chanceVerdict(tally);
    const bool differ = verdict == ChanceVerdict::Better || verdict == ChanceVerdict::Worse;
    const int decimals = differ ? decimalsToTellApart(average, chance, 2) : 2;
    return "统计" + std::to_string(tally.periods) + "期：本方法平均每期中奖"
           + fixedText(average, decimals) + "个，随机选同样个数的号码平均每期中奖"
           + fixedText(chance, decimals) + "个（随机波动约±" + fixedText(spread, decimals) + "），"
           + verdictText(verdict);
}

} // namespace pickora
