/*
 * Turns the bench's rows into display tables and CSV text. benchPickTable and benchFilterTable
 * each take the rows of their kind and turn running totals into per-period averages and
 * percentages. A row with no evaluated period gets dashes in every column after its label and
 * count, with only the verdict shown. benchCsv joins tables into one CSV text with CRLF line ends
 * and a blank line between tables.
 */
#include "recommend/backtest_bench_text.h"

#include <cmath>
#include <cstdio>

namespace pickora {

namespace {

constexpr std::string_view kNone = "—";

std::string_view shortName(const BenchRow& row)
{
    // Shortens the four method captions; any other name, such as the filter's or random's, is used
    // as it stands.
    static constexpr std::pair<std::string_view, std::string_view> kShort[] = {
        {"最优间隔回补选号", "间隔回补"},
        {"最优亲密数字选号", "亲密数字"},
        {"最优开奖干支选号", "开奖干支"},
        {"最优四步综合选号", "四步综合"},
    };
    for (const auto& [name, brief] : kShort)
        if (row.name == name)
            return brief;
    return row.name;
}

// Two averages with the decimals the verdict needs: more when it says they differ and the
// shorter forms would print them alike.
int averageDecimals(const BenchRow& row, double a, double b, int least)
{
    const ChanceVerdict v = row.verdict();
    return v == ChanceVerdict::Better || v == ChanceVerdict::Worse
               ? decimalsToTellApart(a, b, least)
               : least;
}

std::string money(double yuan)
{
    char buffer[32];
    // Random rows' expected prizes are fractional, so every prize is rounded to whole yuan.
    std::snprintf(buffer, sizeof buffer, "%.0f", std::round(yuan));
    return buffer;
}

std::string returnText(const BenchRow& row)
{
    // A row with no stake shows a dash instead of a return rate.
    return row.stake > 0 ? percentText(row.prize, static_cast<double>(row.stake))
                         : std::string(kNone);
}

// A row that evaluated no period: its label, 0 periods, the verdict and dashes.
std::vector<std::string> unevaluatedRow(std::vector<std::string> cells, const BenchRow& row,
                                        std::size_t columns)
{
    // Fills the remaining columns with dashes up to the header width. Column 5 is the verdict in
    // both tables' header order.
    cells.resize(columns, std::string(kNone));
    cells[5] = benchVerdictText(row);
    return cells;
}

std::string csvField(const std::string& text)
{
    // Quotes a field only when it holds a comma, a quote or a line break, doubling each inner
    // quote: a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string headerForCsv(std::string text)
{
    // Headers break lines with \n for the table view, and CSV joins them, so "评估\n期数" becomes
    // "评估期数".
    std::erase(text, '\n');
    return text;
}

} // namespace

std::string percentText(double part, double whole)
{
    // A zero or negative whole gives a dash; part 1 of whole 8 gives 12.5 before one-decimal
    // formatting.
    if (whole <= 0)
        return std::string(kNone);
    return fixedText(100.0 * part / whole, 1) + "%";
}

std::string benchRowLabel(const BenchRow& row)
{
    return std::string(shortName(row)) + "（" + row.settings + "）";
}

std::string benchVerdictText(const BenchRow& row)
{
    const ChanceVerdict v = row.verdict();
    // The too-few-periods verdict gets the bench's own wording; every other verdict uses
    // verdictText.
    return v == ChanceVerdict::TooFewPeriods ? "期数太少" : verdictText(v);
}

BenchTable benchPickTable(const BacktestBench& bench, std::string_view position)
{
    const int k = bench.input().pickCount;
    BenchTable table;
    table.headers = {"方法（设置）",   "评估\n期数", "平均选\n号个数",
                     "平均中\n奖个数", "随机\n期望", "结论"};
    // One column per hit count 0…k, so the column count follows pickCount and matches hitPeriods'
    // k + 1 entries.
    for (int h = 0; h <= k; ++h)
        table.headers.push_back("中" + std::to_string(h) + "个\n的期数");
    const std::string group = std::string(position) + "组选";
    table.headers.insert(table.headers.end(), {"全中率", "随机\n全中率", group + "\n投入(元)",
                                               group + "\n中奖(元)", "回报率"});
    for (const BenchRow& row : bench.rows()) {
        // The filter row has its own table.
        if (row.kind == BenchRow::Kind::Filter)
            continue;
        const double periods = row.periods;
        std::vector<std::string> cells = {benchRowLabel(row), std::to_string(row.periods)};
        if (row.periods == 0) {
            table.rows.push_back(unevaluatedRow(std::move(cells), row, table.headers.size()));
            continue;
        }
        // Both averages are per evaluated period. For random rows they come out equal, since
        // observedTotal returns the expectation.
        const double average = row.observedTotal() / periods;
        const double chance = row.chance.expected / periods;
        const int decimals = averageDecimals(row, average, chance, 2);
        cells.push_back(fixedText(static_cast<double>(row.sizeTotal) / periods, 2));
        cells.push_back(fixedText(average, decimals));
        cells.push_back(fixedText(chance, decimals));
        cells.push_back(benchVerdictText(row));
        // Each hit-count column is the share of evaluated periods, expected shares for random
        // rows.
        for (const double count : row.hitPeriods)
            cells.push_back(percentText(count, periods));
        cells.push_back(percentText(row.allHitPeriods(), periods));
        cells.push_back(percentText(row.allHitChance, periods));
        cells.push_back(std::to_string(row.stake));
        cells.push_back(money(row.prize));
        cells.push_back(returnText(row));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

BenchTable benchFilterTable(const BacktestBench& bench, std::string_view position)
{
    BenchTable table;
    const std::string direct = std::string(position) + "直选";
    table.headers = {"方法（条件）",      "评估期数",          "平均保留注数",
                     "开奖号码保留率",    "随机保留率",        "结论",
                     direct + "投入(元)", direct + "中奖(元)", "回报率"};
    for (const BenchRow& row : bench.rows()) {
        if (row.kind != BenchRow::Kind::Filter)
            continue;
        std::vector<std::string> cells = {benchRowLabel(row), std::to_string(row.periods)};
        if (row.periods == 0) {
            table.rows.push_back(unevaluatedRow(std::move(cells), row, table.headers.size()));
            continue;
        }
        const double periods = row.periods;
        // Rates are turned into percentages before the decimals are chosen: 12 drawn bets kept
        // over 80 periods is 15%.
        const double kept = 100.0 * static_cast<double>(row.chance.observed) / periods;
        const double chance = 100.0 * row.chance.expected / periods;
        const int decimals = averageDecimals(row, kept, chance, 1);
        cells.push_back(fixedText(static_cast<double>(row.sizeTotal) / periods, 1));
        cells.push_back(fixedText(kept, decimals) + "%");
        cells.push_back(fixedText(chance, decimals) + "%");
        cells.push_back(benchVerdictText(row));
        cells.push_back(std::to_string(row.stake));
        cells.push_back(money(row.prize));
        cells.push_back(returnText(row));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

std::string benchCsv(const std::vector<BenchTable>& tables)
{
    std::string csv;
    // Writes one CSV record; header fields lose their line breaks before quoting.
    const auto line = [&csv](const std::vector<std::string>& fields, bool header) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                csv += ',';
            csv += csvField(header ? headerForCsv(fields[i]) : fields[i]);
        }
        csv += "\r\n";
    };
    for (std::size_t t = 0; t < tables.size(); ++t) {
        // A blank line separates consecutive tables, with none before the first.
        if (t > 0)
            csv += "\r\n";
        line(tables[t].headers, true);
        for (const std::vector<std::string>& row : tables[t].rows)
            line(row, false);
    }
    return csv;
}

} // namespace pickora
