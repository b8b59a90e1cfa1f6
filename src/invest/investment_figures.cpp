/*
 * Follows a replay as cash rather than as its balance. runStakes is a run's own outlay: its total
 * minus the loss carried into it. cashLine starts at 0 and adds, run by run, the prize of a won
 * run minus the stakes. cashFigures walks the same rows but takes the stakes off before adding a
 * prize, and tracks the lowest cash, the fall from the peak and the longest run of losses.
 */
#include "invest/investment_figures.h"

#include <algorithm>

namespace pickora {

std::int64_t runStakes(const SimulationResultRow& run) { return run.row.total - run.carried; }

std::vector<std::int64_t> cashLine(const SimulationResult& result)
{
    std::vector<std::int64_t> line{0};
    line.reserve(result.rows.size() + 1);
    for (const SimulationResultRow& run : result.rows)
        line.push_back(line.back() + (run.won ? run.row.prize : 0) - runStakes(run));
    return line;
}

CashFigures cashFigures(const SimulationResult& result)
{
    CashFigures figures;
    std::int64_t cash = 0;
    std::int64_t peak = 0;
    std::int64_t lowest = 0;
    int losing = 0;
    for (const SimulationResultRow& run : result.rows) {
        cash -= runStakes(run); // every stake is paid before the run's prize can come
        lowest = std::min(lowest, cash);
        // Example: the peak is 100 and stakes of 30 leave the cash at 70. The drawdown is then 30,
        // even if that run's prize comes right after. The peak only moves after a prize.
        figures.maxDrawdown = std::max(figures.maxDrawdown, peak - cash);
        if (run.won) {
            cash += run.row.prize;
            peak = std::max(peak, cash);
            losing = 0;
        } else {
            figures.longestLosingStreak = std::max(figures.longestLosingStreak, ++losing);
        }
    }
    figures.actual = cash;
    figures.capitalNeeded = -lowest;
    return figures;
}

} // namespace pickora
