#pragma once
// Reading draws from text a player pastes or opens: results pages copied from a browser, CSV
// files, the draw editor's own export, lines typed by hand. Each line gives an issue (all
// digits), five numbers 1..11 and maybe a date, separated by any mix of blanks, tabs, commas,
// "-", "|", "，" or "、". A header line naming the ball columns ("号码1".., "开奖号码") tells
// where the draw stands in the lines under it; other header lines and blank lines are passed
// over; every other line is read or refused with its reason. Then each read draw is compared with
// the stored ones: new, already stored, or conflicting.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "acquire/downloaded_draws.h"
#include "acquire/import_characters.h"
#include "store/draw_types.h"
#include "store/issue_date.h"
#include "store/problem.h"

namespace pickora {

struct TableColumns;

// One line that holds a draw or was refused.
// The members are ordered so that a long text's millions of lines carry no padding.
struct ImportedLine {
    int lineNumber = 0;                        // 1-based, counting every line of the text
    std::array<int, kStoredNumbers> numbers{}; // in the line's order; valid when not refused
    std::size_t offset = 0;                    // the line's bytes in the text, without its line end
    std::size_t length = 0;
    Problem reason;    // why it was refused (UTF-8); nothing when read
    std::string issue; // yymmddnn; may be set on a refused line too
    std::string date;  // "yyyy-mm-dd": the line's own date, else the issue's

    bool refused() const { return reason.has_value(); }
};

struct ImportText {
    TextEncoding encoding = TextEncoding::Utf8; // UTF-8 when the bytes are valid UTF-8
    std::vector<ImportedLine> lines;
};

// Reads a whole text: UTF-8 (with or without a byte order mark) or GBK, lines ending in CR LF,
// LF or CR. A header line naming the ball columns holds for the lines under it.
ImportText readDrawText(std::string_view bytes);
// The same, telling `progress` every few thousand lines how many bytes have been read.
ImportText readDrawText(std::string_view bytes,
                        const std::function<void(std::size_t bytesRead)>& progress);

// Reads one line (already without its line end) of the given encoding. `handled` is false for a
// blank or header line, which the reader passes over. Under a header naming the ball columns
// (when the line has its number of columns) the draw is read from those columns. Otherwise the
// draw is the five numbers of the one table cell holding a draw, or the first five numbers after
// the issue (dates, times and weekdays passed over) with the rest passed over; a line where
// another five in a row could be the draw as well is refused as ambiguous, never guessed.
ImportedLine readDrawLine(std::string_view line, TextEncoding encoding, bool& handled,
                          const TableColumns* header = nullptr);

// The normalised issue of a run of digits: 8 digits yymmddnn as they are; 5 to 7 digits (a year
// 2000-2009 issue written as an integer) with its leading zeros back; 10 digits 20yymmddnn
// without the century; 9 or 11 digits with a three-digit draw number below 100 shortened to two.
// The date part must be a real day and the draw number at least 01. Empty when not an issue.
std::string normalisedIssue(std::string_view digits);

enum class ImportStatus : std::uint8_t { New, Stored, Conflicting, Refused };

// A note per line of a text, most lines having none and many sharing one text (a repeated line's
// "文本中已有这一期"): each line keeps the index of its text, so a text of millions of lines costs
// four bytes a line rather than a string each. The first kMaxShared distinct texts are shared;
// later ones are kept one per line, so a text of all-different notes does not grow a look-up table
// as well.
class LineNotes {
public:
    void assign(std::size_t lines);
    void set(std::size_t line, std::string text);
    // The note of `line`; empty when it has none.
    const std::string& operator[](std::size_t line) const { return texts_[index_[line]]; }
    std::size_t size() const { return index_.size(); }

private:
    static constexpr std::size_t kMaxShared = 1024;
    std::vector<std::uint32_t> index_;
    std::deque<std::string> texts_{std::string()}; // index 0: no note; addresses never move
    std::unordered_map<std::string_view, std::uint32_t> shared_;
};

struct ImportPlan {
    std::vector<ImportStatus> statuses; // one per line of the text
    LineNotes notes;                    // per line: the reason of a refusal or of a conflict
    std::vector<DownloadedDraw> draws;  // the new draws, each issue once, in issue order
    int newLines = 0;
    int storedLines = 0;
    int conflictingLines = 0;
    int refusedLines = 0;
};

// The stored draws of a table by issue value.
using StoredNumbers = std::map<std::int64_t, std::array<int, kStoredNumbers>>;

// New: an issue not stored (written once even when the text repeats it); already stored: the
// same issue with the same numbers in the same order; conflicting: the same issue with other
// numbers, stored or on another line of the text (such lines are never written).
// With `today`, a line whose issue lies after tomorrow is refused too (see issueDateProblem).
ImportPlan planImport(const ImportText& text, const StoredNumbers& stored,
                      std::optional<CalendarDate> today = std::nullopt);

// "05 11 02 08 01"
std::string numbersText(const std::array<int, kStoredNumbers>& numbers);

} // namespace pickora
