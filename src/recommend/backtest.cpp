/*
 * Builds the number texts and the back-test that the recommendation windows share. runBacktest
 * walks the draws in history order and asks the caller's RowRecommendation for each row index. For
 * each row it writes the texts, counts hits, tallies the distribution and the chance comparison
 * for evaluated rows, and tracks the largest and smallest hits from summaryFrom on. Everything
 * that differs between methods comes from kTraits.
 */
#include "recommend/backtest.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace pickora {

namespace {

// Indexed by RecommendMethod's underlying value, so the order must match the enum. The booleans
// are unevaluatedHitsZero, hasDistribution and shortSummary, in that order.
constexpr std::array<MethodTraits, 4> kTraits = {{
    {"最优间隔回补选号", "历史中奖汇总：", NumberFormat::TwoDigits, true, true, false},
    {"最优亲密数字选号", "统计结果：", NumberFormat::Plain, false, true, false},
    {"最优开奖干支选号", "历史统计：", NumberFormat::Plain, false, false, false},
    {"最优四步综合选号", "历史中奖汇总：", NumberFormat::TwoDigits, false, false, true},
}};

void appendNumber(std::string& text, int n, NumberFormat format)
{
    // Within 0…99, TwoDigits writes 7 as "07" and Plain writes it as "7", while 42 is "42" in
    // both. Values outside that range go through snprintf with the matching format.
    if (n >= 0 && n < 100) {
        // The common case, written by hand: a back-test writes tens of thousands of them.
        if (n >= 10 || format == NumberFormat::TwoDigits)
            text += static_cast<char>('0' + n / 10);
        text += static_cast<char>('0' + n % 10);
        return;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format == NumberFormat::TwoDigits ? "%.2d" : "%d", n);
    text += buffer;
}

} // namespace

const MethodTraits& methodTraits(RecommendMethod method)
{
    // at() throws std::out_of_range for a value beyond the four table entries.
    return kTraits.at(static_cast<std::size_t>(method));
}

std::string listText(std::span<const int> numbers, NumberFormat format)
{
    std::string text;
    // A number usually takes two characters plus its blank.
    text.reserve(numbers.size() * 3);
    for (const int n : numbers) {
        appendNumber(text, n, format);
        text += ' ';
    }
    return text;
}

std::string drawnText(const Draw& draw, int pickCount)
{
    // Reads the first pickCount columns of the draw, so pickCount must not exceed draw.numbers'
    // size.
    return listText(std::span<const int>(draw.numbers.data(), static_cast<std::size_t>(pickCount)),
                    NumberFormat::TwoDigits);
}

int hitCount(const Draw& draw, int pickCount, std::span<const int> numbers)
{
    int hits = 0;
    // Counts each drawn number at most once, so a number repeated in the bet does not raise the
    // count.
    for (int p = 0; p < pickCount; ++p)
        if (std::find(numbers.begin(), numbers.end(), draw.numbers[static_cast<std::size_t>(p)])
            != numbers.end())
            ++hits;
    return hits;
}

Backtest runBacktest(RecommendMethod method, std::span<const Draw> draws, int totalNumbers,
                     int pickCount, int summaryFrom, const RowRecommendation& recommend)
{
    const MethodTraits& traits = methodTraits(method);
    Backtest result;
    result.rows.reserve(draws.size());
    if (traits.hasDistribution)
        result.distribution.assign(static_cast<std::size_t>(pickCount) + 1, 0);
    BacktestSummary& summary = result.summary;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const Draw& draw = draws[i];
        BacktestRow row;
        row.issue = std::to_string(draw.issue);
        row.drawn = drawnText(draw, pickCount);
        // An empty optional leaves bet and hits empty unless the traits ask for a "0" hit text;
        // hitCount then stays 0.
        if (const std::optional<std::vector<int>> bet = recommend(static_cast<int>(i))) {
            row.evaluated = true;
            row.bet = listText(*bet, traits.format);
            row.betSize = static_cast<int>(bet->size());
            row.hitCount = hitCount(draw, pickCount, *bet);
            row.hits = std::to_string(row.hitCount);
            if (traits.hasDistribution)
                ++result.distribution[static_cast<std::size_t>(row.hitCount)];
            summary.chance.addPick(row.betSize, row.hitCount, totalNumbers, pickCount);
        } else if (traits.unevaluatedHitsZero) {
            row.hits = "0";
        }
        // Rows count in the summary by having hit text. An unevaluated row shown as "0" therefore
        // counts with hitCount 0 and can pull smallest down to 0.
        if (static_cast<int>(i) >= summaryFrom && !row.hits.empty()) {
            // The first counted row seeds both extremes, so the initial zeros cannot win over real
            // values.
            if (summary.rowsInRange == 0) {
                summary.largest = row.hitCount;
                summary.smallest = row.hitCount;
            }
            summary.largest = std::max(summary.largest, row.hitCount);
            summary.smallest = std::min(summary.smallest, row.hitCount);
            ++summary.rowsInRange;
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

std::string summaryText(RecommendMethod method, const BacktestSummary& summary)
{
    if (summary.rowsInRange == 0)
        return "统计范围内没有可统计的开奖期号，无法给出最大和最小中奖个数";
    const std::string largest = std::to_string(summary.largest);
    const std::string smallest = std::to_string(summary.smallest);
    if (methodTraits(method).shortSummary)
        return "最大中奖个数：" + largest + " 最小中奖个数：" + smallest;
    return "最大中奖号码数为" + largest + "个，最小中奖号码数为" + smallest + "个";
}

std::string outputText(std::string_view periodText, std::span<const int> numbers,
                       NumberFormat format)
{
    return std::string(periodText) + "期推荐投注号码：" + listText(numbers, format);
}

std::int64_t targetIssue(std::span<const Draw> draws, int target)
{
    if (target >= 0 && static_cast<std::size_t>(target) < draws.size())
        return draws[static_cast<std::size_t>(target)].issue;
    // With no draws the next period is issue 1; otherwise it is one past the newest, so a newest
    // issue of 1050 gives 1051.
    return draws.empty() ? 1 : static_cast<std::int64_t>(draws.back().issue) + 1;
}

} // namespace pickora
