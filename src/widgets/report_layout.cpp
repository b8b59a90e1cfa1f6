/*
 * Computes where everything goes on the printed table report and returns it as plain data: texts
 * placed by their top-left corner, plus straight rules. Nothing is drawn here. layoutReport takes
 * the column count, left margin, offsets, rows per page and footer position from columnLayout, and
 * derives the column rules from the printable width W. It puts the head on page 1 only, then fills
 * each page with rules, headers, rows and a footer. Vertical positions divide H into 29 bands, and
 * body rows reuse bands 1 to 25 on every page.
 */
#include "widgets/report_layout.h"

#include <algorithm>

namespace pickora {

namespace {

// Per-layout constants; the offsets are added to a column's left rule, in the same device units as
// the page size.
struct ColumnLayout {
    int columns; // C
    int left;    // L
    int headerOffset;
    int bodyOffset;
    int rowsPerPage;
    int footerX;
};

// Every enum value returns inside the switch; the trailing return gives the fixed-plan values and
// is reached only by a value outside the enum.
ColumnLayout columnLayout(ReportLayout layout, int w)
{
    switch (layout) {
    case ReportLayout::FixedPlan:
    case ReportLayout::PhasedPlan:
        // For W = 4800 the left margin is 4800 / 13 = 369 and the footer starts at 3360 + 800 =
        // 4160.
        return {7, w / 13, 100, 220, 25, w * 7 / 10 + 800};
    case ReportLayout::VariablePlan:
        return {8, w / 13, 80, 180, 25, w * 8 / 10 + 350};
    case ReportLayout::InvestmentList:
        return {8, w / 14, 100, 170, 75, w * 8 / 10 + 330};
    case ReportLayout::TotalFilter:
        return {8, w / 14, 120, 180, 25, w * 8 / 10 + 330};
    }
    return {7, w / 13, 100, 220, 25, w * 7 / 10 + 800};
}

bool isNumberList(ReportLayout layout)
{
    return layout == ReportLayout::InvestmentList || layout == ReportLayout::TotalFilter;
}

// A header starts `offset` into its column; one too wide to end inside the column from there
// ("当期利润率(%)") is centred in it instead, and one wider than the column starts at its rule.
int headerX(const ReportInput& in, int column, int left, int right, int offset)
{
    const auto c = static_cast<std::size_t>(column);
    // Without a known width, the header keeps the plain offset.
    if (c >= in.headerWidths.size())
        return left + offset;
    const int width = in.headerWidths[c];
    // The margin is a fortieth of the column. For a column from 400 to 1000 the margin is 15. A
    // header 500 wide at offset 100 would end at 1000, past 985, so it is centred at 400 + max(15,
    // 50) = 450. One 700 wide starts at 400 + 15 = 415.
    const int margin = (right - left) / 40;
    if (left + offset + width <= right - margin)
        return left + offset;
    return left + std::max(margin, (right - left - width) / 2);
}

// The band (1..25) a row prints in.
int bandOf(int row) { return row % 25 == 0 ? 25 : row % 25; }

} // namespace

int reportPageCount(ReportLayout layout, int rowCount)
{
    // Uses 75 rows per page for the investment list and 25 otherwise, matching rowsPerPage in
    // columnLayout, and rounds up: 26 rows give 2 pages and 0 rows give 0.
    const int perPage = layout == ReportLayout::InvestmentList ? 75 : 25;
    return rowCount / perPage + (rowCount % perPage != 0 ? 1 : 0);
}

std::string reportFooter(int pageCount, int page)
{
    return "共" + std::to_string(pageCount) + "页\\第" + std::to_string(page) + "页";
}

std::string reportDate(int year, int month, int day)
{
    return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

std::vector<ReportPage> layoutReport(const ReportInput& in)
{
    const int W = in.width;
    const int H = in.height;
    const ColumnLayout cl = columnLayout(in.layout, W);
    const int R = static_cast<int>(in.rows.size());
    // edge(c) is the x of the c-th vertical rule. The table spans nine tenths of W from the left
    // margin, split into equal columns by integer division. For W = 4800 and 7 columns, edge(1) =
    // 369 + 4320 / 7 = 986.
    const auto edge = [&](int c) { return cl.left + (c * W * 9 / 10) / cl.columns; };

    // Page 1 always exists, so with no rows the result is one page holding the head only, with no
    // rules and no footer.
    std::vector<ReportPage> pages(1);
    // Page head, on page 1 only.
    pages[0].texts.push_back({(W - in.titleWidth) / 2, H / 29 - 50, in.title, ReportFont::Title});
    const int settingsX = isNumberList(in.layout) ? W / 14 : W / 12;
    pages[0].texts.push_back({settingsX, 2 * H / 29 - 20, in.settingsLine, ReportFont::Body});

    const int pageCount = reportPageCount(in.layout, R);
    const int perPage = cl.rowsPerPage;
    for (int p = 1; p <= pageCount; ++p) {
        if (p > 1)
            pages.emplace_back();
        ReportPage& page = pages.back();
        // 27 horizontal rules on bands 3 to 29, all raised by 120 units; the first tops the header
        // row and the last lies at the bottom used by the vertical rules.
        for (int k = 0; k <= 26; ++k) {
            const int y = (k + 3) * H / 29 - 120;
            page.lines.push_back({cl.left, y, cl.left + (cl.columns * W * 9 / 10) / cl.columns, y});
        }
        const int top = 3 * H / 29 - 120;
        const int bottom = H - 120;
        const int headerY = 3 * H / 30;
        // The total filter draws only three vertical rules, at edges 0, 2 and 8: a number column
        // two columns wide and a bet column six wide.
        if (in.layout == ReportLayout::TotalFilter) {
            for (const int c : {0, 2, 8})
                page.lines.push_back({edge(c), top, edge(c), bottom});
            page.texts.push_back({cl.left + 200, headerY, "序号", ReportFont::Body});
            page.texts.push_back({edge(2) + 120, headerY, "投注号码", ReportFont::Body});
        } else {
            for (int c = 0; c <= cl.columns; ++c)
                page.lines.push_back({edge(c), top, edge(c), bottom});
            if (in.layout == ReportLayout::InvestmentList) {
                // Three groups of number and bet headers, starting at edges 0, 3 and 6.
                for (int g = 0; g < 3; ++g) {
                    page.texts.push_back({edge(3 * g) + 100, headerY, "序号", ReportFont::Body});
                    page.texts.push_back(
                        {edge(3 * g + 1) + 120, headerY, "投注号码", ReportFont::Body});
                }
            } else {
                // Headers beyond the column count, and columns beyond the headers, are skipped.
                for (int c = 0; c < cl.columns && c < static_cast<int>(in.headers.size()); ++c)
                    page.texts.push_back({headerX(in, c, edge(c), edge(c + 1), cl.headerOffset),
                                          headerY, in.headers[static_cast<std::size_t>(c)],
                                          ReportFont::Body});
            }
        }

        // Rows are numbered from 1, and row r sits in band bandOf(r), so rows 1, 26 and 51 all
        // print at y = 4H/29 on their pages.
        const int firstRow = (p - 1) * perPage + 1;
        const int lastRow = std::min(p * perPage, R);
        for (int r = firstRow; r <= lastRow; ++r) {
            const std::vector<std::string>& cells = in.rows[static_cast<std::size_t>(r - 1)];
            const int y = (bandOf(r) + 3) * H / 29;
            switch (in.layout) {
            case ReportLayout::TotalFilter: {
                std::string bet;
                // Every cell after the first is joined with a trailing blank; the printed row
                // number stands in place of cell 0.
                for (std::size_t c = 1; c < cells.size(); ++c)
                    bet += cells[c] + " ";
                page.texts.push_back({cl.left + 200, y, std::to_string(r), ReportFont::Body});
                page.texts.push_back({edge(2) + 180, y, bet, ReportFont::Body});
                break;
            }
            case ReportLayout::InvestmentList: {
                // block is r's 25-row block, rounded up, and group cycles 1 to 3 across blocks. On
                // a 75-row page, rows 1–25 go in group 1, 26–50 in group 2 and 51–75 in group 3;
                // row 76 starts again in group 1 on page 2.
                const int block = r / 25 + (r % 25 != 0 ? 1 : 0);
                const int group = block % 3 == 0 ? 3 : block % 3;
                const int v = 3 * (group - 1);
                std::string bet;
                // Cells 1 to 3 are joined with no separator; cell 0 is not printed.
                for (std::size_t c = 1; c <= 3 && c < cells.size(); ++c)
                    bet += cells[c];
                page.texts.push_back({edge(v) + 170, y, std::to_string(r), ReportFont::Body});
                page.texts.push_back({edge(v + 1) + 180, y, bet, ReportFont::Body});
                break;
            }
            default:
                for (int c = 0; c < cl.columns && c < static_cast<int>(cells.size()); ++c)
                    page.texts.push_back({edge(c) + cl.bodyOffset, y,
                                          cells[static_cast<std::size_t>(c)], ReportFont::Body});
            }
        }
        // Every table page gets a footer, placed below band 28 at the per-layout footerX.
        page.texts.push_back(
            {cl.footerX, 28 * H / 29 + 130, reportFooter(pageCount, p), ReportFont::Body});
    }
    return pages;
}

ReportPage layoutSettingsPage(const SettingsPageInput& in)
{
    const int W = in.width;
    const int H = in.height;
    ReportPage page;
    page.texts.push_back({(W - in.titleWidth) / 2, H / 29 - 50, in.title, ReportFont::Title});
    page.texts.push_back({W / 14, 2 * H / 29 - 20, "打印日期:" + in.date, ReportFont::Body});
    // Lines step by a thirtieth of H from k = 4; each right-hand text starts half a width to the
    // right of its left-hand one.
    int k = 4;
    for (const auto& [left, right] : in.lines) {
        page.texts.push_back({W / 10, k * H / 30, left, ReportFont::Body});
        page.texts.push_back({W / 10 + W / 2, k * H / 30, right, ReportFont::Body});
        ++k;
    }
    return page;
}

} // namespace pickora
