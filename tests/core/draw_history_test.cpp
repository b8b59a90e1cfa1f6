/*
 * Tests buildDrawHistory, which turns stored rows of five numbers into the history of one analysed
 * three-number position, and historyWarningText, which lists suspect rows. Issues become integers,
 * dates come from the issue text, and each row's text columns hold the issue, the three numbers
 * and one drawn flag per number. Rows that cannot be analysed throw DrawDataError naming the row.
 * Repeated issues or numbers are only warned about.
 */
#include <gtest/gtest.h>

#include "store/draw_history.h"

using namespace pickora;

namespace {

StoredDraw stored(std::string issue, std::array<int, 5> numbers)
{
    // A stored row holds the issue text and all five stored numbers.
    return {std::move(issue), numbers};
}

} // namespace

TEST(DrawHistory, IssueOf2009LosesItsLeadingZeroButDateKeepsIt)
{
    const std::vector<StoredDraw> rows = {stored("09123101", {1, 2, 3, 4, 5})};
    const DrawHistory h = buildDrawHistory(rows, DrawPosition::Front, 11, 3);
    ASSERT_EQ(h.count(), 1);
    EXPECT_EQ(h.draws[0].issue, 9123101);
    // Column 0 shows the issue as parsed, so the lost zero stays lost.
    EXPECT_EQ(h.rowText(0, 0), "9123101");
    // The date comes from the issue text: 09 12 31 gives 2009-12-31, and the last two digits do
    // not enter it.
    EXPECT_EQ(h.dates[0], "2009-12-31");
}

TEST(DrawHistory, PositionTakesStoredColumnsInColumnOrder)
{
    // 05 11 02 08 01: 前三 = 5 11 2, 中三 = 11 2 8, 后三 = 2 8 1; never sorted.
    const std::vector<StoredDraw> rows = {stored("10061201", {5, 11, 2, 8, 1})};
    struct Case {
        DrawPosition position;
        std::array<int, 3> numbers;
        const char* text;
    };
    for (const Case& c : {Case{DrawPosition::Front, {5, 11, 2}, "05 11 02"},
                          Case{DrawPosition::Middle, {11, 2, 8}, "11 02 08"},
                          Case{DrawPosition::Back, {2, 8, 1}, "02 08 01"}}) {
        const DrawHistory h = buildDrawHistory(rows, c.position, 11, 3);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(h.draws[0].numbers[0], c.numbers[0]);
        EXPECT_EQ(h.draws[0].numbers[1], c.numbers[1]);
        EXPECT_EQ(h.draws[0].numbers[2], c.numbers[2]);
        // Column 1 shows the three numbers in draw order, two digits each.
        EXPECT_EQ(h.rowText(0, 1), c.text);
        EXPECT_EQ(h.dates[0], "2010-06-12");
        int flagged = 0;
        for (int x = 1; x <= 11; ++x) {
            const bool drawn = x == c.numbers[0] || x == c.numbers[1] || x == c.numbers[2];
            // Columns 3 to 13 flag the numbers 1 to 11: column x + 2 reads 1 when x was drawn.
            EXPECT_EQ(h.rowText(0, x + 2), drawn ? "1" : "0") << "number " << x;
            flagged += drawn;
        }
        // The three numbers are distinct, so exactly three flags are set.
        EXPECT_EQ(flagged, 3);
        // Column 2 reads 0 for this single row, whichever position is analysed.
        EXPECT_EQ(h.rowText(0, 2), "0");
    }
}

TEST(DrawHistory, EmptyTableGivesEmptyHistory)
{
    const DrawHistory h = buildDrawHistory({}, DrawPosition::Middle, 11, 3);
    EXPECT_EQ(h.count(), 0);
    EXPECT_TRUE(h.rows.empty());
    EXPECT_TRUE(h.dates.empty());
}

TEST(DrawHistory, RefusesRowsThatCannotBeAnalysed)
{
    // Cases: an issue that is not a number in row 2, an empty issue, a number 12 above 11, and a
    // number 0.
    const std::vector<std::vector<StoredDraw>> bad = {
        {stored("10061201", {1, 2, 3, 4, 5}), stored("1006x202", {1, 2, 3, 4, 5})},
        {stored("", {1, 2, 3, 4, 5})},
        {stored("10061201", {1, 12, 3, 4, 5})},
        {stored("10061201", {0, 2, 3, 4, 5})},
    };
    // Each bad table throws instead of giving a partial history, even when the bad row follows a
    // good one.
    for (const auto& rows : bad)
        EXPECT_THROW(buildDrawHistory(rows, DrawPosition::Front, 11, 3), DrawDataError);
    // Columns outside the analysed three are not read.
    EXPECT_NO_THROW(buildDrawHistory(std::vector{stored("10061201", {1, 2, 3, 0, 99})},
                                     DrawPosition::Front, 11, 3));
}

TEST(DrawHistory, ErrorNamesTheRowAndTheValue)
{
    const std::vector<StoredDraw> rows = {stored("10061201", {1, 2, 3, 4, 5}),
                                          stored("10061202", {1, 2, 3, 4, 17})};
    try {
        // Back reads the last three columns, so the 17 in column 5 is out of range for 11 numbers.
        buildDrawHistory(rows, DrawPosition::Back, 11, 3);
        FAIL() << "no error";
    } catch (const DrawDataError& e) {
        // The message names the row counted from 1, its issue and the bad value.
        const std::string what = e.what();
        EXPECT_NE(what.find("第 2 行"), std::string::npos) << what;
        EXPECT_NE(what.find("10061202"), std::string::npos) << what;
        EXPECT_NE(what.find("17"), std::string::npos) << what;
    }
}

TEST(DrawHistory, WarningsNameRowsWithRepeatedIssuesOrNumbers)
{
    // Row 2's front three, 3 2 1, have no repeat; its two 1s after them are in columns Front does
    // not read.
    const std::vector<StoredDraw> clean = {stored("10061201", {1, 2, 3, 4, 5}),
                                           stored("10061202", {3, 2, 1, 1, 1})};
    // Repeats outside the analysed columns are not the analysis' concern.
    EXPECT_EQ(historyWarningText(buildDrawHistory(clean, DrawPosition::Front, 11, 3)), "");

    // Row 4's issue 010061201 reads as the same number as row 1's, so issues are compared as
    // numbers, not text.
    const std::vector<StoredDraw> rows = {
        stored("10061201", {1, 2, 3, 4, 5}), stored("10061202", {7, 7, 3, 4, 5}),
        stored("10061202", {1, 2, 3, 4, 5}), stored("010061201", {9, 8, 9, 4, 5})};
    const DrawHistory h = buildDrawHistory(rows, DrawPosition::Front, 11, 3);
    // Within a row the issue warning comes before the number warning, and the number warning names
    // the row's issue in parentheses.
    EXPECT_EQ(historyWarningText(h), "以下记录可能有误，请核对（数据库没有改动）：\n"
                                     "第 2 行（期号 10061202）的号码 07 出现了不止一次。\n"
                                     "第 3 行的期号 10061202 与第 2 行相同。\n"
                                     "第 4 行的期号 10061201 与第 1 行相同。\n"
                                     "第 4 行（期号 10061201）的号码 09 出现了不止一次。");
    // The middle three of row 2 (7 3 4) hold no repeat.
    EXPECT_EQ(historyWarningText(buildDrawHistory(rows, DrawPosition::Middle, 11, 3), 1),
              "以下记录可能有误，请核对（数据库没有改动）：\n"
              "第 3 行的期号 10061202 与第 2 行相同。\n"
              "……另有 1 处。");
}
