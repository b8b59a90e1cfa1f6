/*
 * Tests the draw import, which turns pasted or loaded text into lottery draws. readDrawLine reads
 * one line into an issue, numbers and a date, or refuses it with a reason. readDrawText splits a
 * whole text into lines, reports its encoding and keeps each line's number, offset and length in
 * the raw bytes. normalisedIssue maps a run of digits to an eight-digit yymmddnn issue or to
 * nothing. planImport takes what readDrawText gave and sorts each line against the stored draws,
 * giving a status and note per line and the new draws to write. Most tests are tables of cases
 * looped under SCOPED_TRACE, so a failure names its row.
 */
#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "acquire/draw_import.h"
#include "store/history_export.h"

using namespace pickora;

namespace {

using Numbers = std::array<int, kStoredNumbers>;

// Opens the file in binary mode so CR, LF and a byte order mark reach the reader untouched. A
// missing file gives an empty string, which the fixture test stops on with ASSERT_FALSE.
std::string fixture(const std::string& name)
{
    std::ifstream file(std::string(PICKORA_FIXTURES) + "/import/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// One row of the single-line table: the text as a player types or pastes it, and what readDrawLine
// must give back.
struct LineCase {
    const char* name;
    std::string line;
    std::string issue; // expected issue ("" when the line has none)
    Numbers numbers;   // expected numbers of a read line
    std::string date;  // expected date of a read line
};

// Every single-line case is read as UTF-8. handled comes back false for a line that is passed
// over, such as a header or a blank line, and true for a line that was either read or refused.
ImportedLine readOne(const std::string& line, bool& handled)
{
    return readDrawLine(line, TextEncoding::Utf8, handled);
}

} // namespace

// Every shape here must give the same draw, issue 24061201, in the order written and not sorted. A
// ten-digit issue such as 2024061201 and the eleven-digit 20240612001 both shrink to 24061201. A
// seven-digit export issue gains a leading zero. A date written in the line wins over the one the
// issue implies, so 2024.6.13 is kept.
TEST(DrawImport, ReadsTheShapesPlayersHave)
{
    // The drawn order, which the reader must keep: 05 11 02 08 01 stays {5, 11, 2, 8, 1}.
    const Numbers draw{5, 11, 2, 8, 1};
    const LineCase cases[] = {
        {"typed with blanks", "24061201 05 11 02 08 01", "24061201", draw, "2024-06-12"},
        {"typed without leading zeros", "24061201 5 11 2 8 1", "24061201", draw, "2024-06-12"},
        {"mixed separators", "24061201,05-11|02，08、01", "24061201", draw, "2024-06-12"},
        {"many blanks and tabs", "  24061201 \t  05   11\t02 08 01  ", "24061201", draw,
         "2024-06-12"},
        {"issue in Chinese", "第24061201期：05 11 02 08 01", "24061201", draw, "2024-06-12"},
        {"web table, numbers in one cell", "24061201\t2024-06-12\t星期三\t05 11 02 08 01",
         "24061201", draw, "2024-06-12"},
        {"web table, commas in one cell", "24061201\t2024-06-12\t星期三\t05,11,02,08,01",
         "24061201", draw, "2024-06-12"},
        {"web table with sum and span cells", "24061201\t2024-06-12\t周三\t05 11 02 08 01\t27\t10",
         "24061201", draw, "2024-06-12"},
        {"web table, one ball per cell", "2024061201\t2024-06-12 09:10:00\t05\t11\t02\t08\t01",
         "24061201", draw, "2024-06-12"},
        {"pipe table", "| 24061201 | 2024-06-12 | 05 11 02 08 01 | 27 |", "24061201", draw,
         "2024-06-12"},
        {"CSV row", "2024061201,2024/06/12,5,11,2,8,1", "24061201", draw, "2024-06-12"},
        {"CSV row, quoted numbers", "\"24061201\",\"05,11,02,08,01\"", "24061201", draw,
         "2024-06-12"},
        {"the program's export", "24061201 05 11 02 08 01 ", "24061201", draw, "2024-06-12"},
        {"export of a 2009 issue (seven digits)", "9123101 05 11 02 08 01 ", "09123101", draw,
         "2009-12-31"},
        {"date first, then the issue", "2024-06-12 24061201 05 11 02 08 01", "24061201", draw,
         "2024-06-12"},
        {"date of the line kept", "24061201 2024.6.13 05 11 02 08 01", "24061201", draw,
         "2024-06-13"},
        {"date in Chinese", "2024年6月12日 24061201 05 11 02 08 01", "24061201", draw,
         "2024-06-12"},
        {"yyyymmdd before the issue", "20240612 24061201 05 11 02 08 01", "24061201", draw,
         "2024-06-12"},
        {"yyyymmdd after an issue of 2020", "20061201,20200612,05,11,02,08,01", "20061201", draw,
         "2020-06-12"},
        {"three-digit draw number", "20240612001 05 11 02 08 01", "24061201", draw, "2024-06-12"},
        {"full-width digits", "２４０６１２０１ ０５ １１ ０２ ０８ ０１", "24061201", draw,
         "2024-06-12"},
    };
    // SCOPED_TRACE attaches the case name to any failure inside this iteration.
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool handled = false;
        const ImportedLine line = readOne(c.line, handled);
        EXPECT_TRUE(handled);
        // The text after << is evaluated only when the check fails, that is only for a refused
        // line, so reason is dereferenced only then.
        EXPECT_FALSE(line.refused()) << *line.reason;
        EXPECT_EQ(line.issue, c.issue);
        EXPECT_EQ(line.numbers, c.numbers);
        EXPECT_EQ(line.date, c.date);
    }
}

// A refused line still reports its issue when one was found. When the issue is missing, malformed
// or given twice, issue stays empty. Six numbers are refused as ambiguous rather than cut to five.
// Repeats are compared by value, so 5 and 05 collide and the reason quotes 05. A date alone is not
// taken for an issue, and a twelve-digit run is no issue form.
TEST(DrawImport, RefusesWithTheReason)
{
    const struct {
        const char* name;
        std::string line;
        std::string reason;
        std::string issue;
    } cases[] = {
        {"four numbers", "24061201 05 11 02 08", "号码有 4 个，应为 5 个", "24061201"},
        {"six numbers", "24061201 05 11 02 08 01 03",
         "分不清哪 5 个数是开奖号码，请连同表头行一起导入", "24061201"},
        {"no numbers", "24061201", "号码有 0 个，应为 5 个", "24061201"},
        {"twelve", "24061201 05 11 02 08 12", "号码 12 不在 01..11 之间", "24061201"},
        {"zero", "24061201 00 11 02 08 01", "号码 00 不在 01..11 之间", "24061201"},
        {"a long number", "24061201 05 11 02 08 0001", "号码 0001 不在 01..11 之间", "24061201"},
        {"repeated", "24061201 05 11 02 05 01", "号码 05 重复", "24061201"},
        {"repeated without zeros", "24061201 5 11 2 05 1", "号码 05 重复", "24061201"},
        {"no issue", "05 11 02 08 01", "没有期号", ""},
        {"only a date", "2024-06-12 05 11 02 08 01", "没有期号", ""},
        {"date with words, no issue", "2024-06-12 星期三 05 11 02 08 01", "没有期号", ""},
        {"month 13", "24131201 05 11 02 08 01", "期号 24131201 的形式不对（应为yymmddnn）", ""},
        {"30 February", "24023001 05 11 02 08 01", "期号 24023001 的形式不对（应为yymmddnn）", ""},
        {"draw number 00", "24061200 05 11 02 08 01", "期号 24061200 的形式不对（应为yymmddnn）",
         ""},
        {"twelve digits", "202406120001 05 11 02 08 01",
         "期号 202406120001 的形式不对（应为yymmddnn）", ""},
        {"two issues", "24061201 24061202 05 11 02 08 01", "一行中有两个期号", ""},
        {"three long runs", "24061201 24061202 24061203 05 11 02 08 01", "一行中有多个期号", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool handled = false;
        const ImportedLine line = readOne(c.line, handled);
        EXPECT_TRUE(handled);
        EXPECT_TRUE(line.refused());
        // reason is an optional string; the comparison also fails when the line carries no reason
        // at all.
        EXPECT_EQ(line.reason, c.reason);
        EXPECT_EQ(line.issue, c.issue);
    }
}

// Results tables as web pages and spreadsheets give them: a header line (or none), one column
// per ball or one for the draw, and other numeric columns before or after the balls. The last
// line of each text is read, or refused with the reason.
TEST(DrawImport, ReadsTheCommonTableShapes)
{
    // Shared by every row that holds more than five possible ball values and no header naming the
    // ball columns, so the reader cannot tell which five are the draw.
    const std::string ambiguous = "分不清哪 5 个数是开奖号码，请连同表头行一起导入";
    // issue is checked in every row, refused or not, which shows the issue is read even when the
    // balls cannot be placed.
    const struct {
        const char* name;
        std::string text;
        std::string issue;
        std::string numbers; // the draw read, or empty when refused
        std::string reason;  // the refusal
    } cases[] = {
        {"weekday and sum, no header", "2026120101,2026/12/01,星期二,05,06,11,08,09,39", "26120101",
         "05 06 11 08 09", ""},
        {"one ball per cell and a sum, no header", "26120104\t2026-12-01\t01\t02\t04\t06\t05\t18",
         "26120104", "01 02 04 06 05", ""},
        {"header-named CSV with BOM",
         "\xEF\xBB\xBF期号,日期,试机号,号码1,号码2,号码3,号码4,号码5,和值\r\n"
         "2026120101,2026-12-01,7,05,06,11,08,09,39\r\n",
         "26120101", "05 06 11 08 09", ""},
        {"header-named CSV, extra columns before the balls",
         "期号,试机号,和值,跨度,第一位,第二位,第三位,第四位,第五位\n26120101,3,39,6,05,06,11,08,09",
         "26120101", "05 06 11 08 09", ""},
        {"GBK CSV header with ratio columns after the balls",
         "\xC6\xDA\xBA\xC5,\xBF\xAA\xBD\xB1\xCA\xB1\xBC\xE4,\xD2\xBB,\xB6\xFE,\xC8\xFD,"
         "\xCB\xC4,\xCE\xE5,\xB4\xF3\xD0\xA1\xB1\xC8,\xC6\xE6\xC5\xBC\xB1\xC8\r\n"
         "26120104,2026-12-01 09:10,01,02,04,06,05,2:3,3:2\r\n",
         "26120104", "01 02 04 06 05", ""},
        {"red balls, 012 route column",
         "期号\t红球1\t红球2\t红球3\t红球4\t红球5\t012路\n26120102\t01\t02\t03\t04\t05\t1:2:2",
         "26120102", "01 02 03 04 05", ""},
        {"draw column after a test-draw column",
         "期号\t开奖时间\t试机号\t开奖号码\t和值\n"
         "26120103\t2026-12-01 09:30\t01 02 03 04 05\t11 10 09 08 07\t45",
         "26120103", "11 10 09 08 07", ""},
        {"blank-separated header",
         "期号 号码1 号码2 号码3 号码4 号码5 跨度\n26120105 07 01 10 03 11 10", "26120105",
         "07 01 10 03 11", ""},
        {"balls, ratios and routes after them, no header",
         "26120101 05 06 11 08 09 39 3:2 2:3 1:2:2", "26120101", "05 06 11 08 09", ""},
        {"weekday, time, sum and span, no header",
         "26120106 2026-12-01 09:50:00 周二 02 04 06 08 10 30 8", "26120106", "02 04 06 08 10", ""},
        {"a ball column holding two numbers",
         "期号,号码1,号码2,号码3,号码4,号码5\n26120101,05,06,11 01,08,09", "26120101", "",
         "“号码3”列应是一个号码"},
        {"an extra column before the balls, no header", "26120101,3,05,06,11,08,09", "26120101", "",
         ambiguous},
        {"a span that could be a ball, no header", "26120101 05 06 11 08 09 06 03", "26120101", "",
         ambiguous},
        {"two cells of five, no header", "26120107\t01 02 03 04 05\t11 10 09 08 07", "26120107", "",
         ambiguous},
        {"a line not shaped like its header is read on its own",
         "期号,号码1,号码2,号码3,号码4,号码5\n第26120108期：01 03 05 07 09", "26120108",
         "01 03 05 07 09", ""},
    };
    // Only the last line of each text is checked. The header lines before it are passed over, so
    // it is the data row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportText text = readDrawText(c.text);
        // ASSERT stops this case before back() could be called on an empty list.
        ASSERT_FALSE(text.lines.empty());
        const ImportedLine& line = text.lines.back();
        EXPECT_EQ(line.issue, c.issue);
        // An empty expected numbers string marks a refusal row.
        if (c.numbers.empty()) {
            EXPECT_EQ(line.reason, c.reason);
        } else {
            EXPECT_FALSE(line.refused()) << *line.reason;
            // numbersText prints the numbers two-digit, blank-separated, in drawn order, e.g. "05
            // 06 11 08 09".
            EXPECT_EQ(numbersText(line.numbers), c.numbers);
        }
    }
}

// Header rows, record counts, partial dates, separators and blanks are neither read nor refused.
// handled starts at true so the test shows the reader sets it to false rather than leaving it
// alone.
TEST(DrawImport, HeaderAndBlankLinesArePassedOver)
{
    for (const std::string line :
         {"", "   \t ", "期号\t开奖日期\t开奖号码", "期号,日期,号码1,号码2,号码3,号码4,号码5",
          "共 3000 条记录", "2024年6月 开奖结果", "-----+-----", "issue,date,n1,n2,n3,n4,n5"}) {
        SCOPED_TRACE(line);
        bool handled = true;
        readOne(line, handled);
        EXPECT_FALSE(handled);
    }
}

// Each pair maps digits to the expected issue, with "" meaning none. The cases show seven digits
// gaining a leading zero, ten losing a leading 20, and nine or eleven dropping the first digit of
// a three-digit draw number. So 20240612012 gives 24061212, while 20240612112 and 240612101 give
// nothing because 112 and 101 do not fit two digits. A 19 prefix, 31 June, six digits and 23022901
// are refused, while 24022901 and 00022901 are accepted.
TEST(DrawImport, IssueForms)
{
    const std::pair<std::string, std::string> cases[] = {
        {"24061201", "24061201"},
        {"9123101", "09123101"},
        {"2024061201", "24061201"},
        {"240612001", "24061201"},
        {"20240612012", "24061212"},
        {"20240612112", ""},
        {"240612101", ""},
        {"1924061201", ""},
        {"24022901", "24022901"},
        {"23022901", ""},
        {"00022901", "00022901"},
        {"24063101", ""},
        {"123456", ""},
    };
    for (const auto& [digits, issue] : cases)
        EXPECT_EQ(normalisedIssue(digits), issue) << digits;
}

// Every fixture holds the same three draws, in other shapes, encodings and line ends.
TEST(DrawImport, FilesOfEveryShapeEncodingAndLineEnd)
{
    const struct {
        const char* file;
        TextEncoding encoding;
        std::vector<int> lineNumbers;
    } cases[] = {
        {"web_table_utf8.txt", TextEncoding::Utf8, {2, 3, 4}},
        {"web_table_gbk.txt", TextEncoding::Gbk, {2, 3, 4}},
        {"csv_header_bom.csv", TextEncoding::Utf8, {2, 3, 4}},
        {"export.txt", TextEncoding::Utf8, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = fixture(c.file);
        ASSERT_FALSE(bytes.empty());
        const ImportText text = readDrawText(bytes);
        EXPECT_EQ(text.encoding, c.encoding);
        std::vector<int> lineNumbers;
        // Keyed by issue, so the comparison below does not depend on the order in which the lines
        // were read.
        std::map<std::string, Numbers> draws;
        for (const ImportedLine& line : text.lines) {
            EXPECT_FALSE(line.refused()) << *line.reason;
            lineNumbers.push_back(line.lineNumber);
            draws[line.issue] = line.numbers;
            // The line's bytes: no line end, no byte order mark.
            const std::string_view own = std::string_view(bytes).substr(line.offset, line.length);
            EXPECT_EQ(own.find_first_of("\r\n"), std::string_view::npos);
            // "\xEF" is the first byte of the UTF-8 byte order mark, so this checks the line does
            // not start inside it.
            EXPECT_NE(own.substr(0, 1), "\xEF");
            // Only the issue's last six digits are sought, because a file may write the issue as
            // 9123101 or 2024061201; both contain the last six digits of the issue read.
            EXPECT_NE(own.find(line.issue.substr(2)), std::string_view::npos);
        }
        EXPECT_EQ(lineNumbers, c.lineNumbers);
        // export.txt writes its first draw under a 2009 issue, so only that key differs between
        // the fixtures.
        const std::string first = c.file == std::string("export.txt") ? "09123101" : "24061201";
        EXPECT_EQ(draws, (std::map<std::string, Numbers>{{first, {5, 11, 2, 8, 1}},
                                                         {"24061202", {1, 5, 7, 9, 11}},
                                                         {"24061203", {3, 8, 1, 11, 6}}}));
    }
}

TEST(DrawImport, TypedGbkFileReadsAndRefusesLineByLine)
{
    const ImportText text = readDrawText(fixture("typed_gbk.txt"));
    EXPECT_EQ(text.encoding, TextEncoding::Gbk);
    std::vector<std::pair<int, std::string>> got;
    for (const ImportedLine& line : text.lines)
        got.emplace_back(line.lineNumber, line.refused()
                                              ? *line.reason
                                              : line.issue + " " + numbersText(line.numbers));
    EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{1, "24061201 05 11 02 08 01"},
                                                             {3, "24061202 01 05 07 09 11"},
                                                             {4, "号码有 4 个，应为 5 个"},
                                                             {5, "号码 12 不在 01..11 之间"},
                                                             {6, "号码 03 重复"},
                                                             {7, "没有期号"}}));
}

