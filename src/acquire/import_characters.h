#pragma once
// What each character of a pasted or opened line is to the draw reader: digits (full-width ones
// too), blanks and punctuation, cell marks of copied tables, the marks inside dates and times,
// and words. Lines come as UTF-8 or GBK bytes; both are read without converting the text.

#include <cstddef>
#include <string_view>
#include <vector>

namespace pickora {

enum class TextEncoding { Utf8, Gbk };

namespace importchars {

enum class Kind {
    Digit,
    Blank, // blanks, commas, "，", "、", quotes and other punctuation
    Cell,  // tab or "|": ends a cell of a copied table
    Dash,  // "-", "/", ".": inside a date
    Slash,
    Dot,
    Colon, // ":" or "："
    Year,  // "年", "月", "日"
    Month,
    Day,
    Word // letters and other characters: a header or a weekday
};

struct Unit {
    Kind kind;
    char ch;                    // an ASCII character as it is; '0'..'9' for full-width digits
    const char* wide = nullptr; // UTF-8 of a character beyond ASCII the reader knows by name
};

// The length of the UTF-8 sequence at `text[i]`, or 0 when it is not well formed.
std::size_t utf8Length(std::string_view text, std::size_t i);
bool isUtf8(std::string_view text);

// One unit per character of the line.
std::vector<Unit> unitsOf(std::string_view line, TextEncoding encoding);

} // namespace importchars
} // namespace pickora
