/*
 * Reads the header line of a copied results table or CSV file into a TableColumns. The line is
 * split into character units and given one separator mark. Each unit gets a column number. Each
 * column's text is cut into words, and the words decide whether the column names one ball, the
 * whole draw, the issue, or nothing of use. readTableHeader accepts the header only when every
 * ball has its own column, or when there are no ball columns and exactly one draw column; a ball
 * named twice refuses it. columnsOf and usedColumns are public, so lines under the header can be
 * split by the same mark.
 */
#include "acquire/table_header.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace pickora {

using importchars::Kind;
using importchars::Unit;

namespace {

// A unit without wide text never matches; otherwise its UTF-8 must equal utf8 byte for byte.
bool isWide(const Unit& unit, const char* utf8)
{
    return unit.wide != nullptr && std::strcmp(unit.wide, utf8) == 0;
}

// The full-width comma counts as a comma, the same as ASCII ','.
bool isComma(const Unit& unit) { return unit.ch == ',' || isWide(unit, "，"); }

// Space, tab and the full-width ideographic space all count as blanks.
bool isBlank(const Unit& unit) { return unit.ch == ' ' || unit.ch == '\t' || isWide(unit, "　"); }

// A header cell as words: a run of ASCII letters (lower case), a run of digits, or one
// character beyond ASCII ("?" for one the reader does not know). Punctuation is passed over.
std::vector<std::string> wordsOf(const std::vector<Unit>& cell)
{
    std::vector<std::string> words;
    char last = 0; // 'a' after a letter, '0' after a digit
    for (const Unit& unit : cell) {
        const char c = unit.ch;
        char kind = 0;
        std::string piece;
        // Digits are recognised by the unit's kind, not by a character range, so any unit the
        // reader marks as a digit adds c to the word.
        if (unit.kind == Kind::Digit) {
            kind = '0';
            piece = std::string(1, c);
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            kind = 'a';
            // c | 0x20 lowers an ASCII capital: 'N' (0x4E) becomes 'n' (0x6E), and a lower-case
            // letter stays as it is.
            piece = std::string(1, static_cast<char>(c | 0x20));
        } else if (unit.wide != nullptr)
            piece = unit.wide;
        else if (c == 0)
            piece = "?";
        // Punctuation and blanks give no piece and also reset last, so "1-2" gives the two words
        // "1" and "2" rather than "12".
        if (piece.empty()) {
            last = 0;
            continue;
        }
        // Only letters after letters and digits after digits extend a word; wide characters have
        // kind 0 and always stand alone, so "号码1" gives "号", "码", "1" and "No1" gives "no", "1".
        if (kind != 0 && kind == last)
            words.back() += piece;
        else
            words.push_back(piece);
        last = kind;
    }
    return words;
}

bool among(const std::string& word, std::initializer_list<const char*> list)
{
    return std::any_of(list.begin(), list.end(), [&](const char* w) { return word == w; });
}

// The ball a word counts: "1".."5" or "一".."五"; 0 for any other word.
int ordinalOf(const std::string& word)
{
    static const char* const kNumerals[] = {"一", "二", "三", "四", "五"};
    // Only the exact texts are compared: "3" and "三" give 3, but "03", "6" or "10" give 0.
    for (int i = 0; i < kStoredNumbers; ++i)
        if (word == kNumerals[i] || word == std::to_string(i + 1))
            return i + 1;
    return 0;
}

enum class Role { Other, Ball, Draw, Issue };

struct CellRole {
    Role role = Role::Other;
    int ball = 0;
};

CellRole roleOf(const std::vector<std::string>& words)
{
    if (words.empty())
        return {};
    // all(list, skipBall) holds when every word is in list or is the one ordinal skipBall; a
    // skipBall of 0 allows no ordinal.
    const auto all = [&](std::initializer_list<const char*> list, int skipBall) {
        return std::all_of(words.begin(), words.end(), [&](const std::string& w) {
            return (skipBall > 0 && ordinalOf(w) == skipBall) || among(w, list);
        });
    };
    int ordinals = 0;
    int ball = 0;
    // Any word starting with a digit is counted, even one that is not an ordinal, so "012" or "10"
    // makes a ball reading impossible; ball keeps the ordinal of the last counted word.
    for (const std::string& w : words)
        if (ordinalOf(w) > 0 || (w[0] >= '0' && w[0] <= '9')) {
            ++ordinals;
            ball = ordinalOf(w);
        }
    // Example: "第一位" gives "第", "一", "位": one ordinal, ball 1, and the other words are in the
    // list, so the column is ball 1. "012路" counts one digit word, but its ordinal is 0, so it
    // falls through to Other.
    if (ordinals == 1 && ball > 0
        && all({"开", "奖", "号", "码", "第", "位", "球", "红", "中", "个", "n", "no", "ball",
                "num", "number", "red"},
               ball))
        return {Role::Ball, ball};
    // "开奖号码" and "号码" have no digit words and every word is in this list, so they name the whole
    // draw. This is tested before the issue test.
    if (ordinals == 0
        && all({"开", "奖", "号", "码", "中", "结", "果", "numbers", "number", "draw", "result"},
               0))
        return {Role::Draw, 0};
    // The issue test needs at least one of these words, because "号", "no" or "开奖" alone would fit
    // its word list; "期号" passes.
    const bool issueWord = std::any_of(words.begin(), words.end(), [](const std::string& w) {
        return among(w, {"期", "issue", "period", "qihao"});
    });
    if (ordinals == 0 && issueWord
        && all({"期", "号", "数", "次", "开", "奖", "issue", "period", "qihao", "no"}, 0))
        return {Role::Issue, 0};
    return {};
}

// Tab or "|" anywhere wins over commas, and commas win over blanks, so a tab-separated header with
// a comma inside a cell still splits on tabs.
ColumnMark markOfHeader(const std::vector<Unit>& units)
{
    if (std::any_of(units.begin(), units.end(), [](const Unit& u) { return u.kind == Kind::Cell; }))
        return ColumnMark::Cell;
    if (std::any_of(units.begin(), units.end(), isComma))
        return ColumnMark::Comma;
    return ColumnMark::Blank;
}

} // namespace

