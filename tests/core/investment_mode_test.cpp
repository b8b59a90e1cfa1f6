/*
 * Tests for the investment mode's bet lists, bet matching, hit and gap tables, investment
 * simulation, strategy search and file formats, each compared against hand-worked numbers or a
 * plain reference. The helpers build draws and synthetic hit tables, so a simulation case can be
 * stated as "which rows hit" without real bets. `trialMultiplier` is a brute-force reference for
 * the closed-form multiplier. A sequential loop over every combination index is the reference for
 * the threaded search. The file tests read back text produced by the writers and check that
 * malformed input is refused with the offending line named.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <tuple>

#include "invest/investment_files.h"
#include "invest/investment_mode.h"
#include "invest/investment_search.h"
#include "invest/investment_simulation.h"
#include "store/draw_history.h"
#include "store/random_source.h"

using namespace pickora;

namespace {

// Builds a five-number draw whose first three numbers are a, b and c. The last two places are
// always 10 and 11. The matching cases below vary only the first three.
Draw draw(int a, int b, int c, std::int32_t issue = 0)
{
    Draw d;
    d.issue = issue;
    d.numbers = {a, b, c, 10, 11};
    return d;
}

// A history of `rows` draws whose hits are the given rows, numbered from 1.
HitGapTable hitsAt(int rows, std::set<int> hitRows)
{
    // The hit rows are numbered from 1, so row r sets index r − 1. Every entry of `hitRows` must
    // lie in 1..rows.
    std::vector<bool> hits(static_cast<std::size_t>(rows));
    for (const int row : hitRows)
        hits[static_cast<std::size_t>(row - 1)] = true;
    return hitGapTableFromHits(hits);
}

// The arguments follow the field order of RunRow's aggregate initialisation. Those fields are row
// index, multiplier, stake, running total, prize, net and rate. For example, runRow(1, 1, 200,
// 400, 1000, 600, 150) has net 1000 − 400 = 600 and rate 600 × 100 / 400 = 150.
RunRow runRow(std::int64_t j, std::int64_t m, std::int64_t stake, std::int64_t total,
              std::int64_t prize, std::int64_t net, std::int64_t rate)
{
    return {j, m, stake, total, prize, net, rate};
}

// Keeps only the RunRow part of each result row. The finalLoss marks are compared separately in
// WorkedExamples.
std::vector<RunRow> rowsOf(const SimulationResult& result)
{
    std::vector<RunRow> rows;
    for (const auto& r : result.rows)
        rows.push_back(r.row);
    return rows;
}

// The multiplier as a player finds it: try 1, 2, ... and compute the rate each time.
std::optional<std::int64_t> trialMultiplier(const SimulationSettings& s, std::int64_t before)
{
    // Tries each multiplier from 1 up to kMaxRunMultiplier and returns the first one whose rate
    // reaches the profit rate. With U 200, B 1000, P 10 and 800 already spent, m = 1 gives total
    // 1000 and rate 0, so it fails. m = 2 gives total 1200 and (2000 − 1200) × 100 / 1200 = 66, so
    // it returns 2.
    for (std::int64_t m = 1; m <= kMaxRunMultiplier; ++m) {
        const std::int64_t total = before + m * s.unitStake;
        // Integer division truncates toward zero, so 66.67 becomes 66 and a negative rate rounds
        // up toward zero. The closed form must reproduce this rounding exactly, including for
        // negative profit rates.
        if ((m * s.unitPrize - total) * 100 / total >= s.profitRate)
            return m;
    }
    // No multiplier within the cap reaches the rate. The simulation reports this as its "too
    // large" stop.
    return std::nullopt;
}

} // namespace

// A count is accepted only from 1 to the play type's limit: 1000 for Direct, 210 for AnyGroup, 90
// for Group3 and 120 for Group6. Anything outside, including 0 and negatives, gets that type's
// message instead of nullopt.
TEST(InvestmentBets, BetCountLimitsAndMessages)
{
    struct Case {
        PlayType type;
        std::int64_t count;
        Problem message;
    };
    // Each type is probed at or just past its bounds, so an off-by-one in either limit shows up.
    const Case cases[] = {
        {PlayType::Direct, 1, std::nullopt},
        {PlayType::Direct, 1000, std::nullopt},
        {PlayType::Direct, 1001, "请请输入1到1000的直选注数！"},
        {PlayType::Direct, 0, "请请输入1到1000的直选注数！"},
        {PlayType::AnyGroup, 210, std::nullopt},
        {PlayType::AnyGroup, 211, "请请输入1到210的组选注数！"},
        {PlayType::Group3, 90, std::nullopt},
        {PlayType::Group3, -5, "请请输入1到90的组选3注数！"},
        {PlayType::Group6, 121, "请请输入1到120的组选6注数！"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkInvestBetCount(c.type, c.count), c.message)
            << playTypeCaption(c.type) << " " << c.count;
}

// Asking for a type's full count must return every acceptable bet exactly once, ascending by
// betValue. The expected first and last texts pin both ends of the range.
TEST(InvestmentBets, FullListsHoldEveryAcceptableBetOnceSorted)
{
    struct Case {
        PlayType type;
        int count;
        std::string first, last;
    };
    const Case cases[] = {
        {PlayType::Group6, 120, "012", "789"},
        {PlayType::AnyGroup, 210, "001", "899"},
        {PlayType::Group3, 90, "001", "899"},
        {PlayType::Direct, 1000, "000", "999"},
    };
    // The seed keeps the run repeatable. For full lists, the fixed expectations also require a
    // result that does not depend on the random draws.
    SeededRandom random(11);
    for (const Case& c : cases) {
        const std::vector<Bet> bets = generateBets(c.type, c.count, random);
        ASSERT_EQ(static_cast<int>(bets.size()), c.count);
        EXPECT_EQ(betText(bets.front()), c.first);
        EXPECT_EQ(betText(bets.back()), c.last);
        EXPECT_TRUE(std::is_sorted(bets.begin(), bets.end(), [](const Bet& a, const Bet& b) {
            return betValue(a) < betValue(b);
        }));
        std::set<int> values;
        int onePair = 0;
        int allDifferent = 0;
        for (const Bet& bet : bets) {
            values.insert(betValue(bet));
            // Group types store their digits in nondecreasing order. Direct keeps positional
            // order, so only non-Direct bets are checked here.
            if (c.type != PlayType::Direct) {
                EXPECT_LE(bet[0], bet[1]);
                EXPECT_LE(bet[1], bet[2]);
            }
            // Counts equal pairs among the three positions. The result is 0 when all digits
            // differ, 1 for exactly one pair, and 3 for a triple; 2 cannot occur.
            const int pairs = int(bet[0] == bet[1]) + int(bet[0] == bet[2]) + int(bet[1] == bet[2]);
            onePair += pairs == 1;
            allDifferent += pairs == 0;
        }
        // A set as large as the list means no betValue occurs twice.
        EXPECT_EQ(static_cast<int>(values.size()), c.count); // no bet twice
        // AnyGroup's 210 is the 90 one-pair bets (10 pair digits × 9 others) plus the 120
        // all-different bets (10 choose 3). No triples are included. Group3 and Group6 are exactly
        // these two parts on their own.
        if (c.type == PlayType::AnyGroup) {
            EXPECT_EQ(onePair, 90);
            EXPECT_EQ(allDifferent, 120);
        } else if (c.type == PlayType::Group6) {
            EXPECT_EQ(allDifferent, 120);
        } else if (c.type == PlayType::Group3) {
            EXPECT_EQ(onePair, 90);
        }
    }
}

TEST(InvestmentBets, SelectionIsUniform)
{
    // 9000 single-bet 组选3 lists: each of the 90 bets should come up about 100 times.
    SeededRandom random(5);
    std::map<int, int> seen;
    for (int i = 0; i < 9000; ++i)
        ++seen[betValue(generateBets(PlayType::Group3, 1, random).at(0))];
    // All 90 Group3 bets must appear at least once in 9000 tries.
    ASSERT_EQ(seen.size(), 90U);
    for (const auto& [value, times] : seen) {
        EXPECT_GT(times, 55) << value;
        EXPECT_LT(times, 150) << value;
    }
    // Near the limit a list is still a subset of distinct acceptable bets.
    const std::vector<Bet> nearly = generateBets(PlayType::Group6, 119, random);
    EXPECT_EQ(nearly.size(), 119U);
    // Collecting the unacceptable bets into a set and comparing it with an empty one makes a
    // failure print the offending values.
    EXPECT_EQ(std::set<int>(), [&] {
        std::set<int> bad;
        for (const Bet& b : nearly)
            if (!isAcceptableBet(PlayType::Group6, b))
                bad.insert(betValue(b));
        return bad;
    }());
}

// Direct bets must match the first three draw numbers place by place. The group types compare the
// three numbers as a multiset, ignoring order but keeping repeats.
TEST(InvestmentBets, MatchingByPositionOrByMultiset)
{
    struct Case {
        PlayType type;
        Bet bet;
        Draw draw;
        bool match;
    };
    const Case cases[] = {
        {PlayType::Group6, {3, 5, 7}, draw(3, 7, 5), true},
        {PlayType::Direct, {3, 5, 7}, draw(3, 7, 5), false},
        {PlayType::Direct, {3, 7, 5}, draw(3, 7, 5), true},
        {PlayType::AnyGroup, {5, 7, 3}, draw(3, 7, 5), true},
        {PlayType::AnyGroup, {3, 5, 8}, draw(3, 7, 5), false},
        // Same sum (6) but other numbers: the multiset decides.
        {PlayType::Group6, {1, 2, 3}, draw(2, 2, 2), false},
        {PlayType::Group3, {2, 2, 4}, draw(4, 2, 2), true},
        // Numbers above 9 are no digit.
        {PlayType::Direct, {1, 0, 3}, draw(1, 10, 3), false},
        {PlayType::Group6, {0, 1, 3}, draw(1, 10, 3), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(betMatches(c.type, c.bet, c.draw), c.match)
            << playTypeCaption(c.type) << " " << betText(c.bet);
}

// Gaps count draws since the last hit. A hit row has gap 0, and rows before any hit count up from
// 1. The Group6 bet 357 hits issue 103 (375) and issue 104 (537), giving 1, 2, 0, 0, 1.
TEST(InvestmentBets, GapTableAndIntervalStatistics)
{
    const std::vector<Draw> draws = {draw(1, 2, 3, 101), draw(4, 5, 6, 102), draw(3, 7, 5, 103),
                                     draw(5, 3, 7, 104), draw(9, 8, 7, 105)};
    const HitGapTable table = hitGapTable(PlayType::Group6, {{3, 5, 7}}, draws);
    EXPECT_EQ(table.issues, (std::vector<std::int32_t>{101, 102, 103, 104, 105}));
    EXPECT_EQ(table.gaps, (std::vector<int>{1, 2, 0, 0, 1}));
    // 直选 357 hits neither 375 nor 537.
    EXPECT_EQ(hitGapTable(PlayType::Direct, {{3, 5, 7}}, draws).gaps,
              (std::vector<int>{1, 2, 3, 4, 5}));

    struct Case {
        int rows;
        std::set<int> hits;
        std::vector<int> gaps;
        std::vector<int> distances;
        std::vector<IntervalStatRow> stats;
    };
    // Distances are from the start to the first hit, then between consecutive hits. For hits 3, 4,
    // 8 of 10 these are 3, 1 and 4. The open stretch then adds 10 − 7 + 1 = 4, with the last hit
    // at index 7. When the last row is itself a hit, as in the cases with 8 and 7 rows, no open
    // stretch is added.
    const Case cases[] = {
        // The open stretch after the last hit counts draws − last index + 1.
        {10, {3, 4, 8}, {1, 2, 0, 0, 1, 2, 3, 0, 1, 2}, {3, 1, 4, 4}, {{2, 1, 1}, {3, 1, 1}}},
        {8, {2, 5, 6, 8}, {1, 0, 1, 2, 0, 0, 1, 0}, {2, 3, 1, 2}, {{2, 2, 1}, {3, 1, 1}}},
        // No hit: the gaps count on, and there are no statistics.
        {6, {}, {1, 2, 3, 4, 5, 6}, {}, {}},
        // One hit at the start, then a long stretch ending the list: only the run cut by the 1.
        {5, {1, 2}, {0, 0, 1, 2, 3}, {1, 1, 5}, {}},
        {7, {3, 4, 7}, {1, 2, 0, 0, 1, 2, 0}, {3, 1, 3}, {{2, 1, 1}, {3, 1, 1}}},
    };
    for (const Case& c : cases) {
        const HitGapTable t = hitsAt(c.rows, c.hits);
        EXPECT_EQ(t.gaps, c.gaps) << c.rows;
        EXPECT_EQ(hitDistances(t), c.distances) << c.rows;
        EXPECT_EQ(intervalStats(t), c.stats) << c.rows;
    }
}

// Random settings cover negative and large profit rates, even stakes from 2 to 2000, and a zero
// running total in about a quarter of the cases. About one setting in 31 draws a prize of at most
// 400, which pushes many cases past the multiplier cap.
TEST(InvestmentSimulation, MultiplierInClosedFormAgreesWithTrial)
{
    SeededRandom random(17);
    int none = 0;
    for (int i = 0; i < 3000; ++i) {
        SimulationSettings s;
        s.profitRate = random.uniform(-150, 300);
        s.unitStake = 2 * random.uniform(1, 1000);
        s.unitPrize =
            random.uniform(0, 30) == 0 ? random.uniform(0, 400) : random.uniform(0, 5000000);
        const std::int64_t before = random.uniform(0, 3) == 0 ? 0 : random.uniform(0, 2000000000);
        const auto expected = trialMultiplier(s, before);
        // ASSERT stops at the first mismatch, and the streamed values print every input needed to
        // reproduce it.
        ASSERT_EQ(runMultiplier(s, before), expected)
            << "P=" << s.profitRate << " U=" << s.unitStake << " B=" << s.unitPrize
            << " T=" << before;
        none += !expected;
    }
    // This makes sure the nullopt branch of both implementations is actually exercised, not only
    // the found multipliers.
    EXPECT_GT(none, 50); // the table reaches the "too large" answer as well
}

// Rows 1 to 3 keep multiplier 1 because totals of 400, 600 and 800 still meet P 10: their rates
// are 150, 66 and 25. Row 4 needs m = 2, traced in trialMultiplier. With maxTotal 700, only the
// first two rows' totals fit, so affordable is 2. failedRow 0 means every row found a multiplier.
TEST(InvestmentSimulation, PlanRowsAndAffordableRows)
{
    SimulationSettings s; // P 10, U 200, B 1000
    s.maxTotal = 700;
    const RunPlan plan = buildRunPlan(s, 200, 4);
    ASSERT_EQ(plan.rows.size(), 4U);
    EXPECT_EQ(plan.rows[0], runRow(1, 1, 200, 400, 1000, 600, 150));
    EXPECT_EQ(plan.rows[1], runRow(2, 1, 200, 600, 1000, 400, 66));
    EXPECT_EQ(plan.rows[2], runRow(3, 1, 200, 800, 1000, 200, 25));
    EXPECT_EQ(plan.rows[3], runRow(4, 2, 400, 1200, 2000, 800, 66));
    EXPECT_EQ(plan.affordable, 2); // row 3's total passes A
    EXPECT_EQ(plan.failedRow, 0);
}

TEST(InvestmentSimulation, WorkedExamples)
{
    // The same single-row run as a win and as a loss. The loss keeps the planned rate 400 but nets
    // −200, its own stake.
    const RunRow won = runRow(1, 1, 200, 200, 1000, 800, 400);
    const RunRow lost = runRow(1, 1, 200, 200, 1000, -200, 400);
    struct Case {
        const char* name;
        int rows;
        std::set<int> hits;
        SimulationSettings settings;
        std::vector<RunRow> results;
        std::vector<bool> finalLoss;
        std::int64_t balance;
        SimulationStop stop;
    };
    SimulationSettings defaults;
    SimulationSettings r3 = defaults;
    r3.runLength = 3;
    SimulationSettings w1 = defaults;
    w1.wait = 1;
    SimulationSettings noCarry = defaults;
    noCarry.carry = false;
    SimulationSettings smallS = defaults;
    smallS.maxStake = 199;
    SimulationSettings observe = defaults;
    observe.intervalCount = 3;
    observe.interval = 5;
    SimulationSettings cutShort = defaults;
    cutShort.runLength = 2;
    cutShort.maxTotal = 300;
    SimulationSettings tinyPrize = defaults;
    tinyPrize.unitPrize = 200;
    // U 2000 and B 2201: row 2 needs 2200 times, a run carrying its loss needs more than 100000.
    SimulationSettings steep = defaults;
    steep.unitStake = 2000;
    steep.unitPrize = 2201;
    steep.runLength = 2;
    steep.maxStake = steep.maxTotal = 1000000000;
    SimulationSettings firstDayLater = defaults;
    firstDayLater.maxTotal = 300; // a carried loss of 200 makes the first draw cost 400

    // With carry on, a loss not marked final is folded into the next run's total and is not added
    // to the balance. In "defaults" the balance is the win's 800 alone; in "carry into a win" the
    // 600 net already includes the carried 200. With carry off, each loss counts at once: 800 −
    // 200 = 600.
    const Case cases[] = {
        {"defaults",
         10,
         {3, 4, 8},
         defaults,
         {won, lost},
         {false, false},
         800,
         SimulationStop::Finished},
        {"R = 3", 10, {3, 4, 8}, r3, {won}, {false}, 800, SimulationStop::Finished},
        {"W = 1",
         10,
         {3, 4, 8},
         w1,
         {lost, runRow(1, 1, 200, 400, 1000, -400, 150)},
         {false, false},
         0,
         SimulationStop::Finished},
        {"carry into a win",
         4,
         {1, 3, 4},
         defaults,
         {lost, runRow(1, 1, 200, 400, 1000, 600, 150)},
         {false, false},
         600,
         SimulationStop::Finished},
        {"no carry",
         4,
         {1, 3, 4},
         noCarry,
         {lost, won},
         {false, false},
         600,
         SimulationStop::Finished},
        {"S < U", 10, {3, 4, 8}, smallS, {}, {}, 0, SimulationStop::FirstDayTooBig},
        // Three intervals of at least 5 (5, 5, 5), then a loss, then straight on without watching.
        {"C = 3, I = 5",
         20,
         {5, 10, 15, 18, 19},
         observe,
         {lost, runRow(1, 1, 200, 400, 1000, 600, 150)},
         {false, false},
         600,
         SimulationStop::Finished},
        // A short interval (3) starts the count again: 5 | 8 | 14, 20, 26 -> the run at 27 wins.
        {"C = 3, short interval",
         30,
         {5, 8, 14, 20, 26, 27},
         observe,
         {won},
         {false},
         800,
         SimulationStop::Finished},
        {"too few intervals",
         30,
         {5, 10, 12, 20, 21},
         observe,
         {},
         {},
         0,
         SimulationStop::Finished},
        {"cut short by A",
         5,
         {1, 4},
         cutShort,
         {lost, lost},
         {true, true},
         -400,
         SimulationStop::Finished},
        {"no multiplier at all",
         10,
         {3, 4, 8},
         tinyPrize,
         {},
         {},
         0,
         SimulationStop::MultiplierTooBig},
        // After a failed plan every result counts, the unmarked loss too.
        {"multiplier too large later",
         6,
         {1, 5},
         steep,
         {runRow(2, 2200, 4400000, 4402000, 4842200, -4402000, 10)},
         {false},
         -4402000,
         SimulationStop::MultiplierTooBig},
        {"first day too large later",
         10,
         {3, 8},
         firstDayLater,
         {lost},
         {false},
         -200,
         SimulationStop::FirstDayTooBig},
        {"no history", 0, {}, defaults, {}, {}, 0, SimulationStop::Finished},
        {"no hit", 10, {}, defaults, {}, {}, 0, SimulationStop::Finished},
    };
    // Each case checks the rows, the finalLoss marks, the balance and the stop reason separately,
    // so a failure names which of them differs.
    for (const Case& c : cases) {
        const SimulationResult result = simulateInvestment(hitsAt(c.rows, c.hits), c.settings);
        EXPECT_EQ(rowsOf(result), c.results) << c.name;
        std::vector<bool> marks;
        for (const auto& r : result.rows)
            marks.push_back(r.finalLoss);
        EXPECT_EQ(marks, c.finalLoss) << c.name;
        EXPECT_EQ(result.balance, c.balance) << c.name;
        EXPECT_EQ(result.stop, c.stop) << c.name;
    }
}

// The balance-only path must give the same balance as the full replay. This is checked over 300
// random hit lists of 0 to 400 rows with 1 to 40 percent hits, and with random run, wait,
// interval, carry and limit settings. Each round builds a new HitTrack and RunPlanCache.
TEST(InvestmentSimulation, BalanceAloneEqualsFullReplay)
{
    SeededRandom random(23);
    for (int i = 0; i < 300; ++i) {
        std::vector<bool> hits(static_cast<std::size_t>(random.uniform(0, 400)));
        const int percent = random.uniform(1, 40);
        for (auto&& h : hits)
            h = random.uniform(1, 100) <= percent;
        SimulationSettings s;
        s.runLength = random.uniform(1, 50);
        s.wait = random.uniform(0, 50);
        s.interval = random.uniform(1, 100);
        s.intervalCount = random.uniform(1, 10);
        s.carry = random.uniform(0, 1) == 1;
        s.maxStake = random.uniform(100, 100000);
        s.maxTotal = random.uniform(100, 1000000);
        const HitGapTable table = hitGapTableFromHits(hits);
        const HitTrack track(table);
        RunPlanCache cache(s);
        EXPECT_EQ(simulateBalance(track, s, cache), simulateInvestment(table, s).balance);
    }
}

// Several thread counts must pick the same winner as a plain loop over every combination index.
// That includes keeping the earliest combination among equal best balances.
TEST(InvestmentSearch, ParallelEqualsSequentialAndKeepsFirstOfTies)
{
    SeededRandom random(31);
    int ties = 0; // combinations that equal the best balance but come later
    for (int i = 0; i < 6; ++i) {
        std::vector<bool> hits(static_cast<std::size_t>(random.uniform(30, 300)));
        const int percent = random.uniform(3, 30);
        for (auto&& h : hits)
            h = random.uniform(1, 100) <= percent;
        SimulationSettings s;
        s.interval = random.uniform(1, 6);
        s.carry = random.uniform(0, 1) == 1;
        s.maxStake = random.uniform(150, 20000);
        s.maxTotal = random.uniform(150, 200000);
        s.unitPrize = random.uniform(300, 3000);
        // Two rounds in three search in interval mode and one does not, so both combination counts
        // are covered.
        const bool intervalMode = i % 3 != 2;
        const HitGapTable table = hitGapTableFromHits(hits);

        // The reference: every balance in loop order, the first of the largest kept.
        const int count = searchCombinationCount(intervalMode);
        // Only a strictly larger balance replaces the best, so the earliest index of the largest
        // balance wins. If nothing beats kSearchStartBalance, the expected result is a default
        // SearchItems.
        std::int64_t best = kSearchStartBalance;
        int bestIndex = -1;
        std::vector<std::int64_t> balances;
        for (int k = 0; k < count; ++k) {
            const std::int64_t b =
                simulateInvestment(table, withItems(s, searchItemsAt(k))).balance;
            balances.push_back(b);
            if (b > best) {
                best = b;
                bestIndex = k;
            }
        }
        // Counts balances equal to the best beyond the one kept, which gives the tie-breaking
        // check something to catch.
        ties += static_cast<int>(std::count(balances.begin(), balances.end(), best)) - 1;
        const SearchItems expected = bestIndex < 0 ? SearchItems{} : searchItemsAt(bestIndex);

        const SearchOutcome sequential = searchStrategySequential(table, s, intervalMode);
        EXPECT_EQ(sequential.best, expected);
        EXPECT_EQ(sequential.bestBalance, best);
        // Each thread count must evaluate every combination, report the full count through
        // `progress`, and finish without the stopped flag.
        for (const int threads : {1, 2, 3, 4}) {
            std::atomic<bool> stop{false};
            std::atomic<int> progress{0};
            const SearchOutcome parallel =
                searchStrategy(table, s, intervalMode, threads, stop, progress);
            EXPECT_EQ(parallel.best, expected) << threads;
            EXPECT_EQ(parallel.bestBalance, best) << threads;
            EXPECT_EQ(parallel.evaluated, count);
            EXPECT_EQ(progress.load(), count);
            EXPECT_FALSE(parallel.stopped);
        }
    }
    EXPECT_GT(ties, 100); // the cases do hold tied best balances
}

TEST(InvestmentSearch, StoppingAtOnceAndIntervalModeOff)
{
    const HitGapTable table = hitsAt(40, {3, 4, 8, 12, 20, 21, 30, 33});
    // The stop flag is set before the call, so no combination is evaluated and the outcome stays
    // empty.
    std::atomic<bool> stop{true};
    std::atomic<int> progress{0};
    const SearchOutcome stopped = searchStrategy(table, {}, true, 2, stop, progress);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.evaluated, 0);
    EXPECT_EQ(stopped.best, SearchItems{});
    EXPECT_EQ(progress.load(), 0);

    // Interval mode multiplies the 2550 combinations by ten. The last index shows that the first
    // item runs 0..9 in interval mode and stays 0 without it.
    EXPECT_EQ(searchCombinationCount(true), 25500);
    EXPECT_EQ(searchCombinationCount(false), 2550);
    EXPECT_EQ(searchItemsAt(25499), (SearchItems{9, 50, 49}));
    EXPECT_EQ(searchItemsAt(2549), (SearchItems{0, 50, 49}));
    // `progress` is not reset before this call. Only `off.evaluated` is checked afterwards.
    stop = false;
    const SearchOutcome off = searchStrategy(table, {}, false, 2, stop, progress);
    EXPECT_EQ(off.evaluated, 2550);
    EXPECT_EQ(off.best.a, 0);
}

TEST(InvestmentFiles, SaveThenLoadEachFile)
{
    const std::vector<Bet> bets = {{0, 2, 7}, {1, 0, 0}, {9, 9, 9}};
    InvestmentSettingsFile s;
    s.playType = 2;
    s.waitItem = 50;
    s.runItem = 49;
    s.intervalItem = 99;
    s.countItem = 9;
    s.maxStake = "10000";
    s.maxTotal = "100000";
    s.bets = "3";
    s.prize = "1000";
    s.profit = "-5";
    s.carry = false;
    s.intervalMode = true;

    // A bets file is written as CRLF lines: the play type's number (2 for Group3), the bet count,
    // then one line of three digits per bet. Bets are written in the given order.
    EXPECT_EQ(betsFileText(PlayType::Group3, bets), "2\r\n3\r\n027\r\n100\r\n999\r\n");
    const LoadedInvestmentFile b = parseBetsFile(betsFileText(PlayType::Group3, bets));
    ASSERT_EQ(b.error, std::nullopt);
    EXPECT_EQ(b.playType, PlayType::Group3);
    EXPECT_EQ(b.bets, bets);
    // A plain bets file carries no settings, so `settings` stays empty.
    EXPECT_FALSE(b.settings);

    // The thirteen settings lines are, in order: play type, wait, run, interval and count items,
    // max stake, max total, bets, prize, profit, carry as 0 or 1, interval mode as 0 or 1, and the
    // play type again. The amount fields are written as their stored strings.
    EXPECT_EQ(settingsFileText(s),
              "2\r\n50\r\n49\r\n99\r\n9\r\n10000\r\n100000\r\n3\r\n1000\r\n-5\r\n0\r\n1\r\n2\r\n");
    const LoadedInvestmentFile t = parseSettingsFile(settingsFileText(s));
    ASSERT_EQ(t.error, std::nullopt);
    EXPECT_EQ(t.settings, s);

    // A combined file is the settings lines followed by a bets count and the bets. Both halves
    // must come back unchanged.
    const LoadedInvestmentFile c = parseCombinedFile(combinedFileText(s, bets));
    ASSERT_EQ(c.error, std::nullopt);
    EXPECT_EQ(c.settings, s);
    EXPECT_EQ(c.bets, bets);
    // LF-only line ends and a trailing blank line are read the same.
    EXPECT_EQ(parseBetsFile("0\n2\n123\n456\n\n").bets, (std::vector<Bet>{{1, 2, 3}, {4, 5, 6}}));
}

TEST(InvestmentFiles, BadFilesAreRefusedNamingTheLine)
{
    const std::vector<std::string> good = {"0",   "0",    "0",  "0", "0", "1000000", "1000000",
                                           "100", "1000", "10", "1", "1", "0"};
    // The settings lines with line `line` (from 1) replaced; "" drops the lines from there on.
    const auto settings = [&](std::size_t line = 0, const std::string& text = {}) {
        std::string file;
        for (std::size_t i = 0; i < good.size(); ++i) {
            if (i + 1 == line && text.empty())
                break;
            file += (i + 1 == line ? text : good[i]) + "\r\n";
        }
        return file;
    };
    struct Case {
        const char* name;
        int kind; // 0 bets, 1 settings, 2 combined
        std::string text;
        std::string lineMark; // the error names this line
    };
    const Case cases[] = {
        {"empty", 0, "", "第 1 行"},
        {"type out of range", 0, "6\r\n1\r\n123\r\n", "第 1 行"},
        {"count not a number", 0, "0\r\nabc\r\n123\r\n", "第 2 行"},
        {"fewer bets than counted", 0, "0\r\n3\r\n123\r\n456\r\n", "第 2 行"},
        {"more bets than counted", 0, "0\r\n1\r\n123\r\n456\r\n", "第 2 行"},
        {"letter in a bet", 0, "0\r\n2\r\n123\r\n4x6\r\n", "第 4 行"},
        {"two digits", 0, "0\r\n2\r\n123\r\n45\r\n", "第 4 行"},
        {"four digits", 0, "0\r\n1\r\n1234\r\n", "第 3 行"},
        {"wait item 51", 1, settings(2, "51"), "第 2 行"},
        {"run item 50", 1, settings(3, "50"), "第 3 行"},
        {"interval item 100", 1, settings(4, "100"), "第 4 行"},
        {"count item 10", 1, settings(5, "10"), "第 5 行"},
        {"amount not a number", 1, settings(9, "abc"), "第 9 行"},
        {"check state 2", 1, settings(11, "2"), "第 11 行"},
        {"play type again out of range", 1, settings(13, "7"), "第 13 行"},
        {"settings cut short", 1, settings(7), "第 7 行"},
        {"settings with extra lines", 1, settings() + "5\r\n", "第 14 行"},
        {"combined without bets count", 2, settings(), "第 14 行"},
        {"combined bad bet", 2, settings() + "1\r\n12a\r\n", "第 15 行"},
    };
    for (const Case& c : cases) {
        const LoadedInvestmentFile f = c.kind == 0   ? parseBetsFile(c.text)
                                       : c.kind == 1 ? parseSettingsFile(c.text)
                                                     : parseCombinedFile(c.text);
        EXPECT_FALSE(f.ok()) << c.name;
        // Each error message must contain the marker for the expected line. value_or("") turns a
        // missing error into a failed find.
        EXPECT_NE(f.error.value_or("").find(c.lineMark), std::string::npos)
            << c.name << ": " << f.error.value_or("");
        // A refused file leaves nothing behind, not even the bets read before the bad line.
        EXPECT_TRUE(f.bets.empty() && !f.settings) << c.name;
    }
    // The untouched settings, and the same settings followed by one bet, are accepted, so each
    // refusal above comes from its one changed line.
    EXPECT_TRUE(parseSettingsFile(settings()).ok());
    EXPECT_TRUE(parseCombinedFile(settings() + "1\r\n123\r\n").ok());
}

// Position types use numbers 1..11. Their limits are 990 = 11 × 10 × 9 ordered bets for
// PositionDirect and 165 = 11 choose 3 for PositionGroup.
TEST(InvestmentNumberBets, CaptionsLimitsAndPrizes)
{
    EXPECT_EQ(playTypeName(PlayType::PositionDirect, DrawPosition::Middle), "中三直选");
    EXPECT_EQ(playTypeName(PlayType::PositionGroup, DrawPosition::Back), "后三组选");
    EXPECT_EQ(playTypeName(PlayType::Group3, DrawPosition::Back), "组选3");
    struct Case {
        PlayType type;
        std::int64_t count;
        Problem message;
    };
    const Case cases[] = {
        {PlayType::PositionDirect, 990, std::nullopt},
        {PlayType::PositionDirect, 991, "请输入1到990的前三直选注数！"},
        {PlayType::PositionGroup, 165, std::nullopt},
        {PlayType::PositionGroup, 166, "请输入1到165的前三组选注数！"},
        {PlayType::PositionGroup, 0, "请输入1到165的前三组选注数！"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkInvestBetCount(c.type, c.count), c.message) << c.count;
    EXPECT_EQ(numberPlayPrize(PlayType::PositionDirect), 1170);
    EXPECT_EQ(numberPlayPrize(PlayType::PositionGroup), 195);
}

// Number bets hold three distinct numbers from 1 to 11, shown as two-digit text. The full Direct
// list runs in text order, so direct[9] is the first bet after the nine from "01 02 03" to "01 02
// 11".
TEST(InvestmentNumberBets, GeneratedListsAreDistinctNumbersInTextOrder)
{
    SeededRandom random(3);
    const std::vector<Bet> direct = generateBets(PlayType::PositionDirect, 990, random);
    ASSERT_EQ(direct.size(), 990U);
    EXPECT_EQ(betText(PlayType::PositionDirect, direct[0]), "01 02 03");
    EXPECT_EQ(betText(PlayType::PositionDirect, direct[1]), "01 02 04");
    EXPECT_EQ(betText(PlayType::PositionDirect, direct[9]), "01 03 02");
    EXPECT_EQ(betText(PlayType::PositionDirect, direct.back()), "11 10 09");
    const std::vector<Bet> group = generateBets(PlayType::PositionGroup, 165, random);
    ASSERT_EQ(group.size(), 165U);
    EXPECT_EQ(betText(PlayType::PositionGroup, group.front()), "01 02 03");
    EXPECT_EQ(betText(PlayType::PositionGroup, group.back()), "09 10 11");
    // A short list is a sample, still distinct numbers, ascending by text.
    const std::vector<Bet> some = generateBets(PlayType::PositionDirect, 40, random);
    ASSERT_EQ(some.size(), 40U);
    std::vector<std::string> texts;
    for (const Bet& bet : some) {
        EXPECT_TRUE(isAcceptableBet(PlayType::PositionDirect, bet));
        texts.push_back(betText(PlayType::PositionDirect, bet));
    }
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 40U);
    // These are refused for a repeated number, a 0 and a 12. A Group bet must also be stored in
    // ascending order.
    for (const Bet& bad : {Bet{1, 1, 2}, Bet{0, 2, 3}, Bet{1, 2, 12}})
        EXPECT_FALSE(isAcceptableBet(PlayType::PositionDirect, bad));
    EXPECT_FALSE(isAcceptableBet(PlayType::PositionGroup, Bet{3, 2, 1}));
}

TEST(InvestmentNumberBets, MatchingAtEveryPosition)
{
    // One stored draw 07 01 05 11 10: 前三 is 07 01 05, 中三 01 05 11, 后三 05 11 10.
    StoredDraw stored;
    stored.issueText = "26120101";
    stored.numbers = {7, 1, 5, 11, 10};
    struct Case {
        DrawPosition position;
        PlayType type;
        Bet bet;
        bool match;
    };
    const Case cases[] = {
        {DrawPosition::Front, PlayType::PositionDirect, {7, 1, 5}, true},
        {DrawPosition::Front, PlayType::PositionDirect, {1, 5, 7}, false},
        {DrawPosition::Front, PlayType::PositionGroup, {1, 5, 7}, true},
        {DrawPosition::Front, PlayType::PositionGroup, {1, 5, 11}, false},
        {DrawPosition::Middle, PlayType::PositionDirect, {1, 5, 11}, true},
        {DrawPosition::Middle, PlayType::PositionDirect, {11, 5, 1}, false},
        {DrawPosition::Middle, PlayType::PositionGroup, {1, 5, 11}, true},
        {DrawPosition::Middle, PlayType::PositionGroup, {1, 5, 7}, false},
        {DrawPosition::Back, PlayType::PositionDirect, {5, 11, 10}, true},
        {DrawPosition::Back, PlayType::PositionDirect, {5, 10, 11}, false},
        {DrawPosition::Back, PlayType::PositionGroup, {5, 10, 11}, true},
        {DrawPosition::Back, PlayType::PositionGroup, {1, 5, 11}, false},
        // A digit bet never matches a draw holding 10 or 11.
        {DrawPosition::Back, PlayType::Direct, {5, 1, 1}, false},
    };
    for (const Case& c : cases) {
        // A one-draw history is built for each position in turn. The front, middle and back
        // triples of 07 01 05 11 10 then decide each match.
        const DrawHistory history = buildDrawHistory(std::span(&stored, 1), c.position, 11, 3);
        ASSERT_EQ(history.draws.size(), 1U);
        EXPECT_EQ(betMatches(c.type, c.bet, history.draws[0]), c.match)
            << positionText(c.position) << playTypeCaption(c.type) << betText(c.type, c.bet);
        // The table matches as the single bet does, also with other bets around it.
        const HitGapTable table = hitGapTable(c.type, {{2, 3, 4}, c.bet, {9, 8, 6}}, history.draws);
        EXPECT_EQ(table.isHit(0), c.match) << betText(c.type, c.bet);
    }
}

TEST(InvestmentNumberBets, BetListTextFromTheOtherWindows)
{
    // The total filter's copy (a blank after each number) and an exclusion search's file.
    const std::string copied = "01 02 03 \r\n11 10 09 \r\n01 02 03 \r\n\r\n02 01 03 \r\n";
    // Blank lines and a trailing blank after each number are accepted. A repeated line becomes one
    // bet, and the result is sorted by text, so "02 01 03" comes before "11 10 09".
    const LoadedInvestmentFile direct = parseBetListText(copied, PlayType::PositionDirect);
    ASSERT_TRUE(direct.ok()) << *direct.error;
    EXPECT_EQ(direct.bets, (std::vector<Bet>{{1, 2, 3}, {2, 1, 3}, {11, 10, 9}}));
    // As 组选 the orders of one set of numbers are one bet.
    const LoadedInvestmentFile group = parseBetListText(copied, PlayType::PositionGroup);
    ASSERT_TRUE(group.ok());
    EXPECT_EQ(group.bets, (std::vector<Bet>{{1, 2, 3}, {9, 10, 11}}));
    EXPECT_EQ(parseBetListText("04 05 06\n", PlayType::PositionGroup).bets,
              (std::vector<Bet>{{4, 5, 6}}));

    struct Case {
        const char* text;
        const char* mark;
    };
    // Each message quotes the refused line with its number and names the failing number or the
    // repeat. Single-digit numbers and two-number lines are refused, and text with no bets at all
    // gets its own message.
    const Case bad[] = {
        {"01 02 03\r\n01 12 03\r\n", "第 2 行“01 12 03”不是投注号码：第 2 个号码"},
        {"01 02 03\r\n\r\n05 05 06\r\n", "第 3 行“05 05 06”不是投注号码：三个号码不能重复"},
        {"00 02 03\r\n", "第 1 行"},
        {"1 2 3\r\n", "第 1 行"},
        {"01 02\r\n", "第 1 行“01 02”不是投注号码：第 3 个号码"},
        {"\r\n \r\n", "没有投注号码"},
    };
    for (const Case& c : bad) {
        const LoadedInvestmentFile f = parseBetListText(c.text, PlayType::PositionDirect);
        // A refused text returns no bets, not even those on lines before the bad one.
        EXPECT_TRUE(f.bets.empty()) << c.text;
        EXPECT_NE(f.error.value_or("").find(c.mark), std::string::npos)
            << c.text << ": " << f.error.value_or("");
    }
}

TEST(InvestmentFiles, NumberBetFilesRoundTripBesideTheDigitFiles)
{
    const std::vector<Bet> bets = {{1, 5, 7}, {11, 2, 10}};
    // Position types are written as 4 (PositionDirect) and 5 (PositionGroup). Their bets use
    // space-separated two-digit numbers instead of three digits.
    EXPECT_EQ(betsFileText(PlayType::PositionDirect, bets), "4\r\n2\r\n01 05 07\r\n11 02 10\r\n");
    const LoadedInvestmentFile b = parseBetsFile(betsFileText(PlayType::PositionDirect, bets));
    ASSERT_TRUE(b.ok()) << *b.error;
    EXPECT_EQ(b.playType, PlayType::PositionDirect);
    EXPECT_EQ(b.bets, bets);

    InvestmentSettingsFile s;
    s.playType = static_cast<int>(PlayType::PositionGroup);
    s.maxStake = s.maxTotal = "1000000";
    s.bets = "2";
    s.prize = "195";
    s.profit = "10";
    const std::vector<Bet> group = {{1, 5, 7}, {2, 10, 11}};
    const std::string combined = combinedFileText(s, group);
    EXPECT_TRUE(combined.ends_with("\r\n5\r\n2\r\n01 05 07\r\n02 10 11\r\n"));
    const LoadedInvestmentFile c = parseCombinedFile(combined);
    ASSERT_TRUE(c.ok()) << *c.error;
    EXPECT_EQ(c.playType, PlayType::PositionGroup);
    EXPECT_EQ(c.bets, group);
    EXPECT_EQ(*c.settings, s);

    // A digit file stays three digits a line; a number file refuses them, and the reverse.
    struct Case {
        const char* text;
        bool ok;
    };
    // Type 0 lines must be three digits and types 4 and 5 must be spaced number triples; each
    // refuses the other's form. Type 5 also refuses a descending bet, and 6 is not a play type.
    const Case cases[] = {
        {"0\r\n1\r\n157\r\n", true},       {"4\r\n1\r\n157\r\n", false},
        {"0\r\n1\r\n01 05 07\r\n", false}, {"4\r\n1\r\n01 05 07 \r\n", true},
        {"4\r\n1\r\n01 01 07\r\n", false}, {"4\r\n1\r\n01 05 12\r\n", false},
        {"4\r\n1\r\n01-05-07\r\n", false}, {"5\r\n1\r\n07 05 01\r\n", false},
        {"5\r\n1\r\n01 05 07\r\n", true},  {"6\r\n1\r\n01 05 07\r\n", false},
    };
    for (const Case& c : cases) {
        const LoadedInvestmentFile f = parseBetsFile(c.text);
        EXPECT_EQ(f.ok(), c.ok) << c.text << f.error.value_or("");
        // A bad type is refused on its own line, a bad bet on the bet's line.
        const char* line = std::string_view(c.text).starts_with("6") ? "第 1 行" : "第 3 行";
        if (!c.ok) {
            EXPECT_NE(f.error.value_or("").find(line), std::string::npos) << c.text;
        }
    }
}

TEST(InvestmentSimulation, PreparedWaitingEqualsWaitingRowByRow)
{
    // Lists from sparse to hitting every draw; the search's prepared track must replay exactly as
    // the plain one for every wait.
    SeededRandom random(9);
    // The hit rates run from sparse to every draw hit, so long waits and no waits are both
    // replayed.
    for (const int percent : {10, 50, 90, 100}) {
        std::vector<bool> hits(300);
        for (std::size_t i = 0; i < hits.size(); ++i)
            hits[i] = random.uniform(1, 100) <= percent;
        const HitGapTable table = hitGapTableFromHits(hits);
        const HitTrack plain(table);
        // The second track is built with kMaxWait. For every wait up to that bound it must give
        // the same rows and balance as the plain track.
        const HitTrack prepared(table, kMaxWait);
        for (int wait = 0; wait <= kMaxWait; ++wait) {
            for (const auto& [runLength, interval, count] :
                 {std::tuple{1, 1, 1}, std::tuple{3, 2, 2}, std::tuple{50, 1, 3}}) {
                SimulationSettings s;
                s.wait = wait;
                s.runLength = runLength;
                s.interval = interval;
                s.intervalCount = count;
                // Each side gets its own RunPlanCache, so plans cached during one replay cannot
                // affect the other.
                RunPlanCache a(s);
                RunPlanCache b(s);
                const SimulationResult expected = simulateInvestment(plain, s, a);
                const SimulationResult got = simulateInvestment(prepared, s, b);
                EXPECT_EQ(got.rows, expected.rows) << percent << "% W=" << wait;
                EXPECT_EQ(got.balance, expected.balance) << percent << "% W=" << wait;
            }
        }
    }
}
