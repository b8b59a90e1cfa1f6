/*
 * Checks where layoutReport places texts and rules for the fixed-plan, investment-list and
 * total-filter layouts on a page 4800 wide and 6600 high. Each test builds a ReportInput through
 * the helper, lays it out, finds texts by their exact string and compares their coordinates with
 * formulas in the page width W and height H. The traces cover pagination, the page footer, title
 * centring and fitting headers inside their columns, each with concrete row and column counts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "widgets/report_layout.h"

using namespace pickora;

namespace {

// Cells read "row-column", with rows counted from 1 and columns from 0, so row 25 column 6 is
// "25-6". Headers are "h0", "h1" and so on, and the title width is given as 1000.
ReportInput input(ReportLayout layout, int rows, int columns)
{
    ReportInput in;
    in.layout = layout;
    in.width = 4800;
    in.height = 6600;
    in.title = "固定投资计划表";
    in.titleWidth = 1000;
    in.settingsLine = "settings";
    for (int c = 0; c < columns; ++c)
        in.headers.push_back("h" + std::to_string(c));
    for (int r = 1; r <= rows; ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < columns; ++c)
            cells.push_back(std::to_string(r) + "-" + std::to_string(c));
        in.rows.push_back(cells);
    }
    return in;
}

// Returns the first text on the page that equals the string, or null. Calls that dereference the
// result directly rely on the text being there.
const ReportText* find(const ReportPage& page, const std::string& text)
{
    const auto it = std::find_if(page.texts.begin(), page.texts.end(),
                                 [&](const ReportText& t) { return t.text == text; });
    return it == page.texts.end() ? nullptr : &*it;
}

} // namespace

TEST(ReportLayout, TwentyFiveRowsAPageWithHeadAndFooter)
{
    const int W = 4800, H = 6600;
    const auto one = layoutReport(input(ReportLayout::FixedPlan, 25, 7));
    ASSERT_EQ(one.size(), 1U);
    EXPECT_NE(find(one[0], "共1页\\第1页"), nullptr);
    const ReportText* title = find(one[0], "固定投资计划表");
    ASSERT_NE(title, nullptr);
    // The title is centred: (4800 - 1000) / 2 = 1900.
    EXPECT_EQ(title->x, (W - 1000) / 2);
    // With integer division 6600 / 29 = 227, so the title sits at y 177.
    EXPECT_EQ(title->y, H / 29 - 50);
    EXPECT_EQ(title->font, ReportFont::Title);
    EXPECT_EQ(find(one[0], "settings")->x, W / 12);
    // 27 horizontal rules and 8 vertical ones.
    EXPECT_EQ(one[0].lines.size(), 27U + 8U);
    // The first horizontal rule lies at 19800 / 29 - 120 = 682 - 120 = 562.
    EXPECT_EQ(one[0].lines[0].y1, 3 * H / 29 - 120);
    // Its right end is the table's right edge: 4800 / 13 = 369, plus 30240 / 7 = 4320, gives 4689.
    EXPECT_EQ(one[0].lines[0].x2, W / 13 + (7 * W * 9 / 10) / 7);
    const ReportText* header = find(one[0], "h3");
    // Column 3 starts at 369 + 12960 / 7 = 369 + 1851 = 2220, and the header stands 100 right of
    // it, at 2320.
    EXPECT_EQ(header->x, W / 13 + (3 * W * 9 / 10) / 7 + 100);
    EXPECT_EQ(header->y, 3 * H / 30);
    const ReportText* cell = find(one[0], "25-6");
    EXPECT_EQ(cell->x, W / 13 + (6 * W * 9 / 10) / 7 + 220);
    // Row band b lies at (b + 3) * H / 29, so row 25 sits at 184800 / 29 = 6372.
    EXPECT_EQ(cell->y, 28 * H / 29);
    EXPECT_EQ(find(one[0], "共1页\\第1页")->x, W * 7 / 10 + 800);
    EXPECT_EQ(find(one[0], "共1页\\第1页")->y, 28 * H / 29 + 130);

    const auto two = layoutReport(input(ReportLayout::FixedPlan, 26, 7));
    ASSERT_EQ(two.size(), 2U);
    EXPECT_NE(find(two[1], "共2页\\第2页"), nullptr);
    EXPECT_EQ(find(two[1], "26-0")->y, 4 * H / 29);     // band 1 of page 2
    EXPECT_EQ(find(two[1], "固定投资计划表"), nullptr); // the head is on page 1 only
    EXPECT_EQ(find(two[0], "26-0"), nullptr);

    // With no rows there is still one page, and it has neither table rules nor a page footer.
    const auto none = layoutReport(input(ReportLayout::FixedPlan, 0, 7));
    ASSERT_EQ(none.size(), 1U);
    EXPECT_EQ(none[0].texts.size(), 2U); // title and settings only
    EXPECT_TRUE(none[0].lines.empty());
}

TEST(ReportLayout, InvestmentListThreeGroupsOfTwentyFive)
{
    const int W = 4800, H = 6600;
    // Each page holds three groups of 25 rows, so rows 1 to 75 fill page 1 and row 76 starts page
    // 2.
    const auto pages = layoutReport(input(ReportLayout::InvestmentList, 76, 4));
    ASSERT_EQ(pages.size(), 2U);
    // Left edge c of an eight-part grid that starts at W / 14 = 342 and spreads nine tenths of W.
    const auto edge = [&](int c) { return W / 14 + (c * W * 9 / 10) / 8; };
    struct Case {
        int row;
        std::size_t page;
        int group;
        int band;
    };
    // Each case gives a row, its page, its group of 25 and its band within that group; row 75 is
    // band 25 of group 2.
    for (const Case& c : {Case{1, 0, 0, 1}, Case{26, 0, 1, 1}, Case{51, 0, 2, 1},
                          Case{75, 0, 2, 25}, Case{76, 1, 0, 1}}) {
        const std::string number = std::to_string(c.row);
        const ReportText* n = find(pages[c.page], number);
        ASSERT_NE(n, nullptr) << c.row;
        // For group 1 this is 342 + 12960 / 8 = 1962, plus 170, giving 2132.
        EXPECT_EQ(n->x, edge(3 * c.group) + 170) << c.row;
        EXPECT_EQ(n->y, (c.band + 3) * H / 29) << c.row;
        // The three other cells are joined into one text with no separator.
        const ReportText* bet = find(pages[c.page], number + "-1" + number + "-2" + number + "-3");
        ASSERT_NE(bet, nullptr) << c.row;
        EXPECT_EQ(bet->x, edge(3 * c.group + 1) + 180);
    }
    EXPECT_NE(find(pages[0], "共2页\\第1页"), nullptr);
    // In this layout the settings line starts at W / 14, not at the W / 12 of the fixed plan.
    EXPECT_EQ(find(pages[0], "settings")->x, W / 14);
}

TEST(ReportLayout, TotalFilterListAndDate)
{
    const int W = 4800;
    const auto pages = layoutReport(input(ReportLayout::TotalFilter, 3, 4));
    const ReportText* number = find(pages[0], "2");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->x, W / 14 + 200);
    // Here each joined cell is followed by a blank, unlike in the investment list.
    const ReportText* bet = find(pages[0], "2-1 2-2 2-3 ");
    ASSERT_NE(bet, nullptr);
    EXPECT_EQ(bet->x, W / 14 + (2 * W * 9 / 10) / 8 + 180);
    EXPECT_EQ(pages[0].lines.size(), 27U + 3U); // rules at edges 0, 2 and 8 only
    // reportDate pads neither month nor day.
    EXPECT_EQ(reportDate(2026, 12, 8), "2026-12-8");
    EXPECT_EQ(reportDate(2027, 1, 15), "2027-1-15");
}

// A header that would run past its column's right rule from the usual offset is centred in the
// column, so "当期利润率(%)" ends inside its own column; one that fits keeps the offset.
TEST(ReportLayout, WideHeadersStayInsideTheirColumn)
{
    const int W = 4800;
    for (const ReportLayout layout : {ReportLayout::FixedPlan, ReportLayout::VariablePlan}) {
        const int columns = layout == ReportLayout::VariablePlan ? 8 : 7;
        ReportInput in = input(layout, 3, columns);
        // With integer division, 4320 / 7 = 617, so the wide header of the fixed plan is 555.
        const int columnWidth = (W * 9 / 10) / columns;
        in.headerWidths.assign(static_cast<std::size_t>(columns), 200);
        in.headerWidths[3] = columnWidth * 9 / 10; // wider than the room right of the offset
        const auto pages = layoutReport(in);
        const int left = W / 13 + (3 * W * 9 / 10) / columns;
        const int right = W / 13 + (4 * W * 9 / 10) / columns;
        const ReportText* wide = find(pages[0], "h3");
        ASSERT_NE(wide, nullptr);
        // Only the bounds are checked: the header lies strictly right of the left rule and ends at
        // or before the right one.
        EXPECT_GT(wide->x, left);
        EXPECT_LE(wide->x + in.headerWidths[3], right);
        const ReportText* narrow = find(pages[0], "h2");
        // The usual header offset is 80 in the variable plan and 100 in the fixed plan.
        const int offset = layout == ReportLayout::VariablePlan ? 80 : 100;
        EXPECT_EQ(narrow->x, W / 13 + (2 * W * 9 / 10) / columns + offset);
    }
}