std::vector<int> columnsOf(const std::vector<Unit>& units, ColumnMark mark)
{
    // Every unit starts in column 0, so a line without separators is one column.
    std::vector<int> columns(units.size(), 0);
    int column = 0;
    bool quoted = false;
    bool text = false;    // the blank-separated column has a character already
    bool pending = false; // blanks stand after it: the next character starts a column
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Unit& unit = units[i];
        switch (mark) {
        case ColumnMark::Cell:
            // The separator takes the column it ends; only later units move on.
            columns[i] = column;
            if (unit.kind == Kind::Cell)
                ++column;
            break;
        case ColumnMark::Comma:
            columns[i] = column;
            // A double quote toggles quoting and stays in its column, and commas between quotes do
            // not split: a,"b,c",d gives three columns.
            if (unit.ch == '"')
                quoted = !quoted;
            else if (!quoted && isComma(unit))
                ++column;
            break;
        case ColumnMark::Blank:
            if (isBlank(unit)) {
                // pending is set only after text, so leading blanks open no column, and blanks
                // stay in the column before them. Example: " a  b " puts a in column 0 and b in
                // column 1.
                pending = text;
            } else {
                if (pending)
                    ++column;
                pending = false;
                text = true;
            }
            columns[i] = column;
            break;
        }
    }
    return columns;
}

int usedColumns(const std::vector<Unit>& units, const std::vector<int>& columns)
{
    int used = 0;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i].kind != Kind::Blank && units[i].kind != Kind::Cell)
            used = std::max(used, columns[i] + 1);
    return used;
}

std::optional<TableColumns> readTableHeader(std::string_view line, TextEncoding encoding)
{
    const std::vector<Unit> units = importchars::unitsOf(line, encoding);
    TableColumns table;
    table.mark = markOfHeader(units);
    const std::vector<int> columns = columnsOf(units, table.mark);
    table.columnCount = usedColumns(units, columns);
    // -1 marks a ball not named yet, because 0 is a real column.
    table.balls.fill(-1);
    int draws = 0;
    for (int c = 0; c < table.columnCount; ++c) {
        std::vector<Unit> cell;
        std::string name;
        // Each column gathers its units by a full pass over the line. Separators are left out;
        // quotes and blanks go on to wordsOf, which passes over them.
        for (std::size_t i = 0; i < units.size(); ++i)
            if (columns[i] == c && units[i].kind != Kind::Cell && !isComma(units[i]))
                cell.push_back(units[i]);
        const std::vector<std::string> words = wordsOf(cell);
        const CellRole role = roleOf(words);
        for (const std::string& w : words)
            name += w;
        switch (role.role) {
        case Role::Ball:
            // role.ball is 1..kStoredNumbers here, because roleOf takes it from ordinalOf.
            if (table.balls[role.ball - 1] >= 0)
                return std::nullopt; // two columns for one ball: which is it?
            table.balls[role.ball - 1] = c;
            table.ballNames[role.ball - 1] = name;
            break;
        case Role::Draw:
            ++draws;
            // The last draw column is kept, but draws counts all of them, so two draw columns
            // refuse a header that lacks complete ball columns.
            table.drawColumn = c;
            break;
        case Role::Issue:
            // Only the first issue column is kept.
            if (table.issueColumn < 0)
                table.issueColumn = c;
            break;
        case Role::Other:
            break;
        }
    }
    const bool everyBall =
        std::all_of(table.balls.begin(), table.balls.end(), [](int c) { return c >= 0; });
    if (everyBall) {
        // With every ball named, any draw column is dropped, so ballByBall() holds.
        table.drawColumn = -1;
        return table;
    }
    // A partial ball set such as balls 1..3 returns nothing, even with a draw column beside it.
    if (draws == 1
        && std::none_of(table.balls.begin(), table.balls.end(), [](int c) { return c >= 0; }))
        return table;
    return std::nullopt;
}

} // namespace pickora
