/*
 * Classifies each character of a line for the draw reader, working directly on raw UTF-8 or GBK
 * bytes. ASCII bytes go through asciiKind. Longer characters are measured with utf8Length or
 * gbkLength and looked up in kWideChars, in the line's encoding. Full-width digits become their
 * ASCII digit, and any other wide character becomes a word unit. isUtf8 walks a whole text with
 * the same strict sequence check.
 */
#include "acquire/import_characters.h"

#include <string_view>

namespace pickora::importchars {

namespace {

struct WideChar {
    const char* utf8;
    const char* gbk;
    Kind kind;
};

// The characters beyond ASCII the reader knows: separators and date marks, and the words table
// headers name their columns with; every other one is a nameless word character.
constexpr WideChar kWideChars[] = {
    {"\xEF\xBC\x8C", "\xA3\xAC", Kind::Blank}, // ，
    {"\xE3\x80\x81", "\xA1\xA2", Kind::Blank}, // 、
    {"\xE3\x80\x80", "\xA1\xA1", Kind::Blank}, // full-width blank
    {"\xEF\xBC\x9B", "\xA3\xBB", Kind::Blank}, // ；
    {"\xEF\xBC\x88", "\xA3\xA8", Kind::Blank}, // （
    {"\xEF\xBC\x89", "\xA3\xA9", Kind::Blank}, // ）
    {"\xE7\xAC\xAC", "\xB5\xDA", Kind::Blank}, // 第 (第24061201期)
    {"\xE6\x9C\x9F", "\xC6\xDA", Kind::Blank}, // 期
    {"\xEF\xBC\x9A", "\xA3\xBA", Kind::Colon}, // ：
    {"\xE5\xB9\xB4", "\xC4\xEA", Kind::Year},  // 年
    {"\xE6\x9C\x88", "\xD4\xC2", Kind::Month}, // 月
    {"\xE6\x97\xA5", "\xC8\xD5", Kind::Day},   // 日
    {"\xE5\x8F\xB7", "\xBA\xC5", Kind::Word},  // 号
    {"\xE7\xA0\x81", "\xC2\xEB", Kind::Word},  // 码
    {"\xE6\x95\xB0", "\xCA\xFD", Kind::Word},  // 数
    {"\xE6\xAC\xA1", "\xB4\xCE", Kind::Word},  // 次
    {"\xE5\xBC\x80", "\xBF\xAA", Kind::Word},  // 开
    {"\xE5\xA5\x96", "\xBD\xB1", Kind::Word},  // 奖
    {"\xE4\xBD\x8D", "\xCE\xBB", Kind::Word},  // 位
    {"\xE7\x90\x83", "\xC7\xF2", Kind::Word},  // 球
    {"\xE7\xBA\xA2", "\xBA\xEC", Kind::Word},  // 红
    {"\xE4\xB8\xAD", "\xD6\xD0", Kind::Word},  // 中
    {"\xE4\xB8\xAA", "\xB8\xF6", Kind::Word},  // 个
    {"\xE7\xBB\x93", "\xBD\xE1", Kind::Word},  // 结
    {"\xE6\x9E\x9C", "\xB9\xFB", Kind::Word},  // 果
    {"\xE4\xB8\x80", "\xD2\xBB", Kind::Word},  // 一
    {"\xE4\xBA\x8C", "\xB6\xFE", Kind::Word},  // 二
    {"\xE4\xB8\x89", "\xC8\xFD", Kind::Word},  // 三
    {"\xE5\x9B\x9B", "\xCB\xC4", Kind::Word},  // 四
    {"\xE4\xBA\x94", "\xCE\xE5", Kind::Word},  // 五
};

Kind asciiKind(char c)
{
    // Digits and letters are settled first; of the remaining ASCII, only tab and '|' mark a cell.
    // Space, comma, quotes, control characters and any punctuation not listed fall to Blank.
    if (c >= '0' && c <= '9')
        return Kind::Digit;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return Kind::Word;
    switch (c) {
    case '\t':
    case '|':
        return Kind::Cell;
    case '-':
        return Kind::Dash;
    case '/':
        return Kind::Slash;
    case '.':
        return Kind::Dot;
    case ':':
        return Kind::Colon;
    default:
        return Kind::Blank;
    }
}

// The length of the GBK character at `text[i]`: two bytes for a lead byte followed by a trail
// byte, otherwise one.
std::size_t gbkLength(std::string_view text, std::size_t i)
{
    // A lead byte in the last position has no trail byte, so it counts as one byte. For example,
    // A3 AC is one two-byte character, while A3 at the end of the line is one byte.
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0x81 && lead <= 0xFE && i + 1 < text.size()) {
        const auto trail = static_cast<unsigned char>(text[i + 1]);
        if (trail >= 0x40 && trail <= 0xFE && trail != 0x7F)
            return 2;
    }
    return 1;
}

Unit wideUnit(std::string_view character, TextEncoding encoding)
{
    // The entry is matched in the line's own encoding, but the UTF-8 spelling is always returned,
    // so later code compares names in one encoding only. For table entries, ch is 0.
    for (const WideChar& w : kWideChars)
        if (character == (encoding == TextEncoding::Utf8 ? w.utf8 : w.gbk))
            return {w.kind, 0, w.utf8};
    // Full-width digits ０..９.
    if (encoding == TextEncoding::Utf8 && character.size() == 3
        && character.substr(0, 2) == "\xEF\xBC" && static_cast<unsigned char>(character[2]) >= 0x90
        && static_cast<unsigned char>(character[2]) <= 0x99)
        return {Kind::Digit,
                static_cast<char>('0' + (static_cast<unsigned char>(character[2]) - 0x90))};
    // Same for GBK, using the second byte: 0xB3 yields '3'.
    if (encoding == TextEncoding::Gbk && character.size() == 2
        && static_cast<unsigned char>(character[0]) == 0xA3
        && static_cast<unsigned char>(character[1]) >= 0xB0
        && static_cast<unsigned char>(character[1]) <= 0xB9)
        return {Kind::Digit,
                static_cast<char>('0' + (static_cast<unsigned char>(character[1]) - 0xB0))};
    return {Kind::Word, 0};
}

} // namespace

std::size_t utf8Length(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // A lead byte below 0x80 is ASCII. Continuation bytes, C0, C1 and F5 and above cannot start a
    // sequence and return 0.
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // low and high narrow the allowed second byte per the UTF-8 standard: E0 and F0 exclude
        // overlong forms, ED excludes surrogates, and F4 excludes code points above U+10FFFF.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else
        return 0;
    // A sequence cut off by the end of the text is malformed, not shorter.
    if (i + length > text.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8Length(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::vector<Unit> unitsOf(std::string_view line, TextEncoding encoding)
{
    std::vector<Unit> units;
    // A line never yields more units than it has bytes, so reserving line.size() avoids regrowth.
    units.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        if (static_cast<unsigned char>(line[i]) < 0x80) {
            units.push_back({asciiKind(line[i]), line[i]});
            ++i;
            continue;
        }
        std::size_t length =
            encoding == TextEncoding::Utf8 ? utf8Length(line, i) : gbkLength(line, i);
        // A malformed byte advances by one and becomes a single Word unit, since it matches no
        // table entry; the loop therefore always progresses.
        if (length == 0)
            length = 1;
        units.push_back(wideUnit(line.substr(i, length), encoding));
        i += length;
    }
    return units;
}

} // namespace pickora::importchars
