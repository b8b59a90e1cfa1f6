#pragma once
// The texts a player reads from the back-test bench: the two grids (the pick rows with the
// random rows, and the total filter's row), the short names of the rows, and the grids as CSV.

#include <string>
#include <string_view>
#include <vector>

#include "recommend/backtest_bench.h"

namespace pickora {

struct BenchTable {
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
};

// "间隔回补（间隔5期，选6个）", "随机选号（选3个）": what the first column shows.
std::string benchRowLabel(const BenchRow& row);
// The verdict as the grid writes it ("好于随机", "不如随机", "与随机相当", "期数太少").
std::string benchVerdictText(const BenchRow& row);

// The recommenders and the random rows. `position` is "前三", "中三" or "后三".
BenchTable benchPickTable(const BacktestBench& bench, std::string_view position);
// The total filter's row (no body row when the bench has none).
BenchTable benchFilterTable(const BacktestBench& bench, std::string_view position);

// The tables one after the other, a blank line between them; fields with a comma, a quote or
// a line break are quoted; lines end with CR LF.
std::string benchCsv(const std::vector<BenchTable>& tables);

// A share as a percentage with one decimal ("12.5%"); "—" with nothing to share.
std::string percentText(double part, double whole);

} // namespace pickora
