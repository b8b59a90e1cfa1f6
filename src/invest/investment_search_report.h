#pragma once
// What a strategy search tells the player besides its best settings: which settings it changed
// and what that did to the balance, and whether the best settings hold on draws they were not
// chosen on: the same search on the first two thirds of the history, its best settings replayed
// on the last third.

#include <atomic>
#include <cstdint>
#include <string>

#include "invest/investment_figures.h"
#include "invest/investment_search.h"

namespace pickora {

// The strategy the window shows: its swept items and the figures of its replay.
struct StrategyFigures {
    SearchItems items;
    std::int64_t balance = 0;
    CashFigures cash;
};

// The items of the settings' C, W and R.
SearchItems itemsOf(const SimulationSettings& settings);
StrategyFigures strategyFigures(const SimulationSettings& settings, const SimulationResult& replay);

// e.g. "搜索完成（共25500种组合），改用最佳设置：中出后间隔期数 0→1，连续投入期数 1→3。
// 总体赢余 800→1600，实际盈亏 600→1400。"
std::string searchChangeText(const StrategyFigures& before, const StrategyFigures& after,
                             const SearchOutcome& outcome, int combinations);

// Rows [first, first + count) of a table as a history of their own (gaps counted afresh).
HitGapTable gapTableRows(const HitGapTable& table, int first, int count);
// The first two thirds (rounded down) of `draws`.
inline int sampleDraws(int draws) { return draws * 2 / 3; }

struct OutOfSampleCheck {
    enum class Status { Done, TooFewDraws, Stopped };
    Status status = Status::TooFewDraws;
    int sampleDraws = 0; // the first part, where the search chose
    int checkDraws = 0;  // the last part, where its choice is replayed
    SearchItems best;
    CashFigures inSample;  // the chosen settings on the first part
    CashFigures outSample; // the same settings on the last part
};

// The search on the first two thirds and a replay of its best on the rest. `stop` and `progress`
// as for searchStrategy; a stop leaves the check Stopped. The search runs on two thirds of the
// draws, so the whole check costs less than the search on all of them.
OutOfSampleCheck checkOutOfSample(const HitGapTable& table, const SimulationSettings& settings,
                                  bool intervalMode, int threads, const std::atomic<bool>& stop,
                                  std::atomic<int>& progress);

// "用前2/3期搜索的最佳设置，在后1/3期的实际盈亏：-200（…）"
std::string outOfSampleText(const OutOfSampleCheck& check);

} // namespace pickora
