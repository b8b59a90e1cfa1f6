/*
 * Serves the big-base tab: it counts memo lines, finds which bets of the full space each pasted
 * list contains, keeps those missing from a tolerated number of lists, writes the result, and
 * checks a draw against result lines. Each list becomes one bit per ordered triple over (n+1)^3
 * slots, and intersectBases looks those bits up for every entry of buildCombinationSpace(n). The
 * token readers reuse parseDanNumbers, so numbers split at blanks, and commas are skipped only
 * between tokens.
 */
#include "filter/big_base.h"

#include <algorithm>
#include <cstdio>

#include "filter/total_filter.h"

namespace pickora {

int memoLineCount(const std::string& text)
{
    if (text.empty())
        return 0;
    // The count is the number of newlines plus one, less one for a trailing newline: "a\nb" and
    // "a\nb\n" both give 2, and "\n" gives 1.
    int lines = 1;
    for (const char c : text)
        lines += c == '\n';
    if (text.back() == '\n')
        --lines;
    return lines;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool blankOrBreak(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Every bet "dd dd dd" that stands somewhere in the text, as a bit per full-space triple.
std::vector<bool> betsInText(const std::string& text, int n)
{
    // The index is (a(n+1)+b)(n+1)+c, so order matters. For n = 11 the vector holds 1728 bits; "01
    // 02 03" sets bit (1·12+2)·12+3 = 171, while "02 01 03" sets a different bit.
    std::vector<bool> found(static_cast<std::size_t>((n + 1) * (n + 1) * (n + 1)), false);
    // Every offset is tried, not only the starts of tokens, so "101 02 03" also yields "01 02 03".
    // Numbers outside 1..n are passed over.
    for (std::size_t i = 0; i + 8 <= text.size(); ++i) {
        const char* s = text.data() + i;
        if (!(isDigit(s[0]) && isDigit(s[1]) && s[2] == ' ' && isDigit(s[3]) && isDigit(s[4])
              && s[5] == ' ' && isDigit(s[6]) && isDigit(s[7])))
            continue;
        const int a = (s[0] - '0') * 10 + (s[1] - '0');
        const int b = (s[3] - '0') * 10 + (s[4] - '0');
        const int c = (s[6] - '0') * 10 + (s[7] - '0');
        if (a >= 1 && a <= n && b >= 1 && b <= n && c >= 1 && c <= n)
            found[static_cast<std::size_t>((a * (n + 1) + b) * (n + 1) + c)] = true;
    }
    return found;
}

} // namespace

std::vector<std::array<int, 3>> intersectBases(const std::vector<std::string>& memos, int n,
                                               int least, int most)
{
    std::vector<std::vector<bool>> present;
    for (const std::string& memo : memos) {
        // A memo holding only blanks and line breaks, or nothing, counts neither as holding nor as
        // missing any bet.
        const bool empty = std::all_of(memo.begin(), memo.end(), blankOrBreak);
        if (!empty)
            present.push_back(betsInText(memo, n));
    }
    std::vector<std::array<int, 3>> result;
    for (const CandidateEntry& e : buildCombinationSpace(n).entries) {
        const auto index = static_cast<std::size_t>(
            (e.numbers[0] * (n + 1) + e.numbers[1]) * (n + 1) + e.numbers[2]);
        // missing counts the non-empty memos that lack this bet. With three such memos and a
        // tolerance of 0..0, only bets found in all three stay. With no non-empty memo, every bet
        // has 0 missing.
        int missing = 0;
        for (const std::vector<bool>& memo : present)
            missing += !memo[index];
        if (missing >= least && missing <= most)
            result.push_back(e.numbers);
    }
    return result;
}

std::string resultText(const std::vector<std::array<int, 3>>& bets)
{
    std::string text;
    text.reserve(bets.size() * 11);
    for (const auto& b : bets) {
        char line[32];
        std::snprintf(line, sizeof line, "%.2d %.2d %.2d \r\n", b[0], b[1], b[2]);
        text += line;
    }
    return text;
}

std::optional<std::vector<int>> parseNumberTokens(const std::string& text)
{
    return parseDanNumbers(text);
}

std::optional<std::vector<int>> parseFirstNumberTokens(const std::string& text, int count)
{
    // Only the first `count` tokens are read: whatever follows them (a note, more numbers)
    // does not matter.
    std::string head;
    std::size_t i = 0;
    for (int taken = 0; taken < count && i < text.size(); ++taken) {
        // Only blanks and commas separate tokens. A tab stays inside its token and makes that
        // token fail to parse.
        while (i < text.size() && (text[i] == ' ' || text[i] == ','))
            ++i;
        // When the text runs out early, the remaining rounds add empty tokens. parseDanNumbers
        // skips these, so fewer than count numbers come back.
        const std::size_t end = std::min(text.find(' ', i), text.size());
        head += text.substr(i, end - i) + ' ';
        i = end;
    }
    return parseDanNumbers(head);
}

PrizeCheck checkPrize(const std::string& drawText, const std::string& resultMemo, int k)
{
    PrizeCheck check;
    const auto draw = parseFirstNumberTokens(drawText, k);
    // Tokens after the first k are ignored, and a draw with fewer than k numbers is refused.
    if (!draw || static_cast<int>(draw->size()) < k) {
        check.error =
            "开奖号码“" + drawText + "”应为 " + std::to_string(k) + " 个整数，用空格隔开。";
        return check;
    }
    std::size_t start = 0;
    int lineNumber = 0;
    while (start < resultMemo.size()) {
        std::size_t end = resultMemo.find('\n', start);
        if (end == std::string::npos)
            end = resultMemo.size();
        std::string line = resultMemo.substr(start, end - start);
        start = end + 1;
        // The line is counted before the blank-line skip, so the message names the line as the
        // memo shows it.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (std::all_of(line.begin(), line.end(), blankOrBreak))
            continue; // blank lines hold no bet
        const auto bet = parseFirstNumberTokens(line, k);
        if (!bet || static_cast<int>(bet->size()) < k) {
            check.error = "最终交集第 " + std::to_string(lineNumber) + " 行“" + line + "”不是 "
                          + std::to_string(k) + " 个号码。";
            return check;
        }
        // The comparison is position by position over the first k numbers, so "03 02 01" does not
        // win against the draw "01 02 03". The first matching line ends the scan: a malformed line
        // after it is never reported, while a malformed line before it stops the check with an
        // error.
        if (std::equal(draw->begin(), draw->begin() + k, bet->begin())) {
            check.won = true;
            return check;
        }
    }
    // An empty or all-blank memo gives no win and no error.
    return check;
}

} // namespace pickora
