/*
 * Checks stored issues of the form yymmddnn against the calendar. issueDateProblem rejects
 * anything that is not eight digits, builds the day 20yy-mm-dd and compares it with the day after
 * `today`. issueText prints a draw's numeric issue back as eight digits, and
 * impossibleIssuesWarning runs every draw through both and hands the failures to findingsText.
 */
#include "store/issue_date.h"

#include <cstdio>
#include <string>
#include <vector>

#include "store/draw_history.h"

namespace pickora {

namespace {

// The caller must pass at least two characters, all digits; "07" gives 7.
int twoDigitValue(std::string_view text) { return (text[0] - '0') * 10 + (text[1] - '0'); }

} // namespace

Problem issueDateProblem(std::string_view issue, const CalendarDate& today)
{
    const std::string shown(issue);
    if (issue.size() != 8 || issue.find_first_not_of("0123456789") != std::string_view::npos)
        return "期号 " + shown + " 不是 8 位数字";
    // Example: "25010203" gives the day 2025-01-02; the last two digits are the draw number and
    // play no part in the check.
    const CalendarDate day{2000 + twoDigitValue(issue.substr(0, 2)),
                           twoDigitValue(issue.substr(2, 2)), twoDigitValue(issue.substr(4, 2))};
    const std::string dayText =
        "20" + shown.substr(0, 2) + "-" + shown.substr(2, 2) + "-" + shown.substr(4, 2);
    if (!isRealDay(day))
        return "期号 " + shown + " 的日期 " + dayText + " 不存在";
    if (day > nextDay(today))
        return "期号 " + shown + " 的日期 " + dayText + " 晚于明天";
    return std::nullopt;
}

std::string issueText(const Draw& draw)
{
    char text[16];
    // %08d restores the leading zeros a numeric issue loses: 1010203 becomes "01010203".
    std::snprintf(text, sizeof text, "%08d", static_cast<int>(draw.issue));
    return text;
}

std::string impossibleIssuesWarning(std::span<const Draw> draws, const CalendarDate& today,
                                    std::size_t listed)
{
    std::vector<std::string> problems;
    for (const Draw& draw : draws)
        if (const Problem problem = issueDateProblem(issueText(draw), today))
            problems.push_back(*problem);
    return findingsText("号码表中有不可能是开奖期号的记录，下载会跳过它们；请在“数据添加”中删除：",
                        problems, listed);
}

} // namespace pickora
