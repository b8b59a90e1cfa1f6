/*
 * Computes the eight indicators for one combination, some against a reference draw, together with
 * the theoretical bounds, mean and total that the views compare them with. Numbers are taken to
 * lie in 1..totalNumbers. computeIndicator is one switch over the kind. The theory functions are
 * closed formulas in n and k, except where they fall back to the history's average.
 */
#include "analysis/indicators.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace pickora {

std::string_view shortLabel(IndicatorKind kind)
{
    // Both label arrays must follow IndicatorKind's order, since they are indexed by the enum
    // value.
    static constexpr std::string_view labels[] = {"大数", "奇数", "和值", "跨度",
                                                  "散度", "偏度", "AC值", "重码"};
    return labels[static_cast<int>(kind)];
}

std::string_view valueName(IndicatorKind kind)
{
    static constexpr std::string_view names[] = {"大数个数", "奇数个数", "和值", "跨度",
                                                 "散度",     "偏度",     "AC值", "重码个数"};
    return names[static_cast<int>(kind)];
}

namespace {

int nearestDistance(int value, std::span<const int> numbers)
{
    // With no numbers the result stays 1 << 30; the callers check for an empty span before using
    // this.
    int best = 1 << 30;
    for (const int n : numbers)
        best = std::min(best, std::abs(value - n));
    return best;
}

} // namespace

int computeIndicator(IndicatorKind kind, std::span<const int> c, std::span<const int> reference,
                     BigRule rule, int totalNumbers)
{
    switch (kind) {
    case IndicatorKind::Big: {
        // With 33 numbers half is 16: AboveHalf counts 17..33, while the other rule also counts
        // 16.
        const int half = totalNumbers / 2;
        int count = 0;
        for (const int x : c)
            count += rule == BigRule::AboveHalf ? x > half : x >= half;
        return count;
    }
    case IndicatorKind::Odd: {
        int count = 0;
        for (const int x : c)
            count += x % 2 == 1;
        return count;
    }
    case IndicatorKind::Sum: {
        int sum = 0;
        for (const int x : c)
            sum += x;
        return sum;
    }
    case IndicatorKind::Span: {
        const auto [lo, hi] = std::minmax_element(c.begin(), c.end());
        // On an empty c the iterators are never dereferenced.
        return c.empty() ? 0 : *hi - *lo;
    }
    case IndicatorKind::Scatter: {
        // The widest stretch of 1..N left uncovered: the farthest any number is from C.
        if (c.empty())
            return 0;
        int widest = 0;
        // Example: n 10 and C {3, 8}. Both 1 and 5 are 2 from 3, and both 6 and 10 are 2 from 8,
        // so the scatter is 2.
        for (int v = 1; v <= totalNumbers; ++v)
            widest = std::max(widest, nearestDistance(v, c));
        return widest;
    }
    case IndicatorKind::Skew: {
        if (reference.empty())
            return 0;
        int farthest = 0;
        // Example: c {1, 5} against reference {4} gives the distances 3 and 1, so the skew is 3.
        for (const int x : c)
            farthest = std::max(farthest, nearestDistance(x, reference));
        return farthest;
    }
    case IndicatorKind::AC: {
        // Differences lie in 1..N-1; a bit per difference counts the distinct ones.
        std::uint64_t seen = 0;
        // Example: {1, 2, 4} has the differences 1, 3 and 2, so the count is 3.
        for (std::size_t i = 0; i < c.size(); ++i)
            for (std::size_t j = i + 1; j < c.size(); ++j)
                seen |= std::uint64_t{1} << (std::abs(c[i] - c[j]) & 63);
        return __builtin_popcountll(seen);
    }
    case IndicatorKind::Repeat: {
        int count = 0;
        // Counts each number of c that also appears in the reference; an empty reference gives 0.
        for (const int x : c)
            count += std::find(reference.begin(), reference.end(), x) != reference.end();
        return count;
    }
    }
    return 0;
}

TheoreticalBounds theoreticalBounds(IndicatorKind kind, int n, int k)
{
    TheoreticalBounds b;
    switch (kind) {
    case IndicatorKind::Big:
    case IndicatorKind::Odd:
    case IndicatorKind::Repeat:
        b.minimum = 0;
        b.maximum = k;
        break;
    case IndicatorKind::Sum:
        // With n 33 and k 6 the bounds are 21 and 183. This case returns early because its shown
        // maximum is worked out in float.
        b.minimum = k * (k + 1) / 2;
        b.maximum = (2 * n - k + 1) * k / 2;
        b.minimumShown = static_cast<float>(b.minimum);
        b.maximumShown = static_cast<float>((2 * n - k + 1) * k) / 2.0f;
        return b;
    case IndicatorKind::Span:
        b.minimum = k - 1;
        b.maximum = n - 1;
        break;
    case IndicatorKind::Scatter: {
        // With n 33 and k 6, f is 6 and the minimum is 3; an odd f such as 7 gives 4. A k of 1
        // uses f = n - 1.
        const int f = k > 1 ? (n - 1) / (k - 1) : n - 1;
        b.minimum = f % 2 == 0 ? f / 2 : (f + 1) / 2;
        b.maximum = n - k;
        break;
    }
    case IndicatorKind::Skew:
        b.minimum = 0;
        b.maximum = n - k;
        break;
    case IndicatorKind::AC:
        b.minimum = k - 1;
        // With k 6 the range is 5 to 15.
        b.maximum = k * (k - 1) / 2;
        break;
    }
    b.minimumShown = static_cast<float>(b.minimum);
    b.maximumShown = static_cast<float>(b.maximum);
    return b;
}

float theoreticalMean(IndicatorKind kind, int n, int k, float historyAverage)
{
    switch (kind) {
    case IndicatorKind::Big:
    case IndicatorKind::Odd:
        return static_cast<float>(k) / 2.0f;
    case IndicatorKind::Repeat:
        // k * k / n is worked in integers before the conversion: k 6 and n 33 give 36 / 33 = 1,
        // shown as 1.0.
        return static_cast<float>(k * k / n);
    default:
        return historyAverage;
    }
}

float theoreticalTotal(IndicatorKind kind, int n, int k, int window, float historyAverage)
{
    switch (kind) {
    case IndicatorKind::Big:
    case IndicatorKind::Odd:
        // Big or odd with k 6 and window 3 gives 9.0. Repeat with k 6, window 3 and n 33 gives 108
        // / 33 = 3, worked in integers.
        return static_cast<float>(k * window) / 2.0f;
    case IndicatorKind::Repeat:
        return static_cast<float>(k * window * k / n);
    default:
        return static_cast<float>(window) * historyAverage;
    }
}

} // namespace pickora
