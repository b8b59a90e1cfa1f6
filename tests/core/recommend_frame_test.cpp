#include <gtest/gtest.h>

#include <bit>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "recommend/backtest.h"

using namespace pickora;

namespace {

// Draws of k = 3 numbers with issues 101, 102, … (oldest first).
std::vector<Draw> drawsOf(std::initializer_list<std::array<int, 3>> rows)
{
    std::vector<Draw> draws;
    int issue = 101;
    for (const auto& r : rows)
        draws.push_back(Draw{issue++, {r[0], r[1], r[2], 0, 0}});
    return draws;
}

std::vector<std::string> column(const Backtest& b, std::string BacktestRow::*field)
{
    std::vector<std::string> texts;
    for (const BacktestRow& row : b.rows)
        texts.push_back(row.*field);
    return texts;
}

} // namespace

TEST(RecommendFrame, ListAndDrawTexts)
{
    const std::vector<int> numbers = {7, 1, 10};
    EXPECT_EQ(listText(numbers, NumberFormat::TwoDigits), "07 01 10 ");
    EXPECT_EQ(listText(numbers, NumberFormat::Plain), "7 1 10 ");
    EXPECT_EQ(listText({}, NumberFormat::Plain), "");
    const std::vector<int> wide = {0, 9, 99, 100};
    EXPECT_EQ(listText(wide, NumberFormat::TwoDigits), "00 09 99 100 ");
    EXPECT_EQ(listText(wide, NumberFormat::Plain), "0 9 99 100 ");
    const Draw draw{26120901, {11, 2, 5, 9, 1}};
    EXPECT_EQ(drawnText(draw, 3), "11 02 05 ");
    EXPECT_EQ(hitCount(draw, 3, numbers), 0);
    const std::vector<int> some = {2, 9, 11};
    // Only the first k numbers are the analysed draw: 9 is the fourth stored number.
    EXPECT_EQ(hitCount(draw, 3, some), 2);
    EXPECT_EQ(outputText("26120902", numbers, NumberFormat::TwoDigits),
              "26120902期推荐投注号码：07 01 10 ");
}

