/*
 * Gives the trend grid's column layout. Column 0 is the issue, column 1 holds the drawn numbers,
 * columns 2 and N + 3 are separators, and every other column is one number. From that kind, the
 * functions derive each column's width, the sample text used to place cell text, and the header
 * text.
 */
#include "analysis/trend_grid_layout.h"

namespace pickora::trendgrid {

ColumnKind columnKind(int column, int totalNumbers)
{
    if (column == 0)
        return ColumnKind::Issue;
    if (column == 1)
        return ColumnKind::Numbers;
    if (column == 2 || column == totalNumbers + 3)
        return ColumnKind::Separator;
    return ColumnKind::Number;
}

int columnWidth(int column, int totalNumbers, int clientWidth)
{
    switch (columnKind(column, totalNumbers)) {
    case ColumnKind::Issue:
        return kIssueWidth;
    case ColumnKind::Numbers:
        return kNumbersWidth;
    case ColumnKind::Separator:
        return kSeparatorWidth;
    case ColumnKind::Number:
        break;
    }
    // Number columns share what is left after kReservedWidth equally. The four columns that are
    // not numbers are left out of the divisor.
    const int width = (clientWidth - kReservedWidth) / (columnCount(totalNumbers) - 4);
    // A grid narrower than the reserved width still gets 1-pixel columns, never zero or negative
    // ones.
    return width > 0 ? width : 1;
}

std::string sampleText(int column, int totalNumbers, int pickCount, bool header)
{
    switch (columnKind(column, totalNumbers)) {
    case ColumnKind::Issue:
        return header ? "记录期号" : "2001001";
    case ColumnKind::Numbers: {
        if (header)
            return "开奖号码";
        std::string text;
        // The widest text the column holds, e.g. pickCount 3 gives "00 00 00".
        for (int j = 0; j < pickCount; ++j)
            text += j == 0 ? "00" : " 00";
        return text;
    }
    case ColumnKind::Separator:
        return {};
    case ColumnKind::Number:
        // "●" stands for the widest body text of a number column.
        return header ? "00" : "●";
    }
    return {};
}

std::string headerText(int column, int totalNumbers)
{
    switch (columnKind(column, totalNumbers)) {
    case ColumnKind::Issue:
        return "记录期号";
    case ColumnKind::Numbers:
        return "开奖号码";
    case ColumnKind::Separator:
        return {};
    case ColumnKind::Number:
        return std::to_string(numberOfColumn(column));
    }
    return {};
}

} // namespace pickora::trendgrid
