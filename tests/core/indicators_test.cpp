/*
 * Checks the per-draw formulas in computeIndicator, the theoretical bounds for a given N and k,
 * and the theoretical means and window totals behind the view summary. Each computeIndicator case
 * is run on a fixed example and again with its numbers reversed, so the result must not depend on
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "analysis/indicators.h"

using namespace pickora;

namespace {

// Wraps computeIndicator with an empty second list, the AboveHalf rule and N = 11, so most cases
// state only a kind and numbers.
int value(IndicatorKind kind, std::vector<int> c, std::vector<int> r = {},
          BigRule rule = BigRule::AboveHalf, int n = 11)
{
    return computeIndicator(kind, c, r, rule, n);
}

} // namespace

TEST(Indicators, DefinitionsOnExamples)
{
    struct Case {
        IndicatorKind kind;
        std::vector<int> c;
        std::vector<int> r;
        int expected;
    };
    // AC expectations equal the count of distinct pairwise differences: {1,2,4,8,11} has ten
    // differences and eight distinct ones. Skew expectations match the largest distance from a
    // number in c to its nearest number in r: for {1,5,11} against {2,5,8}, 11 is 3 from 8.
    const std::vector<Case> cases = {
        {IndicatorKind::Big, {3, 6, 11}, {}, 2},
        {IndicatorKind::Odd, {3, 6, 11}, {}, 2},
        {IndicatorKind::Sum, {3, 6, 11}, {}, 20},
        {IndicatorKind::Span, {6, 11, 3}, {}, 8},
        {IndicatorKind::Scatter, {1, 2, 3}, {}, 8},
        {IndicatorKind::Scatter, {1, 6, 11}, {}, 2},
        {IndicatorKind::Scatter, {2, 6, 10}, {}, 2},
        {IndicatorKind::AC, {1, 3, 5}, {}, 2},
        {IndicatorKind::AC, {1, 2, 4}, {}, 3},
        {IndicatorKind::AC, {1, 2, 4, 8, 11}, {}, 8},
        {IndicatorKind::Skew, {1, 5, 9}, {1, 5, 9}, 0},
        {IndicatorKind::Skew, {1, 5, 11}, {2, 5, 8}, 3},
        {IndicatorKind::Repeat, {1, 5, 11}, {11, 2, 1}, 2},
        {IndicatorKind::Repeat, {1, 5, 11}, {2, 3, 4}, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(static_cast<int>(t.kind));
        EXPECT_EQ(value(t.kind, t.c, t.r), t.expected);
        // Independent of the order of the numbers.
        std::vector<int> reversed(t.c.rbegin(), t.c.rend());
        EXPECT_EQ(value(t.kind, reversed, t.r), t.expected);
    }
}

TEST(Indicators, FiveIsBigOnlyFromHalf)
{
    // With N = 11, 5 counts as big only under FromHalf, and 6 and above count under both rules.
    EXPECT_EQ(value(IndicatorKind::Big, {5}, {}, BigRule::AboveHalf), 0);
    EXPECT_EQ(value(IndicatorKind::Big, {5}, {}, BigRule::FromHalf), 1);
    EXPECT_EQ(value(IndicatorKind::Big, {3, 4, 5}, {}, BigRule::AboveHalf), 0);
    EXPECT_EQ(value(IndicatorKind::Big, {3, 4, 5}, {}, BigRule::FromHalf), 1);
    EXPECT_EQ(value(IndicatorKind::Big, {6, 7, 11}, {}, BigRule::AboveHalf), 3);
}

TEST(Indicators, BoundsAreFormulas)
{
    struct Expected {
        IndicatorKind kind;
        int minimum, maximum;
    };
    for (const Expected& e :
         {Expected{IndicatorKind::Big, 0, 3}, Expected{IndicatorKind::Odd, 0, 3},
          Expected{IndicatorKind::Sum, 6, 30}, Expected{IndicatorKind::Span, 2, 10},
          Expected{IndicatorKind::Scatter, 3, 8}, Expected{IndicatorKind::Skew, 0, 8},
          Expected{IndicatorKind::AC, 2, 3}, Expected{IndicatorKind::Repeat, 0, 3}}) {
        // For N = 11 and k = 3, the Sum bounds are 1 + 2 + 3 = 6 and 9 + 10 + 11 = 30.
        const TheoreticalBounds b = theoreticalBounds(e.kind, 11, 3);
        EXPECT_EQ(b.minimum, e.minimum) << static_cast<int>(e.kind);
        EXPECT_EQ(b.maximum, e.maximum) << static_cast<int>(e.kind);
        EXPECT_FLOAT_EQ(b.maximumShown, static_cast<float>(e.maximum));
    }
    // Formulas even where no combination reaches them.
    EXPECT_EQ(theoreticalBounds(IndicatorKind::AC, 11, 5).maximum, 10);
    // (2N - k + 1) k is even for every N and k, so the shown Sum maximum is always whole.
    for (int n = 3; n <= 12; ++n)
        for (int k = 1; k <= std::min(n, 6); ++k)
            EXPECT_FLOAT_EQ(
                theoreticalBounds(IndicatorKind::Sum, n, k).maximumShown,
                static_cast<float>(theoreticalBounds(IndicatorKind::Sum, n, k).maximum));
}

TEST(Indicators, TheoreticalMeansAndTotals)
{
    // Big and Odd means are k / 2 = 1.5 whatever the last argument is, while Sum returns that
    // argument unchanged.
    EXPECT_FLOAT_EQ(theoreticalMean(IndicatorKind::Big, 11, 3, 9.f), 1.5f);
    EXPECT_FLOAT_EQ(theoreticalMean(IndicatorKind::Odd, 11, 3, 9.f), 1.5f);
    EXPECT_FLOAT_EQ(theoreticalMean(IndicatorKind::Repeat, 11, 3, 9.f), 0.0f); // 9 div 11
    EXPECT_FLOAT_EQ(theoreticalMean(IndicatorKind::Sum, 11, 3, 18.25f), 18.25f);
    // Totals scale the mean by the window, giving 3 × 1.5 = 4.5 for Big and 4 × 5.5 = 22 for Span.
    // The Repeat totals instead match a truncated window × k × k / N, so windows 2 and 1 give 18 /
    // 11 = 1 and 9 / 11 = 0.
    EXPECT_FLOAT_EQ(theoreticalTotal(IndicatorKind::Big, 11, 3, 3, 0), 4.5f);
    EXPECT_FLOAT_EQ(theoreticalTotal(IndicatorKind::Repeat, 11, 3, 3, 0), 2.0f); // 27 div 11
    EXPECT_FLOAT_EQ(theoreticalTotal(IndicatorKind::Repeat, 11, 3, 2, 0), 1.0f);
    EXPECT_FLOAT_EQ(theoreticalTotal(IndicatorKind::Repeat, 11, 3, 1, 0), 0.0f);
    EXPECT_FLOAT_EQ(theoreticalTotal(IndicatorKind::Span, 11, 3, 4, 5.5f), 22.0f);
    // This 4 is the value the view shows in the first draw's skew row.
    EXPECT_FLOAT_EQ(firstDrawSkew(11, 3), 4.0f);
}