TEST(RecommendFrame, TargetIssueIsTheDrawOrTheNextOne)
{
    const std::vector<Draw> draws = drawsOf({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(targetIssue(draws, 0), 101);
    EXPECT_EQ(targetIssue(draws, 1), 102);
    EXPECT_EQ(targetIssue(draws, 2), 103);
}

TEST(RecommendFrame, RowsTextsHitsAndRanges)
{
    const std::vector<Draw> draws = drawsOf({{1, 2, 3}, {2, 4, 5}, {1, 6, 7}, {3, 8, 9}});
    // Row 0 is not evaluated, row 1 picks {2, 4} (2 hits), row 2 {9} (0), row 3 {3, 8, 9} (3).
    const std::vector<std::optional<std::vector<int>>> picks = {
        std::nullopt, std::vector<int>{2, 4}, std::vector<int>{9}, std::vector<int>{3, 8, 9}};
    const auto recommend = [&](int row) { return picks.at(static_cast<std::size_t>(row)); };

    struct Case {
        RecommendMethod method;
        int summaryFrom;
        std::vector<std::string> bets;
        std::vector<std::string> hits;
        int rowsInRange, largest, smallest;
        std::vector<int> distribution;
    };
    const Case cases[] = {
        // The interval rebound shows "0" on its first row and counts it in the summary.
        {RecommendMethod::IntervalRebound,
         0,
         {"", "02 04 ", "09 ", "03 08 09 "},
         {"0", "2", "0", "3"},
         4,
         3,
         0,
         {1, 0, 1, 1}},
        {RecommendMethod::IntimateNumbers,
         1,
         {"", "2 4 ", "9 ", "3 8 9 "},
         {"", "2", "0", "3"},
         3,
         3,
         0,
         {1, 0, 1, 1}},
        {RecommendMethod::StemsBranches,
         0,
         {"", "2 4 ", "9 ", "3 8 9 "},
         {"", "2", "0", "3"},
         3,
         3,
         0,
         {}},
        // A range that starts after the zero row.
        {RecommendMethod::FourStep,
         3,
         {"", "02 04 ", "09 ", "03 08 09 "},
         {"", "2", "0", "3"},
         1,
         3,
         3,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        const Backtest b = runBacktest(c.method, draws, 11, 3, c.summaryFrom, recommend);
        ASSERT_EQ(b.rows.size(), 4U);
        EXPECT_EQ(column(b, &BacktestRow::issue),
                  (std::vector<std::string>{"101", "102", "103", "104"}));
        EXPECT_EQ(column(b, &BacktestRow::drawn),
                  (std::vector<std::string>{"01 02 03 ", "02 04 05 ", "01 06 07 ", "03 08 09 "}));
        EXPECT_EQ(column(b, &BacktestRow::bet), c.bets);
        EXPECT_EQ(column(b, &BacktestRow::hits), c.hits);
        EXPECT_EQ(b.summary.rowsInRange, c.rowsInRange);
        EXPECT_EQ(b.summary.largest, c.largest);
        EXPECT_EQ(b.summary.smallest, c.smallest);
        EXPECT_EQ(b.distribution, c.distribution);
        // The chance comparison covers the evaluated rows only: 2 + 0 + 3 hits, sizes 2, 1, 3.
        EXPECT_EQ(b.summary.chance.periods, 3);
        EXPECT_EQ(b.summary.chance.observed, 5);
        EXPECT_DOUBLE_EQ(b.summary.chance.expected, 3.0 * (2 + 1 + 3) / 11);
        EXPECT_DOUBLE_EQ(b.summary.chance.variance, hypergeometricVariance(2, 11, 3)
                                                        + hypergeometricVariance(1, 11, 3)
                                                        + hypergeometricVariance(3, 11, 3));
    }
}

TEST(RecommendFrame, SummaryLines)
{
    BacktestSummary s;
    s.rowsInRange = 5;
    s.largest = 3;
    s.smallest = 0;
    for (const RecommendMethod m :
         {RecommendMethod::IntervalRebound, RecommendMethod::IntimateNumbers,
          RecommendMethod::StemsBranches})
        EXPECT_EQ(summaryText(m, s), "最大中奖号码数为3个，最小中奖号码数为0个");
    EXPECT_EQ(summaryText(RecommendMethod::FourStep, s), "最大中奖个数：3 最小中奖个数：0");

    // An empty range says so instead of showing a sentinel minimum.
    const BacktestSummary empty;
    for (const RecommendMethod m :
         {RecommendMethod::IntervalRebound, RecommendMethod::IntimateNumbers,
          RecommendMethod::StemsBranches, RecommendMethod::FourStep}) {
        const std::string text = summaryText(m, empty);
        EXPECT_EQ(text, "统计范围内没有可统计的开奖期号，无法给出最大和最小中奖个数");
        EXPECT_EQ(text.find("1000"), std::string::npos);
    }
}

TEST(ChanceBaseline, HypergeometricLawMatchesEveryPickCounted)
{
    // Every pick of s of the 11 numbers against the draw 1, 2, 3: the mean and the variance of
    // the hits over all C(11, s) picks.
    for (int s = 0; s <= 11; ++s) {
        double count = 0, sum = 0, squares = 0;
        for (unsigned mask = 0; mask < (1U << 11); ++mask) {
            if (std::popcount(mask) != s)
                continue;
            const int hits = std::popcount(mask & 0b111U);
            count += 1;
            sum += hits;
            squares += hits * hits;
        }
        const double mean = sum / count;
        EXPECT_NEAR(hypergeometricMean(s, 11, 3), mean, 1e-12) << s;
        EXPECT_NEAR(hypergeometricVariance(s, 11, 3), squares / count - mean * mean, 1e-12) << s;
    }
    // By hand for three numbers: 9/11 hits, variance 3·3·8·8 / (121·10).
    EXPECT_DOUBLE_EQ(hypergeometricMean(3, 11, 3), 9.0 / 11);
    EXPECT_DOUBLE_EQ(hypergeometricVariance(3, 11, 3), 576.0 / 1210);
}

TEST(ChanceBaseline, VerdictByTwoStandardDeviationsAfterThirtyPeriods)
{
    // Six numbers a period: 18/11 expected hits, variance 720/1210. Over 100 periods chance
    // gives 163.64 hits with a standard deviation of 7.71, so z = ±2 lies at 179.06 and 148.21.
    struct Case {
        int periods, size;
        std::int64_t hits;
        ChanceVerdict verdict;
    };
    const Case cases[] = {
        {100, 6, 180, ChanceVerdict::Better},      // z = 2.12
        {100, 6, 179, ChanceVerdict::Even},        // z = 1.99
        {100, 6, 149, ChanceVerdict::Even},        // z = -1.90
        {100, 6, 148, ChanceVerdict::Worse},       // z = -2.03
        {29, 6, 87, ChanceVerdict::TooFewPeriods}, // every number hit, but 29 periods only
        {30, 6, 90, ChanceVerdict::Better},        {30, 6, 0, ChanceVerdict::Worse},
        {110, 6, 180, ChanceVerdict::Even}, // equal averages
        {40, 11, 120, ChanceVerdict::Even}, // the whole field: no spread, no verdict
        {40, 0, 0, ChanceVerdict::Even},    // nothing picked: no spread either
    };
    for (const Case& c : cases) {
        ChanceTally tally;
        for (int p = 0; p < c.periods; ++p) {
            // Spread the hits over the periods; only their sum matters.
            const std::int64_t before = c.hits * p / c.periods;
            const std::int64_t after = c.hits * (p + 1) / c.periods;
            tally.addPick(c.size, static_cast<int>(after - before), 11, 3);
        }
        EXPECT_EQ(tally.observed, c.hits);
        EXPECT_EQ(chanceVerdict(tally), c.verdict)
            << c.periods << " periods, " << c.hits << " hits, z = " << tally.z();
    }
}

TEST(ChanceBaseline, LineSaysPeriodsSpreadAndVerdict)
{
    const auto tallyOf = [](int periods, int size, std::int64_t hits) {
        ChanceTally t;
        for (int p = 0; p < periods; ++p)
            t.addPick(size, 0, 11, 3);
        t.observed = hits;
        return t;
    };
    // 180 hits in 110 periods is exactly chance's 110 × 18/11; the spread is √(110 × 720/1210)
    // ÷ 110 = 0.0736.
    EXPECT_EQ(chanceText(tallyOf(110, 6, 180)),
              "统计110期：本方法平均每期中奖1.64个，随机选同样个数的号码平均每期中奖1.64个"
              "（随机波动约±0.07），与随机相当");
    EXPECT_EQ(chanceText(tallyOf(100, 6, 180)),
              "统计100期：本方法平均每期中奖1.80个，随机选同样个数的号码平均每期中奖1.64个"
              "（随机波动约±0.08），好于随机");
    EXPECT_EQ(chanceText(tallyOf(29, 6, 87)),
              "统计29期：本方法平均每期中奖3.00个，随机选同样个数的号码平均每期中奖1.64个"
              "（随机波动约±0.14），统计期数太少（不足30期），无法判断");
    EXPECT_EQ(chanceText(ChanceTally{}), "");

    // A verdict that the two-decimal averages could not show gets more decimals.
    ChanceTally close;
    close.periods = 30000;
    close.observed = 49200;    // 1.6400 a period
    close.expected = 49090.91; // 1.6364 a period
    close.variance = 1000;     // z = 3.45
    ASSERT_EQ(chanceVerdict(close), ChanceVerdict::Better);
    const std::string text = chanceText(close);
    EXPECT_NE(text.find("本方法平均每期中奖1.640个"), std::string::npos) << text;
    EXPECT_NE(text.find("平均每期中奖1.636个"), std::string::npos) << text;
    EXPECT_EQ(decimalsToTellApart(1.5, 1.5, 2), 8);
    EXPECT_EQ(decimalsToTellApart(1.5, 1.6, 2), 2);
}