TEST(DrawImport, LineEndsAndByteOrderMark)
{
    const std::string lines[] = {"24061201 05 11 02 08 01", "24061202 01 05 07 09 11"};
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        for (const bool bom : {false, true}) {
            SCOPED_TRACE((bom ? "BOM " : "") + std::to_string(end.size()));
            const std::string bytes =
                (bom ? "\xEF\xBB\xBF" : "") + lines[0] + end + end + lines[1] + end;
            const ImportText text = readDrawText(bytes);
            ASSERT_EQ(text.lines.size(), 2U);
            EXPECT_EQ(text.lines[0].lineNumber, 1);
            EXPECT_EQ(text.lines[1].lineNumber, 3);
            // Cutting the input at offset and length must give back exactly the line as written,
            // with no BOM and no line end.
            EXPECT_EQ(bytes.substr(text.lines[0].offset, text.lines[0].length), lines[0]);
            EXPECT_EQ(bytes.substr(text.lines[1].offset, text.lines[1].length), lines[1]);
        }
    }
    // Without a last line end, and an empty text.
    EXPECT_EQ(readDrawText("24061201 05 11 02 08 01").lines.size(), 1U);
    EXPECT_TRUE(readDrawText("").lines.empty());
}

// historyExportLine takes the issue as an int, so 9123101 has lost its leading zero, and reading
// it back must restore 09123101.
TEST(DrawImport, ExportLinesReadBack)
{
    const std::vector<std::vector<int>> rows = {
        {9123101, 5, 11, 2, 8, 1}, {10061201, 1, 2, 3, 4, 10}, {24123184, 11, 10, 9, 8, 7}};
    std::string file;
    for (const std::vector<int>& row : rows)
        file += historyExportLine(row) + "\r\n";
    const ImportText text = readDrawText(file);
    ASSERT_EQ(text.lines.size(), rows.size());
    EXPECT_EQ(text.lines[0].issue, "09123101");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FALSE(text.lines[i].refused());
        // stoi turns "09123101" back into 9123101, so every row can be matched against its int
        // issue.
        EXPECT_EQ(std::stoi(text.lines[i].issue), rows[i][0]);
        EXPECT_EQ(text.lines[i].numbers,
                  (Numbers{rows[i][1], rows[i][2], rows[i][3], rows[i][4], rows[i][5]}));
    }
}

