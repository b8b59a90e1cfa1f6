#include "acquire/draw_import.h"

#include <algorithm>
#include <optional>

#include "acquire/table_header.h"
#include "store/calendar_date.h"
#include "store/draw_history.h"

namespace pickora {

using importchars::Kind;
using importchars::Unit;

namespace {

constexpr int kHighestNumber = 11;
constexpr std::size_t kNumbersPerDraw = kStoredNumbers;
// Runs of this many digits or more are issues (or a yyyymmdd date); shorter ones are numbers.
constexpr std::size_t kLongRun = 7;

// --- dates and times ---------------------------------------------------------------------

int valueOf(std::string_view digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// "%.2d" of a value 0..99.
std::string twoDigits(int value)
{
    return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// "yyyy-mm-dd" of a real day of the years 2000..2099.
std::string dateText(int year, int month, int day)
{
    return "20" + twoDigits(year % 100) + "-" + twoDigits(month) + "-" + twoDigits(day);
}

// The digits of the run starting at `i` (empty when units[i] is no digit).
std::string digitRun(const std::vector<Unit>& units, std::size_t i)
{
    std::string run;
    while (i < units.size() && units[i].kind == Kind::Digit)
        run += units[i++].ch;
    return run;
}

bool startsRun(const std::vector<Unit>& units, std::size_t i)
{
    return units[i].kind == Kind::Digit && (i == 0 || units[i - 1].kind != Kind::Digit);
}

void blankOut(std::vector<Unit>& units, std::size_t from, std::size_t to)
{
    for (std::size_t k = from; k < to; ++k)
        units[k] = {Kind::Blank, ' '};
}

// Finds yyyy-mm-dd, yyyy/mm/dd, yyyy.mm.dd and yyyy年m月d日 dates, blanks them out and returns
// the first.
std::string takeDates(std::vector<Unit>& units)
{
    std::string first;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (!startsRun(units, i))
            continue;
        const std::string year = digitRun(units, i);
        std::size_t k = i + year.size();
        if (year.size() != 4 || k >= units.size())
            continue;
        const Kind mark = units[k].kind;
        const bool chinese = mark == Kind::Year;
        if (mark != Kind::Dash && mark != Kind::Slash && mark != Kind::Dot && !chinese)
            continue;
        const std::string month = digitRun(units, k + 1);
        k += 1 + month.size();
        if (month.empty() || month.size() > 2 || k >= units.size()
            || units[k].kind != (chinese ? Kind::Month : mark))
            continue;
        const std::string day = digitRun(units, k + 1);
        k += 1 + day.size();
        if (day.empty() || day.size() > 2)
            continue;
        const int y = valueOf(year);
        if (y < 2000 || y > 2099 || !isRealDay({y, valueOf(month), valueOf(day)}))
            continue;
        if (chinese && k < units.size() && units[k].kind == Kind::Day)
            ++k;
        if (first.empty())
            first = dateText(y, valueOf(month), valueOf(day));
        blankOut(units, i, k);
        i = k - 1;
    }
    return first;
}

// Blanks out times of day: h:mm or h:mm:ss.
void dropTimes(std::vector<Unit>& units)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (!startsRun(units, i))
            continue;
        const std::string hours = digitRun(units, i);
        std::size_t k = i + hours.size();
        if (hours.size() > 2 || k >= units.size() || units[k].kind != Kind::Colon)
            continue;
        std::size_t end = 0;
        while (k < units.size() && units[k].kind == Kind::Colon) {
            const std::string part = digitRun(units, k + 1);
            if (part.size() != 2)
                break;
            k += 1 + part.size();
            end = k;
        }
        if (end == 0)
            continue;
        blankOut(units, i, end);
        i = end - 1;
    }
}

// A yyyymmdd date of an eight-digit run, or empty.
std::string compactDate(std::string_view digits)
{
    if (digits.size() != 8)
        return {};
    const int y = valueOf(digits.substr(0, 4));
    const int m = valueOf(digits.substr(4, 2));
    const int d = valueOf(digits.substr(6, 2));
    if (y < 2000 || y > 2099 || !isRealDay({y, m, d}))
        return {};
    return dateText(y, m, d);
}

// --- the line ----------------------------------------------------------------------------

struct Run {
    std::string digits;
    int column;     // the table column it stands in
    std::size_t at; // its first unit

