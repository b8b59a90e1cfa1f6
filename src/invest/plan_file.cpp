/*
 * Turns plan settings and grid rows into plan file text and reads such text back. planFileText
 * writes each settings string and then each cell on a line of its own, every line ended by CR LF.
 * parsePlanFile reads the settings lines first, then groups the remaining lines into rows of a
 * fixed column count, checking each cell with parseWholeNumber.
 */
#include "invest/plan_file.h"

#include <charconv>

#include "store/text_lines.h"

namespace pickora {

std::string planFileText(const std::vector<std::string>& settings,
                         const std::vector<std::vector<std::string>>& rows)
{
    std::string text;
    for (const std::string& line : settings)
        text += line + "\r\n";
    for (const auto& row : rows)
        for (const std::string& cell : row)
            text += cell + "\r\n";
    return text;
}

bool parseWholeNumber(std::string_view text, std::int64_t& value)
{
    // Spaces and tabs on both sides are dropped and one leading plus sign is allowed; the rest
    // must be a whole number that uses every character, so " 12 " and "+12" give 12, while "12a",
    // an empty text or a value beyond 64 bits give false.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

LoadedPlan parsePlanFile(std::string_view text, int settingsCount, int columns)
{
    LoadedPlan plan;
    const std::vector<std::string_view> lines = splitLines(text);
    std::size_t next = 0;
    for (int i = 0; i < settingsCount; ++i) {
        // When the text has fewer lines than settingsCount, each missing setting becomes an empty
        // string and missingSettings is set, so callers may still index every setting.
        if (next < lines.size())
            plan.settings.emplace_back(lines[next++]);
        else {
            plan.settings.emplace_back();
            plan.missingSettings = true;
        }
    }
    // A file ends with CR LF, which leaves no line behind; blank lines at the very end (an
    // editor's extra newline) are not a row.
    std::size_t end = lines.size();
    while (end > next && lines[end - 1].empty())
        --end;
    // Example with 7 columns: 10 lines after the settings give one full row, then a second row
    // that stops after 3 cells; cells holds both rows, rows holds only the first, and failed is
    // set.
    while (next < end) {
        std::vector<std::string> cells;
        std::vector<std::int64_t> values;
        for (int c = 0; c < columns; ++c) {
            if (next >= end) {
                plan.failed = true; // the row is cut short
                break;
            }
            std::int64_t value = 0;
            const std::string_view cell = lines[next++];
            if (!parseWholeNumber(cell, value)) {
                plan.failed = true;
                break;
            }
            cells.emplace_back(cell);
            values.push_back(value);
        }
        plan.cells.push_back(std::move(cells));
        if (plan.failed)
            break;
        plan.rows.push_back(std::move(values));
    }
    return plan;
}

} // namespace pickora