// Status rules shown here: New when the issue is neither stored nor met again in the text with
// other numbers; Stored when the numbers match the stored draw or an earlier line; Conflicting
// when they differ from the stored draw or from another line with the same issue. Both 24061205
// lines are Conflicting, the earlier one too, so conflicts inside the text are judged over the
// whole text, not only against earlier lines.
TEST(DrawImport, PlanSortsNewStoredConflictingAndRefused)
{
    const std::string pasted = "24061203 03 08 01 11 06\n" // new
                               "24061201 05 11 02 08 01\n" // stored, same numbers
                               "24061202 01 02 03 04 05\n" // stored with other numbers
                               "24061204 01 02 03 04\n"    // refused
                               "24061205 01 02 03 04 05\n" // given two ways in the text
                               "24061203 03 08 01 11 06\n" // repeats a new draw
                               "24061205 01 02 03 04 06\n"
                               "24061120 07 08 09 10 11\n"; // new, older than every stored one
    // Stored draws are keyed by the int issue, with the numbers in drawn order.
    const StoredNumbers stored = {{24061201, {5, 11, 2, 8, 1}}, {24061202, {1, 5, 7, 9, 11}}};
    const ImportPlan plan = planImport(readDrawText(pasted), stored);
    using S = ImportStatus;
    EXPECT_EQ(plan.statuses, (std::vector<S>{S::New, S::Stored, S::Conflicting, S::Refused,
                                             S::Conflicting, S::Stored, S::Conflicting, S::New}));
    // notes has one entry per line read; index 2 is the line whose numbers differ from the stored
    // draw, and its note names the stored numbers.
    EXPECT_EQ(plan.notes[2], "已存的号码是 01 05 07 09 11");
    EXPECT_EQ(plan.notes[3], "号码有 4 个，应为 5 个");
    EXPECT_EQ(plan.notes[4], "文本中同一期号的号码不同");
    EXPECT_EQ(plan.notes[5], "文本中已有这一期");
    EXPECT_EQ(plan.newLines, 2);
    EXPECT_EQ(plan.storedLines, 2);
    EXPECT_EQ(plan.conflictingLines, 3);
    EXPECT_EQ(plan.refusedLines, 1);
    // Written in issue order, each once, with the issue's date.
    ASSERT_EQ(plan.draws.size(), 2U);
    // 24061120 comes first although it was pasted last, because plan.draws is sorted by issue.
    // Each date follows from its issue: 24061120 gives 2024-06-11. 24061203 appears once although
    // it was pasted twice.
    EXPECT_EQ(plan.draws[0], (DownloadedDraw{"24061120", {7, 8, 9, 10, 11}, "2024-06-11"}));
    EXPECT_EQ(plan.draws[1], (DownloadedDraw{"24061203", {3, 8, 1, 11, 6}, "2024-06-12"}));

    // Sorted numbers against the drawn order: the same set is still another draw.
    const ImportPlan sorted = planImport(readDrawText("24061201 01 02 05 08 11"), stored);
    EXPECT_EQ(sorted.statuses, std::vector<S>{S::Conflicting});
    EXPECT_TRUE(sorted.draws.empty());
}

