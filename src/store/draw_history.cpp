/*
 * Turns stored number-table rows into analysed draws and trend-grid text rows, and reports suspect
 * rows. buildDrawHistory parses each issue, takes pickCount numbers from the position's first
 * column, checks their range, and appends to draws, dates and rows at the same index. rebuildRows
 * replaces only the rows, from other draws. historyWarningText collects duplicate issues and
 * repeated numbers, and findingsText formats them into a capped message.
 */
#include "store/draw_history.h"

#include <charconv>
#include <unordered_map>
#include <vector>

namespace pickora {

std::string_view positionText(DrawPosition p)
{
    switch (p) {
    case DrawPosition::Front:
        return "前三";
    case DrawPosition::Middle:
        return "中三";
    case DrawPosition::Back:
        return "后三";
    }
    // Reached only for a value outside the three enumerators; the result is an empty view.
    return {};
}

std::string_view DrawHistory::rowText(int i, int column) const
{
    const TrendRow& row = rows[i];
    if (column == 0)
        return row.issueText;
    if (column == 1)
        return row.numbersText;
    // Column 2 stands for number 0, which the range check in buildDrawHistory never lets through,
    // so it is always "0".
    if (column == 2)
        return "0";
    // Column c reads presence bit c-2; for example, column 7 is "1" when number 5 was drawn.
    return ((row.presence >> (column - 2)) & 1U) ? "1" : "0";
}

void DrawHistory::clear()
{
    draws.clear();
    dates.clear();
    rows.clear();
}

std::string dateOfIssue(std::string_view issueText)
{
    std::string date = "20";
    date.append(issueText.substr(0, 2));
    date += '-';
    // Clamping the start offset keeps substr from throwing on a short issue, which just gives
    // shorter parts: "7" becomes "207--".
    date.append(issueText.substr(std::min<std::size_t>(2, issueText.size()), 2));
    date += '-';
    date.append(issueText.substr(std::min<std::size_t>(4, issueText.size()), 2));
    return date;
}

TrendRow makeTrendRow(std::int32_t issue, std::span<const int> numbers)
{
    TrendRow row;
    char buffer[16];
    // Decimal with no leading zeros, so an issue stored as "00123" shows as "123".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, issue);
    (void)ec; // an int32 always fits
    row.issueText.assign(buffer, end);
    row.numbersText.reserve(numbers.size() * 3);
    for (std::size_t j = 0; j < numbers.size(); ++j) {
        if (j > 0)
            row.numbersText += ' ';
        const int n = numbers[j];
        // Always two digits: 7 becomes "07" and 11 stays "11".
        row.numbersText += static_cast<char>('0' + (n / 10) % 10);
        row.numbersText += static_cast<char>('0' + n % 10);
        // buildDrawHistory has already checked that n lies within 1..totalNumbers before this
        // shift.
        row.presence |= 1U << n;
    }
    return row;
}

namespace {

std::int32_t issueAsInteger(const std::string& text, int rowIndex)
{
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    // from_chars accepts a leading minus sign, hence the value < 0 test. It reports overflow
    // through ec, and ptr != last catches trailing characters. Row numbers in the message are
    // 1-based.
    if (text.empty() || ec != std::errc{} || ptr != last || value < 0)
        throw DrawDataError("第 " + std::to_string(rowIndex + 1) + " 行的记录期号“" + text
                            + "”不是有效的期号。");
    return value;
}

} // namespace

DrawHistory buildDrawHistory(std::span<const StoredDraw> stored, DrawPosition position,
                             int totalNumbers, int pickCount)
{
    DrawHistory history;
    history.totalNumbers = totalNumbers;
    history.pickCount = pickCount;
    history.draws.reserve(stored.size());
    history.dates.reserve(stored.size());
    history.rows.reserve(stored.size());
    // Converts the 1-based first column to an index: Front reads numbers[0..], Middle numbers[1..]
    // and Back numbers[2..].
    const int first = firstColumn(position) - 1;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const StoredDraw& s = stored[i];
        Draw draw;
        draw.issue = issueAsInteger(s.issueText, static_cast<int>(i));
        for (int j = 0; j < pickCount; ++j) {
            const int n = s.numbers[first + j];
            // Any number outside 1..totalNumbers throws for the whole history, naming the row, the
            // 1-based stored column and the value.
            if (n < 1 || n > totalNumbers)
                throw DrawDataError("第 " + std::to_string(i + 1) + " 行（期号 " + s.issueText
                                    + "）第 " + std::to_string(first + j + 1) + " 列的号码 "
                                    + std::to_string(n) + " 不在 1 到 "
                                    + std::to_string(totalNumbers) + " 之间。");
            draw.numbers[j] = n;
        }
        // draws, dates and rows are appended together, so index i refers to the same draw in all
        // three.
        history.dates.push_back(dateOfIssue(s.issueText));
        history.rows.push_back(makeTrendRow(draw.issue, std::span(draw.numbers.data(), pickCount)));
        history.draws.push_back(draw);
    }
    return history;
}

std::string historyWarningText(const DrawHistory& history, std::size_t listed)
{
    std::vector<std::string> findings;
    std::unordered_map<std::int32_t, std::size_t> firstRowOfIssue;
    for (std::size_t i = 0; i < history.draws.size(); ++i) {
        const Draw& d = history.draws[i];
        const std::string row = "第 " + std::to_string(i + 1) + " 行";
        // try_emplace keeps the first row of each issue. If an issue appears in rows 2, 5 and 7,
        // then rows 5 and 7 are each reported as the same as row 2.
        const auto [first, fresh] = firstRowOfIssue.try_emplace(d.issue, i);
        if (!fresh)
            findings.push_back(row + "的期号 " + std::to_string(d.issue) + " 与第 "
                               + std::to_string(first->second + 1) + " 行相同。");
        unsigned seen = 0;
        for (int j = 0; j < history.pickCount; ++j) {
            const int n = d.numbers[static_cast<std::size_t>(j)];
            // seen is a bitmask of the numbers met so far in this draw. Only the first repeat in a
            // draw is reported, and values outside 0..31 are left out of the check.
            if (n >= 0 && n < 32 && ((seen >> n) & 1U) != 0) {
                findings.push_back(row + "（期号 " + std::to_string(d.issue) + "）的号码 "
                                   + (n < 10 ? "0" : "") + std::to_string(n) + " 出现了不止一次。");
                break;
            }
            if (n >= 0 && n < 32)
                seen |= 1U << n;
        }
    }
    return findingsText("以下记录可能有误，请核对（数据库没有改动）：", findings, listed);
}

std::string findingsText(const std::string& heading, const std::vector<std::string>& findings,
                         std::size_t listed)
{
    if (findings.empty())
        return {};
    std::string text = heading;
    // With 12 findings and listed 10, ten lines are printed and then a line counting the 2 that
    // are not shown.
    for (std::size_t i = 0; i < findings.size() && i < listed; ++i)
        text += "\n" + findings[i];
    if (findings.size() > listed)
        text += "\n……另有 " + std::to_string(findings.size() - listed) + " 处。";
    return text;
}

void rebuildRows(DrawHistory& history, std::span<const Draw> shownDraws)
{
    // Only rows change; draws and dates keep what buildDrawHistory stored.
    history.rows.clear();
    history.rows.reserve(shownDraws.size());
    const auto k = history.pickCount;
    for (const Draw& d : shownDraws)
        history.rows.push_back(makeTrendRow(d.issue, std::span(d.numbers.data(), k)));
}

} // namespace pickora