    bool isLong() const { return digits.size() >= kLongRun; }
};

std::string shown(std::string_view digits)
{
    return digits.size() > 20 ? std::string(digits.substr(0, 20)) + "…" : std::string(digits);
}

// Five numbers of 1..11, none twice, written into `numbers`; else the first fault.
Problem checkDraw(const std::vector<std::string>& digits, std::array<int, kStoredNumbers>& numbers)
{
    unsigned seen = 0;
    for (std::size_t i = 0; i < digits.size() && i < kNumbersPerDraw; ++i) {
        const int value = digits[i].size() <= 3 ? valueOf(digits[i]) : 0;
        if (value < 1 || value > kHighestNumber)
            return "号码 " + shown(digits[i]) + " 不在 01..11 之间";
        if ((seen >> value) & 1U)
            return "号码 " + twoDigits(value) + " 重复";
        seen |= 1U << value;
        numbers[i] = value;
    }
    return {};
}

const char* const kAmbiguous = "分不清哪 5 个数是开奖号码，请连同表头行一起导入";

// Five numbers, or the refusal their line gets.
struct DrawChoice {
    std::vector<std::string> numbers;
    Problem problem;
};

bool isDraw(const std::vector<std::string>& digits)
{
    std::array<int, kStoredNumbers> numbers{};
    return digits.size() == kNumbersPerDraw && !checkDraw(digits, numbers);
}

// Without a header: of a copied table line, the one cell holding a draw; else the numbers after
// the issue (before it when none follow), of which the first five are the draw when no other
// five in a row overlapping them or standing before them could be one.
DrawChoice drawWithoutHeader(const std::vector<Run>& runs, std::size_t issueAt)
{
    std::map<int, std::vector<std::string>> byColumn;
    for (const Run& run : runs)
        if (!run.isLong())
            byColumn[run.column].push_back(run.digits);
    if (byColumn.size() > 1) {
        std::vector<const std::vector<std::string>*> holders;
        std::vector<const std::vector<std::string>*> draws;
        for (const auto& [column, digits] : byColumn)
            if (digits.size() == kNumbersPerDraw) {
                holders.push_back(&digits);
                if (isDraw(digits))
                    draws.push_back(&digits);
            }
        if (draws.size() > 1)
            return {{}, kAmbiguous};
        if (draws.size() == 1)
            return {*draws.front(), {}};
        if (holders.size() == 1)
            return {*holders.front(), {}};
    }
    std::vector<std::string> after;
    std::vector<std::string> before;
    for (const Run& run : runs)
        if (!run.isLong())
            (run.at > issueAt ? after : before).push_back(run.digits);
    std::vector<std::string>& numbers = after.empty() ? before : after;
    if (numbers.size() <= kNumbersPerDraw)
        return {numbers, {}};
    const auto window = [&](std::size_t from) {
        return std::vector<std::string>(numbers.begin() + static_cast<std::ptrdiff_t>(from),
                                        numbers.begin()
                                            + static_cast<std::ptrdiff_t>(from + kNumbersPerDraw));
    };
    const bool firstIsDraw = isDraw(window(0));
    const std::size_t lastStart = numbers.size() - kNumbersPerDraw;
    const std::size_t reach = firstIsDraw ? std::min(lastStart, kNumbersPerDraw - 1) : lastStart;
    for (std::size_t from = 1; from <= reach; ++from)
        if (isDraw(window(from)))
            return {{}, kAmbiguous};
    return {window(0), {}};
}

// With a header: the columns it names.
DrawChoice drawOfColumns(const std::vector<Run>& runs, const TableColumns& table)
{
    DrawChoice choice;
    if (!table.ballByBall()) {
        for (const Run& run : runs)
            if (run.column == table.drawColumn)
                choice.numbers.push_back(run.digits);
        return choice;
    }
    for (int ball = 0; ball < kStoredNumbers; ++ball) {
        const std::size_t b = static_cast<std::size_t>(ball);
        std::vector<std::string> inColumn;
        for (const Run& run : runs)
            if (run.column == table.balls[b])
                inColumn.push_back(run.digits);
        if (inColumn.size() != 1)
            return {{}, "“" + table.ballNames[b] + "”列应是一个号码"};
        choice.numbers.push_back(inColumn.front());
    }
    return choice;
}

ImportedLine refusal(std::string reason, std::string issue = {})
{
    ImportedLine line;
    line.reason = std::move(reason);
    line.issue = std::move(issue);
    return line;
}

} // namespace

