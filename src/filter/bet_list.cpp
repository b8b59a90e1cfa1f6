/*
 * Turns the kept entries of a combination space into text, either padded list cells, clipboard
 * lines or bet file lines, and reads such a file back into entries. Writing goes entry by entry in
 * table order and skips excluded entries. parseBetFile first splits the whole text into lines and
 * then reads fixed two-character fields from each line, so both written forms load.
 */
#include "filter/bet_list.h"

#include <cstdio>

namespace pickora {

std::string betCell(const CandidateEntry& entry, int blanks)
{
    // The leading blanks come first, then every element of numbers as two digits and a blank:
    // blanks 2 and {1, 5, 11} give "  01 05 11 ".
    std::string cell(static_cast<std::size_t>(blanks), ' ');
    for (const int x : entry.numbers) {
        char text[8];
        std::snprintf(text, sizeof text, "%.2d ", x);
        cell += text;
    }
    return cell;
}

std::string betLine(const std::array<int, 3>& numbers)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2d %.2d %.2d", numbers[0], numbers[1], numbers[2]);
    return text;
}

std::string copyText(const CombinationSpace& space)
{
    std::string text;
    // Eleven characters per line: "01 02 03 " is nine, and CR LF adds two.
    text.reserve(space.entries.size() * 11);
    for (const CandidateEntry& e : space.entries)
        if (e.excluded == 0)
            text += betCell(e, 0) + "\r\n";
    return text;
}

std::string betFileText(const CombinationSpace& space)
{
    std::string text;
    // Ten characters per line: "01 02 03" plus CR LF.
    text.reserve(space.entries.size() * 10);
    for (const CandidateEntry& e : space.entries)
        if (e.excluded == 0)
            text += betLine(e.numbers) + "\r\n";
    return text;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

LoadedBets parseBetFile(std::string_view text, int totalNumbers, int pickCount)
{
    LoadedBets result;
    // Split into lines first: whether repeats are collapsed depends on every line's length.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // A line ends at CR LF, LF or a lone CR, whichever the file was written with.
    while (start < text.size() && lines.size() < kMaxBetFileLines) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        // The line stops before its terminator. When that terminator was a CR followed by an LF,
        // the LF is skipped too, so "a\r\nb" gives two lines, not three. A final terminator leaves
        // no empty last line.
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    // This counts only the lines split, at most kMaxBetFileLines; text past the cap is neither
    // read nor reported.
    result.linesRead = lines.size();

    // For k = 3 this is 8, the length of "01 02 03".
    const std::size_t shortest = static_cast<std::size_t>(3 * pickCount - 1);
    bool collapse = true;
    for (const std::string_view line : lines)
        if (!line.empty() && line.size() < shortest)
            collapse = false;

    result.bets.reserve(lines.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        if (line.empty())
            continue;
        CandidateEntry bet;
        for (int i = 0; i < pickCount; ++i) {
            // Field i is read at 0-based offsets 3i and 3i+1, and the characters between fields
            // are not checked. For the line "05 11 02", i = 1 reads '1' and '1' as 11.
            const std::size_t at = static_cast<std::size_t>(3 * i);
            const bool digits = at + 1 < line.size() && isDigit(line[at]) && isDigit(line[at + 1]);
            const int x = digits ? (line[at] - '0') * 10 + (line[at + 1] - '0') : 0;
            if (!digits || x < 1 || x > totalNumbers) {
                result.bets.clear();
                // A bad field throws away the bets read so far. The message gives the 1-based line
                // and field, the first 40 bytes of the line, and the top number padded to two
                // digits (N = 9 shows "09", N = 11 shows "11").
                result.error = "第 " + std::to_string(n + 1) + " 行“"
                               + std::string(line.substr(0, 40)) + "”不是投注号码：第 "
                               + std::to_string(i + 1) + " 个号码应为 01 到 "
                               + (totalNumbers < 10 ? "0" : "") + std::to_string(totalNumbers)
                               + " 之间的两位数字。";
                return result;
            }
            bet.numbers[static_cast<std::size_t>(i)] = x;
        }
        // Only a repeat of the bet kept just before is dropped; the same bet further down is kept.
        if (collapse && !result.bets.empty() && result.bets.back().numbers == bet.numbers)
            continue;
        result.bets.push_back(bet);
    }
    return result;
}

} // namespace pickora
