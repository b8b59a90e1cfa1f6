#pragma once
// The money a replay really moves. The overall balance of a replay counts a loss carried into the
// next run through that run's total, so it leaves out a last loss nobody recovers and, after a
// failed plan, counts carried losses twice; these figures follow the cash instead: every stake
// paid and every prize received by the listed runs, in the order they happen.

#include <cstdint>
#include <vector>

#include "invest/investment_simulation.h"

namespace pickora {

struct CashFigures {
    std::int64_t actual = 0;      // 实际盈亏: all prizes - all stakes
    std::int64_t maxDrawdown = 0; // 最大回撤: largest fall from an earlier peak
    std::int64_t capitalNeeded = 0; // 所需本金: the lowest the cash goes below 0, as a positive sum
    int longestLosingStreak = 0; // 最长连亏: most runs lost in a row
    friend bool operator==(const CashFigures&, const CashFigures&) = default;
};

// What one run pays: its stakes, that is its total without the loss carried into it (that loss
// was paid by the earlier runs).
std::int64_t runStakes(const SimulationResultRow& run);

// The cash after each listed run, starting from 0 before the first: the line the chart draws.
std::vector<std::int64_t> cashLine(const SimulationResult& result);

// The figures of the replay. A run pays its stakes draw by draw before its prize can arrive, so
// the cash is lowest just before a winning draw's prize: the drawdown and the capital count that
// point too, not only the balance after each run.
CashFigures cashFigures(const SimulationResult& result);

} // namespace pickora
