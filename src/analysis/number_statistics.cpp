/*
 * Turns per-draw presence masks into per-number statistics and their display texts, and builds a
 * table of running omissions for every draw and number. presenceMasks copies one mask per history
 * row, bit x set when number x is in that draw. numberStatistics and CellOmissions both read those
 * masks in the order given. numberStatistics summarises each number over all masks, while
 * CellOmissions keeps the running value after every draw.
 */
#include "analysis/number_statistics.h"

#include <algorithm>
#include <cstdio>

namespace pickora {

std::string_view statisticCaption(StatisticRow row)
{
    switch (row) {
    case StatisticRow::Appearances:
        return "出现次数";
    case StatisticRow::MeanOmission:
        return "平均遗漏";
    case StatisticRow::MaxOmission:
        return "最大遗漏";
    case StatisticRow::MaxRun:
        return "最大连出";
    case StatisticRow::CurrentOmission:
        return "当前遗漏";
    }
    // Reached only for a value outside the enumerators; it gives an empty caption.
    return {};
}

std::string statisticText(const NumberStatistics& statistics, StatisticRow row)
{
    switch (row) {
    case StatisticRow::Appearances:
        return std::to_string(statistics.appearances);
    case StatisticRow::MeanOmission: {
        char text[32];
        // One decimal, e.g. 8 misses over 2 appearances give 8 / 3 = 2.67, shown as "2.7".
        std::snprintf(text, sizeof text, "%.1f", statistics.meanOmission);
        return text;
    }
    case StatisticRow::MaxOmission:
        return std::to_string(statistics.maxOmission);
    case StatisticRow::MaxRun:
        return std::to_string(statistics.maxRun);
    case StatisticRow::CurrentOmission:
        return std::to_string(statistics.currentOmission);
    }
    return {};
}

std::vector<std::uint32_t> presenceMasks(const DrawHistory& history)
{
    std::vector<std::uint32_t> masks;
    masks.reserve(history.rows.size());
    for (const TrendRow& row : history.rows)
        masks.push_back(row.presence);
    return masks;
}

std::vector<NumberStatistics> numberStatistics(std::span<const std::uint32_t> presence,
                                               int totalNumbers)
{
    // A negative count gives an empty result and the loop below does not run.
    std::vector<NumberStatistics> result(static_cast<std::size_t>(std::max(totalNumbers, 0)));
    const int draws = static_cast<int>(presence.size());
    for (int x = 1; x <= totalNumbers; ++x) {
        NumberStatistics& s = result[static_cast<std::size_t>(x - 1)];
        int absence = 0; // the run of draws without x that the walk is in
        int run = 0;     // the run of draws with x
        for (const std::uint32_t mask : presence) {
            if ((mask >> x) & 1U) {
                ++s.appearances;
                absence = 0;
                s.maxRun = std::max(s.maxRun, ++run);
            } else {
                run = 0;
                s.maxOmission = std::max(s.maxOmission, ++absence);
            }
        }
        // The gap still open after the last mask, so 0 when x is in the last draw.
        s.currentOmission = absence;
        // The misses are spread over appearances + 1 gaps, so 10 draws with 2 appearances give 8 /
        // 3. With no draws this is 0 / 1 = 0.
        s.meanOmission = static_cast<double>(draws - s.appearances) / (s.appearances + 1);
    }
    return result;
}

CellOmissions::CellOmissions(std::span<const std::uint32_t> presence, int totalNumbers)
    : drawCount_(static_cast<int>(presence.size())), totalNumbers_(std::max(totalNumbers, 0))
{
    // Row-major storage: draw d and number x sit at cell d * totalNumbers + (x - 1), the order the
    // loop below fills them.
    values_.resize(static_cast<std::size_t>(drawCount_) * static_cast<std::size_t>(totalNumbers_));
    // The running absence of every number; one pass over the draws.
    std::vector<std::int32_t> absence(static_cast<std::size_t>(totalNumbers_), 0);
    std::size_t cell = 0;
    for (const std::uint32_t mask : presence) {
        for (int x = 1; x <= totalNumbers_; ++x, ++cell) {
            std::int32_t& a = absence[static_cast<std::size_t>(x - 1)];
            // 0 in a draw that holds x. Otherwise one more than the previous value, so the first
            // miss at the start of the history is 1.
            a = ((mask >> x) & 1U) ? 0 : a + 1;
            values_[cell] = a;
        }
    }
}

} // namespace pickora