std::string normalisedIssue(std::string_view digits)
{
    std::string issue;
    switch (digits.size()) {
    case 5:
    case 6:
        // An issue of the year 2000 written as an integer, as the history export writes it.
        issue = std::string(8 - digits.size(), '0') + std::string(digits);
        break;
    case 7:
        issue = "0" + std::string(digits);
        break;
    case 8:
        issue = std::string(digits);
        break;
    case 9:
        if (digits[6] == '0')
            issue = std::string(digits.substr(0, 6)) + std::string(digits.substr(7));
        break;
    case 10:
        if (digits.substr(0, 2) == "20")
            issue = std::string(digits.substr(2));
        break;
    case 11:
        if (digits.substr(0, 2) == "20" && digits[8] == '0')
            issue = std::string(digits.substr(2, 6)) + std::string(digits.substr(9));
        break;
    default:
        break;
    }
    if (issue.empty()
        || !std::all_of(issue.begin(), issue.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    const std::string_view text(issue);
    if (!isRealDay({2000 + valueOf(text.substr(0, 2)), valueOf(text.substr(2, 2)),
                    valueOf(text.substr(4, 2))})
        || valueOf(text.substr(6, 2)) < 1)
        return {};
    return issue;
}

ImportedLine readDrawLine(std::string_view text, TextEncoding encoding, bool& handled,
                          const TableColumns* header)
{
    handled = false;
    std::vector<Unit> units = importchars::unitsOf(text, encoding);
    // The header's columns hold when the line has as many; else the line is read on its own.
    std::vector<int> columns;
    const TableColumns* table = nullptr;
    if (header != nullptr) {
        columns = columnsOf(units, header->mark);
        if (usedColumns(units, columns) == header->columnCount)
            table = header;
    }
    if (table == nullptr)
        columns = columnsOf(units, ColumnMark::Cell);
    std::string date = takeDates(units);
    const bool lineHasDate = !date.empty();
    dropTimes(units);

    std::vector<Run> runs;
    bool words = false;
    for (std::size_t i = 0; i < units.size(); ++i) {
        words = words || units[i].kind == Kind::Word;
        if (startsRun(units, i))
            runs.push_back({digitRun(units, i), columns[i], i});
    }
    // The runs that may hold the issue: under a header, those of its issue column, or else
    // those outside the ball columns.
    const auto mayBeIssue = [&](const Run& run) {
        if (!run.isLong())
            return false;
        if (table == nullptr)
            return true;
        if (table->issueColumn >= 0)
            return run.column == table->issueColumn;
        return run.column != table->drawColumn
               && std::find(table->balls.begin(), table->balls.end(), run.column)
                      == table->balls.end();
    };
    std::vector<Run> longRuns;
    for (const Run& run : runs)
        if (mayBeIssue(run))
            longRuns.push_back(run);
    const bool anyShortRun =
        std::any_of(runs.begin(), runs.end(), [](const Run& run) { return !run.isLong(); });

    // The history export writes a year-2000 issue as an integer of 5 or 6 digits ("61204").
    // It stands first on the line and is not one of the numbers.
    if (longRuns.empty() && !runs.empty() && runs.front().digits.size() >= 5
        && !normalisedIssue(runs.front().digits).empty()) {
        longRuns.push_back(runs.front());
        runs.erase(runs.begin());
    }

    // The issue: the one long run, or of two long runs the one that is an issue while the other
    // is a yyyymmdd date (the pairing whose date is the issue's own preferred).
    std::string issue;
    std::size_t issueAt = 0;
    if (longRuns.size() == 1) {
        issue = normalisedIssue(longRuns[0].digits);
        issueAt = longRuns[0].at;
        if (issue.empty()) {
            handled = true;
            return refusal("期号 " + shown(longRuns[0].digits) + " 的形式不对（应为yymmddnn）");
        }
    } else if (longRuns.size() == 2 && !lineHasDate) {
        std::string fallbackIssue;
        std::string fallbackDate;
        std::size_t fallbackAt = 0;
        for (std::size_t first = 0; first < 2 && issue.empty(); ++first) {
            const std::string candidate = normalisedIssue(longRuns[first].digits);
            const std::string day = compactDate(longRuns[1 - first].digits);
            if (candidate.empty() || day.empty())
                continue;
            if (day == dateOfIssue(candidate)) {
                issue = candidate;
                date = day;
                issueAt = longRuns[first].at;
            } else if (fallbackIssue.empty()) {
                fallbackIssue = candidate;
                fallbackDate = day;
                fallbackAt = longRuns[first].at;
            }
        }
        if (issue.empty()) {
            issue = fallbackIssue;
            date = fallbackDate;
            issueAt = fallbackAt;
        }
        if (issue.empty()) {
            handled = true;
            return refusal("一行中有两个期号");
        }
    } else if (longRuns.size() >= 2) {
        handled = true;
        return refusal("一行中有多个期号");
    }

    if (issue.empty()) {
        // No issue: a line without digits, or with words and no date, is a header.
        if ((!anyShortRun && !lineHasDate) || (words && !lineHasDate))
            return {};
        handled = true;
        return refusal("没有期号");
    }
    handled = true;

    // The numbers: the header's columns, or the five the line shows on its own.
    const DrawChoice choice =
        table != nullptr ? drawOfColumns(runs, *table) : drawWithoutHeader(runs, issueAt);
    if (choice.problem)
        return refusal(*choice.problem, issue);
    if (choice.numbers.size() != kNumbersPerDraw)
        return refusal("号码有 " + std::to_string(choice.numbers.size()) + " 个，应为 5 个", issue);
    ImportedLine line;
    line.issue = issue;
    if (Problem problem = checkDraw(choice.numbers, line.numbers))
        return refusal(*problem, issue);
    line.date = date.empty() ? dateOfIssue(issue) : date;
    return line;
}

ImportText readDrawText(std::string_view bytes) { return readDrawText(bytes, {}); }

ImportText readDrawText(std::string_view bytes,
                        const std::function<void(std::size_t bytesRead)>& progress)
{
    constexpr int kProgressEveryLines = 4096;
    ImportText result;
    std::size_t start = 0;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        start = 3;
    result.encoding =
        importchars::isUtf8(bytes.substr(start)) ? TextEncoding::Utf8 : TextEncoding::Gbk;
    // Room for every line that may hold a draw, so the list is not copied as it grows.
    std::size_t withDigits = 0;
    bool digitSeen = false;
    for (std::size_t k = start; k < bytes.size(); ++k) {
        digitSeen = digitSeen || (bytes[k] >= '0' && bytes[k] <= '9');
        if (bytes[k] == '\n' || bytes[k] == '\r' || k + 1 == bytes.size()) {
            withDigits += digitSeen ? 1 : 0;
            digitSeen = false;
        }
    }
    result.lines.reserve(withDigits);
    int lineNumber = 0;
    // The last header naming ball columns; the lines under it are read by its columns.
    std::optional<TableColumns> header;
    std::size_t i = start;
    while (i < bytes.size()) {
        std::size_t end = i;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        ++lineNumber;
        if (progress && lineNumber % kProgressEveryLines == 0)
            progress(i);
        bool handled = false;
        const std::string_view text = bytes.substr(i, end - i);
        ImportedLine line =
            readDrawLine(text, result.encoding, handled, header ? &*header : nullptr);
        if (!handled) {
            if (std::optional<TableColumns> named = readTableHeader(text, result.encoding))
                header = std::move(named);
        } else {
            line.lineNumber = lineNumber;
            line.offset = i;
            line.length = end - i;
            result.lines.push_back(std::move(line));
        }
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size()
            && bytes[end + 1] == '\n')
            ++end;
        i = end + 1;
    }
    return result;
}

std::string numbersText(const std::array<int, kStoredNumbers>& numbers)
{
    std::string text;
    for (const int n : numbers) {
        if (!text.empty())
            text += ' ';
        text += twoDigits(n);
    }
    return text;
}

void LineNotes::assign(std::size_t lines)
{
    index_.assign(lines, 0);
    texts_.assign(1, std::string());
    shared_.clear();
}

void LineNotes::set(std::size_t line, std::string text)
{
    if (const auto known = shared_.find(text); known != shared_.end()) {
        index_[line] = known->second;
        return;
    }
    const auto at = static_cast<std::uint32_t>(texts_.size());
    texts_.push_back(std::move(text));
    if (shared_.size() < kMaxShared)
        shared_.emplace(texts_.back(), at);
    index_[line] = at;
}

ImportPlan planImport(const ImportText& text, const StoredNumbers& stored,
                      std::optional<CalendarDate> today)
{
    ImportPlan plan;
    const std::size_t count = text.lines.size();
    plan.statuses.assign(count, ImportStatus::Refused);
    plan.notes.assign(count);

    // The lines of each issue, found by sorting the read lines by issue and line: the first line
    // of an issue is the one written, and an issue given two ways conflicts on every line. (A
    // sorted list takes a fraction of the memory of a map over millions of lines.)
    struct Given {
        std::int64_t issue;
        std::uint32_t line; // its numbers are read from the line itself
    };
    std::vector<Given> given;
    given.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        if (!text.lines[i].refused())
            given.push_back({*issueValue(text.lines[i].issue), static_cast<std::uint32_t>(i)});
    const auto numbersOf = [&text](const Given& g) -> const std::array<int, kStoredNumbers>& {
        return text.lines[g.line].numbers;
    };
    std::sort(given.begin(), given.end(), [](const Given& a, const Given& b) {
        return a.issue != b.issue ? a.issue < b.issue : a.line < b.line;
    });
    std::vector<bool> firstOfIssue(count, false);
    std::vector<bool> givenTwoWays(count, false);
    std::size_t issues = 0;
    for (std::size_t a = 0, b = 0; a < given.size(); a = b) {
        bool differ = false;
        for (b = a; b < given.size() && given[b].issue == given[a].issue; ++b)
            differ = differ || numbersOf(given[b]) != numbersOf(given[a]);
        firstOfIssue[given[a].line] = true;
        ++issues;
        for (std::size_t k = a; differ && k < b; ++k)
            givenTwoWays[given[k].line] = true;
    }
    std::vector<Given>().swap(given); // frees it (assigning {} would keep its capacity)
    plan.draws.reserve(issues);

    for (std::size_t i = 0; i < count; ++i) {
        const ImportedLine& line = text.lines[i];
        if (line.refused()) {
            plan.notes.set(i, *line.reason);
            ++plan.refusedLines;
            continue;
        }
        if (const Problem future = today ? issueDateProblem(line.issue, *today) : std::nullopt) {
            plan.notes.set(i, *future);
            ++plan.refusedLines;
            continue;
        }
        const std::int64_t issue = *issueValue(line.issue);
        const auto storedRow = stored.find(issue);
        if (storedRow != stored.end()) {
            if (storedRow->second == line.numbers) {
                plan.statuses[i] = ImportStatus::Stored;
                ++plan.storedLines;
            } else {
                plan.statuses[i] = ImportStatus::Conflicting;
                plan.notes.set(i, "已存的号码是 " + numbersText(storedRow->second));
                ++plan.conflictingLines;
            }
            continue;
        }
        if (givenTwoWays[i]) {
            plan.statuses[i] = ImportStatus::Conflicting;
            plan.notes.set(i, "文本中同一期号的号码不同");
            ++plan.conflictingLines;
            continue;
        }
        if (!firstOfIssue[i]) {
            // The text repeats a draw it gives already: it is written once.
            plan.statuses[i] = ImportStatus::Stored;
            plan.notes.set(i, "文本中已有这一期");
            ++plan.storedLines;
            continue;
        }
        plan.statuses[i] = ImportStatus::New;
        ++plan.newLines;
        plan.draws.push_back({line.issue, line.numbers, line.date});
    }
    std::sort(plan.draws.begin(), plan.draws.end(),
              [](const DownloadedDraw& a, const DownloadedDraw& b) { return a.issue < b.issue; });
    return plan;
}

} // namespace pickora
