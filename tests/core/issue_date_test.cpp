// The checks that keep impossible draws out of the tables: the issue's day, the size of an
// imported file, and the year-2000 issues that the history export writes short.

#include <gtest/gtest.h>

#include "acquire/draw_import.h"
#include "acquire/import_file_size.h"
#include "store/history_export.h"
#include "store/issue_date.h"

using namespace pickora;

TEST(IssueDate, RealDaysUpToTomorrowPassAndEveryOtherIssueIsNamedWithItsReason)
{
    const CalendarDate today{2026, 12, 31};
    const struct {
        const char* issue;
        const char* problem; // nullptr: accepted
    } cases[] = {
        {"26123101", nullptr},                                    // today
        {"27010101", nullptr},                                    // tomorrow, over the new year
        {"00010101", nullptr},                                    // the first day of 2000
        {"24022901", nullptr},                                    // a leap day
        {"27010201", "期号 27010201 的日期 2027-01-02 晚于明天"}, // the day after tomorrow
        {"99123199", "期号 99123199 的日期 2099-12-31 晚于明天"},
        {"26139901", "期号 26139901 的日期 2026-13-99 不存在"},
        {"25022901", "期号 25022901 的日期 2025-02-29 不存在"}, // no leap year
        {"26043101", "期号 26043101 的日期 2026-04-31 不存在"},
        {"26000001", "期号 26000001 的日期 2026-00-00 不存在"},
        {"2612310", "期号 2612310 不是 8 位数字"},
        {"2612310a", "期号 2612310a 不是 8 位数字"},
    };
    for (const auto& [issue, problem] : cases) {
        SCOPED_TRACE(issue);
        const Problem found = issueDateProblem(issue, today);
        if (problem == nullptr)
            EXPECT_FALSE(found.has_value()) << *found;
        else
            EXPECT_EQ(found, std::optional<std::string>(problem));
    }
    EXPECT_EQ(nextDay({2024, 2, 28}), (CalendarDate{2024, 2, 29}));
    EXPECT_EQ(nextDay({2100, 2, 28}), (CalendarDate{2100, 3, 1})); // 2100 is no leap year
}

TEST(IssueDate, AnImportLineDatedAfterTomorrowIsRefusedWithItsReason)
{
    const ImportText text = readDrawText("99123199 01 02 03 04 05\n26121401 01 02 03 04 05\n");
    const ImportPlan plan = planImport(text, {}, CalendarDate{2026, 12, 13});
    ASSERT_EQ(plan.statuses.size(), 2U);
    EXPECT_EQ(plan.statuses[0], ImportStatus::Refused);
    EXPECT_EQ(plan.notes[0], "期号 99123199 的日期 2099-12-31 晚于明天");
    EXPECT_EQ(plan.statuses[1], ImportStatus::New);
    EXPECT_EQ(plan.refusedLines, 1);
    ASSERT_EQ(plan.draws.size(), 1U);
    EXPECT_EQ(plan.draws[0].issue, "26121401");
}

TEST(IssueDate, EveryStoredIssueRoundTripsThroughTheHistoryExport)
{
    // The export writes the issue as an integer: year-2000 issues lose up to three zeros.
    for (const char* stored :
         {"00061204", "00101201", "00010101", "09123101", "10061201", "24061288"}) {
        SCOPED_TRACE(stored);
        const int values[] = {std::stoi(stored), 5, 11, 2, 8, 1};
        const std::string line = historyExportLine(values);
        const ImportText read = readDrawText(line + "\r\n");
        ASSERT_EQ(read.lines.size(), 1U) << line;
        EXPECT_FALSE(read.lines[0].refused()) << line << ": " << *read.lines[0].reason;
        EXPECT_EQ(read.lines[0].issue, stored);
        EXPECT_EQ(numbersText(read.lines[0].numbers), "05 11 02 08 01");
    }
}

TEST(IssueDate, AnImportFileAboveFiftyMegabytesIsRefusedNamingItsSize)
{
    EXPECT_FALSE(importFileSizeProblem("a.txt", 0).has_value());
    EXPECT_FALSE(importFileSizeProblem("a.txt", kMaxImportFileBytes).has_value());
    EXPECT_EQ(importFileSizeProblem("开奖.txt", 200ULL * 1024 * 1024),
              std::optional<std::string>(
                  "文件“开奖.txt”有 200.0 MB，超过 50 MB，不能导入。开奖号码文件通常只有几百 "
                  "KB：请确认选对了文件，或只复制需要的部分。"));
    EXPECT_TRUE(importFileSizeProblem("a.txt", kMaxImportFileBytes + 1).has_value());
}