// The example the README gives.
// A long text's notes are shared between lines where they repeat; past the shared texts each
// line keeps its own, and every line still reads its own note.
TEST(DrawImport, EveryLineKeepsItsOwnNoteBeyondTheSharedOnes)
{
    std::string pasted;
    std::vector<std::string> expected;
    for (int i = 0; i < 1500; ++i) {
        // A conflict with the stored draw names the stored numbers: 1500 distinct notes, each
        // line followed by its repeat, which has the same note.
        const int issue = 24061201 + i % 84 + i / 84 * 100;
        char line[64];
        // Each line is 24 characters, so two of them and the terminating null fit in 64.
        std::snprintf(line, sizeof line, "%d 01 02 03 04 05\n%d 01 02 03 04 05\n", issue, issue);
        pasted += line;
    }
    StoredNumbers stored;
    for (int i = 0; i < 1500; ++i) {
        const int issue = 24061201 + i % 84 + i / 84 * 100;
        // The first four numbers are the base-11 digits of i, each plus one, with 11 fixed last.
        // Since 1500 < 11^4, every issue gets a different note. For example, i = 12 gives 02 02 01
        // 01 11.
        const std::array<int, 5> numbers{1 + i % 11, 1 + i / 11 % 11, 1 + i / 121 % 11,
                                         1 + i / 1331 % 11, 11};
        stored[issue] = numbers;
        char note[64];
        std::snprintf(note, sizeof note, "已存的号码是 %02d %02d %02d %02d 11", numbers[0],
                      numbers[1], numbers[2], numbers[3]);
        expected.push_back(note);
    }
    const ImportPlan plan = planImport(readDrawText(pasted), stored);
    ASSERT_EQ(plan.notes.size(), 3000U);
    for (std::size_t i = 0; i < 1500; ++i) {
        // The repeated line carries the same stored-conflict note as its first copy, not the
        // repeated-in-text note.
        EXPECT_EQ(plan.notes[2 * i], expected[i]) << "line " << 2 * i;
        EXPECT_EQ(plan.notes[2 * i + 1], expected[i]) << "line " << 2 * i + 1;
    }
}

TEST(DrawImport, ReadmeExampleGivesThreeNewDraws)
{
    // The header line is passed over. Three shapes follow: a table row, the Chinese issue form
    // with full-width commas, and a CSV row with a ten-digit issue. The empty braces mean nothing
    // is stored, so every line is New.
    const ImportPlan plan =
        planImport(readDrawText("期号\t开奖日期\t星期\t开奖号码\t和值\n"
                                "24061203\t2024-06-12\t星期三\t03 08 01 11 06\t29\n"
                                "第24061202期：01，05，07，09，11\n"
                                "2024061201,2024/06/12,5,11,2,8,1\n"),
                   {});
    EXPECT_EQ(plan.newLines, 3);
    EXPECT_EQ(plan.refusedLines, 0);
    ASSERT_EQ(plan.draws.size(), 3U);
    // Index 1 is the middle issue because the draws are in issue order, the reverse of the text
    // order here.
    EXPECT_EQ(plan.draws[1], (DownloadedDraw{"24061202", {1, 5, 7, 9, 11}, "2024-06-12"}));
}
