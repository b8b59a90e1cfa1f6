/*
 * Writes and reads the investment text files. A bets file is the play type, a count, then that
 * many bet lines. A settings file is 13 value lines. A combined file is the settings followed by a
 * count and bets. Writers end every line with CRLF. The file readers split the text, drop trailing
 * blank lines, check the lines in order and stop at the first problem. That problem is returned as
 * a line-numbered error in LoadedInvestmentFile. Pasted bet lists are read more loosely, then
 * sorted and deduplicated.
 */
#include "invest/investment_files.h"

#include <algorithm>
#include <utility>

#include "invest/plan_file.h"
#include "store/text_lines.h"

namespace pickora {

namespace {

// The lines of a file, blank lines at the very end (an editor's extra newline) not counted.
std::vector<std::string_view> contentLines(std::string_view text)
{
    // Only blank lines at the end are dropped. A blank line inside the file stays and is checked
    // like any other line.
    std::vector<std::string_view> lines = splitLines(text);
    while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string_view::npos)
        lines.pop_back();
    return lines;
}

std::string lineError(std::size_t line, std::string_view what)
{
    return "第 " + std::to_string(line + 1) + " 行" + std::string(what);
}

void appendBets(std::string& text, PlayType type, const std::vector<Bet>& bets)
{
    for (const Bet& bet : bets)
        text += betText(type, bet) + "\r\n";
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Number i of a bet line: the two characters from position 3i, "01".."11"; 0 when they are not.
int numberAt(std::string_view line, int i)
{
    // For "01 05 07" and i = 2, the characters at 6 and 7 give 7. Pairs such as "00" or "12", a
    // non-digit, or a line too short all give 0.
    const std::size_t at = static_cast<std::size_t>(3 * i);
    if (at + 1 >= line.size() || !isDigit(line[at]) || !isDigit(line[at + 1]))
        return 0;
    const int number = (line[at] - '0') * 10 + (line[at + 1] - '0');
    return number >= 1 && number <= 11 ? number : 0;
}

// A saved line of an 11选5 type: exactly "01 05 07", acceptable for the type.
bool readNumberLine(PlayType type, std::string_view line, Bet& bet)
{
    // The length and the two spaces are checked first. A pair that is not a number becomes 0, and
    // isAcceptableBet then judges the whole bet.
    if (line.size() != 3 * kBetDigits - 1 || line[2] != ' ' || line[5] != ' ')
        return false;
    for (int p = 0; p < kBetDigits; ++p)
        bet[static_cast<std::size_t>(p)] = numberAt(line, p);
    return isAcceptableBet(type, bet);
}

// A saved line of a digit type: exactly three digits, "027".
bool readDigitLine(std::string_view line, Bet& bet)
{
    if (line.size() != kBetDigits)
        return false;
    for (int p = 0; p < kBetDigits; ++p) {
        const char ch = line[static_cast<std::size_t>(p)];
        if (!isDigit(ch))
            return false;
        // "027" gives 0, 2, 7. Every digit 0 to 9 is accepted, and repeats are allowed.
        bet[static_cast<std::size_t>(p)] = ch - '0';
    }
    return true;
}

// Reads line `at` as a whole number in low..high; false (and `error` set) otherwise.
bool readIndex(const std::vector<std::string_view>& lines, std::size_t at, int low, int high,
               int& value, Problem& error)
{
    std::int64_t number = 0;
    // A missing line is reported with the index where it should have been.
    if (at >= lines.size()) {
        error = lineError(at, "缺少内容，文件不完整。");
        return false;
    }
    if (!parseWholeNumber(lines[at], number) || number < low || number > high) {
        error = lineError(at, "应为 " + std::to_string(low) + " 到 " + std::to_string(high)
                                  + " 之间的整数。");
        return false;
    }
    // The value fits in an int because it already lies within low..high.
    value = static_cast<int>(number);
    return true;
}

bool readAmountText(const std::vector<std::string_view>& lines, std::size_t at, std::string& value,
                    Problem& error)
{
    std::int64_t number = 0;
    if (at >= lines.size() || !parseWholeNumber(lines[at], number)) {
        error = lineError(at, "应为整数。");
        return false;
    }
    // Only the check is numeric: the amount keeps its exact text as written, and is rewritten from
    // that text on save.
    value = std::string(lines[at]);
    return true;
}

bool readSettings(const std::vector<std::string_view>& lines, InvestmentSettingsFile& s,
                  Problem& error)
{
    int carry = 0;
    int intervalMode = 0;
    // The && chain stops at the first bad line, so error names that line. The fields after it keep
    // the values they had.
    const bool ok =
        readIndex(lines, 0, 0, kPlayTypeCount - 1, s.playType, error)
        && readIndex(lines, 1, 0, 50, s.waitItem, error)
        && readIndex(lines, 2, 0, 49, s.runItem, error)
        && readIndex(lines, 3, 0, 99, s.intervalItem, error)
        && readIndex(lines, 4, 0, 9, s.countItem, error)
        && readAmountText(lines, 5, s.maxStake, error)
        && readAmountText(lines, 6, s.maxTotal, error) && readAmountText(lines, 7, s.bets, error)
        && readAmountText(lines, 8, s.prize, error) && readAmountText(lines, 9, s.profit, error)
        && readIndex(lines, 10, 0, 1, carry, error)
        && readIndex(lines, 11, 0, 1, intervalMode, error)
        // The play type again; as the lines set the controls in order, this one wins.
        && readIndex(lines, 12, 0, kPlayTypeCount - 1, s.playType, error);
    // The flags are set even on failure, from 0 when their lines were never read.
    s.carry = carry == 1;
    s.intervalMode = intervalMode == 1;
    return ok;
}

// The count line at `at` and exactly that many bet lines after it, to the end of the file, written
// as the play type writes them.
bool readBets(const std::vector<std::string_view>& lines, std::size_t at, PlayType type,
              std::vector<Bet>& bets, Problem& error)
{
    int count = 0;
    // The count must be at least 1, so a file with no bets is refused.
    if (!readIndex(lines, at, 1, kMaxFileBets, count, error))
        return false;
    // readIndex has already shown that line `at` exists, so this subtraction cannot underflow.
    // Lines counted here are every line after the count, trailing blank ones excluded.
    const std::size_t present = lines.size() - at - 1;
    if (present != static_cast<std::size_t>(count)) {
        error = lineError(at, "的注数 " + std::to_string(count) + " 与文件中的号码行数 "
                                  + std::to_string(present) + " 不符。");
        return false;
    }
    // Read into a list of our own: a refused file leaves the caller's bets as they were.
    std::vector<Bet> read;
    for (std::size_t i = at + 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        // Trailing spaces and tabs are cut first, because the line readers demand an exact length.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        Bet bet{};
        // 11选5 types read two-digit numbers separated by spaces; the other types read three plain
        // digits.
        if (isNumberPlay(type) ? !readNumberLine(type, line, bet) : !readDigitLine(line, bet)) {
            error = lineError(i, !isNumberPlay(type) ? "应为 3 个数字（0 到 9）。"
                                 : type == PlayType::PositionGroup
                                     ? "应为从小到大的 3 个 01 到 11 的两位号码，以一个空格分开。"
                                     : "应为 3 个不重复的 01 到 11 的两位号码，以一个空格分开。");
            return false;
        }
        read.push_back(bet);
    }
    bets = std::move(read);
    return true;
}

} // namespace

std::string betsFileText(PlayType type, const std::vector<Bet>& bets)
{
    std::string text =
        std::to_string(static_cast<int>(type)) + "\r\n" + std::to_string(bets.size()) + "\r\n";
    appendBets(text, type, bets);
    return text;
}

std::string settingsFileText(const InvestmentSettingsFile& s)
{
    std::string text;
    // The play type is written first and last, the flags as 1 or 0, and the amounts as their
    // stored text, for 13 lines in all.
    for (const std::string& line :
         {std::to_string(s.playType), std::to_string(s.waitItem), std::to_string(s.runItem),
          std::to_string(s.intervalItem), std::to_string(s.countItem), s.maxStake, s.maxTotal,
          s.bets, s.prize, s.profit, std::string(s.carry ? "1" : "0"),
          std::string(s.intervalMode ? "1" : "0"), std::to_string(s.playType)})
        text += line + "\r\n";
    return text;
}

std::string combinedFileText(const InvestmentSettingsFile& settings, const std::vector<Bet>& bets)
{
    // The count follows the settings lines, at index kSettingsLines, which is where
    // parseCombinedFile reads it.
    std::string text = settingsFileText(settings) + std::to_string(bets.size()) + "\r\n";
    appendBets(text, static_cast<PlayType>(settings.playType), bets);
    return text;
}

LoadedInvestmentFile parseBetsFile(std::string_view text)
{
    LoadedInvestmentFile file;
    const std::vector<std::string_view> lines = contentLines(text);
    int type = 0;
    // playType is set only when both the type and every bet line were accepted.
    if (readIndex(lines, 0, 0, kPlayTypeCount - 1, type, file.error)
        && readBets(lines, 1, static_cast<PlayType>(type), file.bets, file.error))
        file.playType = static_cast<PlayType>(type);
    return file;
}

LoadedInvestmentFile parseSettingsFile(std::string_view text)
{
    LoadedInvestmentFile file;
    const std::vector<std::string_view> lines = contentLines(text);
    InvestmentSettingsFile settings;
    if (!readSettings(lines, settings, file.error))
        return file;
    // A settings file with extra content is refused. The error points at the first extra line.
    if (lines.size() > kSettingsLines) {
        file.error = lineError(kSettingsLines, "多余：设置文件只有 13 行。");
        return file;
    }
    file.playType = static_cast<PlayType>(settings.playType);
    file.settings = settings;
    return file;
}

LoadedInvestmentFile parseCombinedFile(std::string_view text)
{
    LoadedInvestmentFile file;
    const std::vector<std::string_view> lines = contentLines(text);
    InvestmentSettingsFile settings;
    // The play type read from the settings decides how the bet lines are read.
    if (!readSettings(lines, settings, file.error)
        || !readBets(lines, kSettingsLines, static_cast<PlayType>(settings.playType), file.bets,
                     file.error))
        return file;
    file.playType = static_cast<PlayType>(settings.playType);
    file.settings = settings;
    return file;
}

LoadedInvestmentFile parseBetListText(std::string_view text, PlayType type)
{
    LoadedInvestmentFile file;
    // The play type comes from the caller, not from the text.
    file.playType = type;
    std::vector<Bet> read;
    const std::vector<std::string_view> lines = splitLines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        // Unlike the file readers, this skips blank lines anywhere in the text.
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        // Messages quote at most the first 40 bytes of the line.
        const std::string quoted = "“" + std::string(line.substr(0, 40)) + "”";
        Bet bet{};
        // Only the digit pairs at positions 0, 3 and 6 are examined. Whatever stands between or
        // after them is not checked.
        for (int i = 0; i < kBetDigits; ++i) {
            bet[static_cast<std::size_t>(i)] = numberAt(line, i);
            if (bet[static_cast<std::size_t>(i)] == 0) {
                file.error = lineError(n, quoted + "不是投注号码：第 " + std::to_string(i + 1)
                                              + " 个号码应为 01 到 11 之间的两位数字。");
                return file;
            }
        }
        // A repeated number is refused whatever the play type.
        if (bet[0] == bet[1] || bet[0] == bet[2] || bet[1] == bet[2]) {
            file.error = lineError(n, quoted + "不是投注号码：三个号码不能重复。");
            return file;
        }
        // A 组选 bet is its three numbers in any order: kept ascending, so orders merge.
        if (type == PlayType::PositionGroup)
            std::sort(bet.begin(), bet.end());
        read.push_back(bet);
    }
    // Sorting and then unique drops bets pasted more than once. The result is in sorted order, not
    // paste order.
    std::sort(read.begin(), read.end());
    read.erase(std::unique(read.begin(), read.end()), read.end());
    // Text that is empty or only blank lines gives this error.
    if (read.empty()) {
        file.error = std::string("没有投注号码。");
        return file;
    }
    file.bets = std::move(read);
    return file;
}

} // namespace pickora
