#pragma once
// The header line of a copied results table or CSV file, and the columns of the lines under it.
// A header names the ball columns one by one ("号码1".."号码5", "第一位".."第五位", "一".."五",
// "红球1"..) or one column holding the whole draw ("开奖号码", "号码"), and maybe the issue
// column ("期号"); every other column ("和值", "跨度", "大小比", "012路", "试机号", ...) is
// passed over.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "acquire/import_characters.h"
#include "store/draw_types.h"

namespace pickora {

// What separates the columns of a line.
enum class ColumnMark {
    Cell,  // tab or "|": a table copied from a web page or a spreadsheet
    Comma, // "," or "，" outside double quotes: a CSV file
    Blank  // runs of blanks
};

struct TableColumns {
    ColumnMark mark = ColumnMark::Cell;
    int columnCount = 0; // columns holding text, trailing empty ones not counted
    int issueColumn = -1;
    int drawColumn = -1;                               // one column holding all five numbers
    std::array<int, kStoredNumbers> balls{};           // each ball's column, when named one by one
    std::array<std::string, kStoredNumbers> ballNames; // their header texts (UTF-8)

    bool ballByBall() const { return drawColumn < 0; }
};

// The columns a header line names; nothing when the line names no ball columns (then it is
// some other line that is passed over).
std::optional<TableColumns> readTableHeader(std::string_view line, TextEncoding encoding);

// The column of every unit of a line, by the given mark; separators belong to the column they
// end.
std::vector<int> columnsOf(const std::vector<importchars::Unit>& units, ColumnMark mark);

// The columns holding text: one past the last column with a character other than blanks and
// separators.
int usedColumns(const std::vector<importchars::Unit>& units, const std::vector<int>& columns);

} // namespace pickora
