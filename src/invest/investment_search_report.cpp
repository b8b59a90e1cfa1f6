/*
 * Builds the figures and texts around a strategy search. These are the three swept items of the
 * current settings, a sentence naming the items a search changed and how balance and actual cash
 * moved, and an out-of-sample check. The check cuts the gap table into its first two thirds and
 * the rest with gapTableRows and runs searchStrategy on the first part only. It then replays the
 * chosen settings on both parts with simulateInvestment, so the two cash figures can be set side
 * by side.
 */
#include "invest/investment_search_report.h"

#include <vector>

namespace pickora {

namespace {

std::string number(std::int64_t value) { return std::to_string(value); }

struct SweptSetting {
    const char* label;
    int before;
    int after;
};

std::string settingsText(SearchItems items)
{
    // Shows the items as the settings read them: interval count and run length one-based, wait as
    // is.
    return "观察间隔连续次数" + number(items.a + 1) + "、中出后间隔期数" + number(items.b)
           + "、连续投入期数" + number(items.c + 1);
}

} // namespace

SearchItems itemsOf(const SimulationSettings& settings)
{
    // Reverses withItems for these three fields.
    return {settings.intervalCount - 1, settings.wait, settings.runLength - 1};
}

StrategyFigures strategyFigures(const SimulationSettings& settings, const SimulationResult& replay)
{
    return {itemsOf(settings), replay.balance, cashFigures(replay)};
}

std::string searchChangeText(const StrategyFigures& before, const StrategyFigures& after,
                             const SearchOutcome& outcome, int combinations)
{
    // A stopped search also states how many of the combinations were tried.
    std::string text = outcome.stopped ? "搜索已停止（已试" + number(outcome.evaluated) + "/"
                                             + number(combinations) + "种组合）"
                                       : "搜索完成（共" + number(combinations) + "种组合）";
    const SweptSetting swept[] = {
        {"观察间隔连续次数", before.items.a + 1, after.items.a + 1},
        {"中出后间隔期数", before.items.b, after.items.b},
        {"连续投入期数", before.items.c + 1, after.items.c + 1},
    };
    std::string changes;
    // Only settings whose value changed are listed, joined by a full-width comma.
    for (const SweptSetting& s : swept) {
        if (s.before == s.after)
            continue;
        if (!changes.empty())
            changes += "，";
        changes += s.label + (" " + number(s.before)) + "→" + number(s.after);
    }
    // When nothing changed, the figures are stated once, taken from after.
    if (changes.empty())
        return text + "，找到的最佳设置与原设置相同，未作改动。总体赢余 " + number(after.balance)
               + "，实际盈亏 " + number(after.cash.actual) + "。";
    return text + "，改用最佳设置：" + changes + "。总体赢余 " + number(before.balance) + "→"
           + number(after.balance) + "，实际盈亏 " + number(before.cash.actual) + "→"
           + number(after.cash.actual) + "。";
}

HitGapTable gapTableRows(const HitGapTable& table, int first, int count)
{
    // Gaps are recomputed from the hit flags, so a slice counts from its own start: a first row
    // that had gap 5 in the whole table has gap 1 here.
    std::vector<bool> hits(static_cast<std::size_t>(count));
    std::vector<std::int32_t> issues(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        hits[static_cast<std::size_t>(i)] = table.isHit(first + i);
        // An issue stays 0 when the table holds fewer issues than rows.
        if (static_cast<std::size_t>(first + i) < table.issues.size())
            issues[static_cast<std::size_t>(i)] = table.issues[static_cast<std::size_t>(first + i)];
    }
    return hitGapTableFromHits(hits, issues);
}

OutOfSampleCheck checkOutOfSample(const HitGapTable& table, const SimulationSettings& settings,
                                  bool intervalMode, int threads, const std::atomic<bool>& stop,
                                  std::atomic<int>& progress)
{
    OutOfSampleCheck check;
    check.sampleDraws = sampleDraws(table.size());
    check.checkDraws = table.size() - check.sampleDraws;
    // With fewer than 2 draws one part is empty (1 draw gives a sample of 0), so the check stays
    // TooFewDraws.
    if (check.sampleDraws == 0 || check.checkDraws == 0)
        return check;
    const HitGapTable sample = gapTableRows(table, 0, check.sampleDraws);
    const SearchOutcome outcome =
        searchStrategy(sample, settings, intervalMode, threads, stop, progress);
    // A stopped search leaves the check without best settings or cash figures.
    if (outcome.stopped) {
        check.status = OutOfSampleCheck::Status::Stopped;
        return check;
    }
    check.status = OutOfSampleCheck::Status::Done;
    check.best = outcome.best;
    const SimulationSettings chosen = withItems(settings, outcome.best);
    // The same chosen settings are replayed on each part, with the last part's gaps counted afresh
    // from its own start.
    check.inSample = cashFigures(simulateInvestment(sample, chosen));
    check.outSample = cashFigures(
        simulateInvestment(gapTableRows(table, check.sampleDraws, check.checkDraws), chosen));
    return check;
}

std::string outOfSampleText(const OutOfSampleCheck& check)
{
    std::string text = "用前2/3期搜索的最佳设置，在后1/3期的实际盈亏：";
    switch (check.status) {
    case OutOfSampleCheck::Status::TooFewDraws:
        return text + "历史期数太少，无法检验";
    case OutOfSampleCheck::Status::Stopped:
        return text + "搜索已停止，未检验";
    case OutOfSampleCheck::Status::Done:
        break;
    }
    return text + number(check.outSample.actual) + "（前" + number(check.sampleDraws)
           + "期选出的最佳设置为" + settingsText(check.best) + "，在这" + number(check.sampleDraws)
           + "期的实际盈亏为" + number(check.inSample.actual) + "；后" + number(check.checkDraws)
           + "期是没有参与选择的期次）";
}

} // namespace pickora
