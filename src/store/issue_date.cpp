#include "store/issue_date.h"

#include <cstdio>
#include <string>
#include <vector>

namespace pickora {

namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

int twoDigitValue(std::string_view text) { return (text[0] - '0') * 10 + (text[1] - '0'); }

} // namespace

bool isRealDay(const CivilDate& date)
{
    return date.month >= 1 && date.month <= 12 && date.day >= 1
           && date.day <= daysInMonth(date.year, date.month);
}

CivilDate nextDay(const CivilDate& date)
{
    if (date.day < daysInMonth(date.year, date.month))
        return {date.year, date.month, date.day + 1};
    if (date.month < 12)
        return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

Problem issueDateProblem(std::string_view issue, const CivilDate& today)
{
    const std::string shown(issue);
    if (issue.size() != 8 || issue.find_first_not_of("0123456789") != std::string_view::npos)
        return "期号 " + shown + " 不是 8 位数字";
    const CivilDate day{2000 + twoDigitValue(issue.substr(0, 2)), twoDigitValue(issue.substr(2, 2)),
                        twoDigitValue(issue.substr(4, 2))};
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
    std::snprintf(text, sizeof text, "%08d", static_cast<int>(draw.issue));
    return text;
}

std::string impossibleIssuesWarning(std::span<const Draw> draws, const CivilDate& today,
                                    std::size_t listed)
{
    std::vector<std::string> problems;
    for (const Draw& draw : draws)
        if (const Problem problem = issueDateProblem(issueText(draw), today))
            problems.push_back(*problem);
    if (problems.empty())
        return {};
    std::string text = "号码表中有不可能是开奖期号的记录，下载会跳过它们；请在“数据添加”中删除：";
    for (std::size_t i = 0; i < problems.size() && i < listed; ++i)
        text += "\n" + problems[i];
    if (problems.size() > listed)
        text += "\n……另有 " + std::to_string(problems.size() - listed) + " 处。";
    return text;
}

} // namespace pickora
