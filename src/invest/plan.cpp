/*
 * Checks plan settings and the rows read back from a plan file, then builds multiplier plans one
 * period at a time. fixedPlan and phasedPlan walk the periods and carry the running total invested
 * from each row into the next. variablePeriod adds a single row after the rows already shown,
 * starting from the total in the last of them. For each period, targetMultiplier finds the
 * multiplier through smallestMultiplier, then checkedRow computes the row's amounts through
 * planRow using overflow-checked arithmetic. Failures are not thrown: they set tooLarge or
 * outOfRange on the PlanResult being filled, which keeps the rows built before the failure.
 */
#include "invest/plan.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace pickora {

namespace {

bool within(std::int64_t value, std::int64_t low, std::int64_t high)
{
    return value >= low && value <= high;
}

std::string number(std::int64_t value) { return std::to_string(value); }

// Checked arithmetic: false when the exact result does not fit in 64 bits.
bool add(std::int64_t a, std::int64_t b, std::int64_t& result)
{
    // __builtin_add_overflow and its siblings are GCC/Clang builtins that store the wrapped result
    // and return true on overflow, so negating them gives true only for an exact result.
    return !__builtin_add_overflow(a, b, &result);
}

bool subtract(std::int64_t a, std::int64_t b, std::int64_t& result)
{
    return !__builtin_sub_overflow(a, b, &result);
}

bool multiply(std::int64_t a, std::int64_t b, std::int64_t& result)
{
    return !__builtin_mul_overflow(a, b, &result);
}

// This bound is used for stake, total and prize; net and rate have wider bounds of their own.
bool isAmount(std::int64_t value) { return within(value, -kMaxPlanAmount, kMaxPlanAmount); }

// One column's display name and its inclusive bounds; the name appears only in the error message.
struct ColumnBounds {
    const char* name;
    std::int64_t low;
    std::int64_t high;
};

} // namespace

// The fields are checked in a fixed order and only the first one out of range is reported;
// unitStake must be at least 1, while unitPrize may be 0.
Problem checkPlanSettings(const PlanSettings& s)
{
    if (!within(s.priorLoss, -kMaxLossOrProfit, kMaxLossOrProfit))
        return "前期亏损必须在 " + number(-kMaxLossOrProfit) + " 到 " + number(kMaxLossOrProfit)
               + " 之间。";
    if (!within(s.expectedProfit, -kMaxLossOrProfit, kMaxLossOrProfit))
        return "预期利润必须在 " + number(-kMaxLossOrProfit) + " 到 " + number(kMaxLossOrProfit)
               + " 之间。";
    if (!within(s.unitStake, 1, kMaxUnitAmount))
        return "单倍投入必须在 1 到 " + number(kMaxUnitAmount) + " 之间。";
    if (!within(s.unitPrize, 0, kMaxUnitAmount))
        return "单注奖金必须在 0 到 " + number(kMaxUnitAmount) + " 之间。";
    if (!within(s.periods, 1, kMaxPeriods))
        return "投注期数必须在 1 到 " + number(kMaxPeriods) + " 之间。";
    return {};
}

Problem checkStageCount(std::int64_t stages)
{
    // More stages than periods still make a plan: stages of one period each.
    if (stages < 1)
        return "阶段次数必须大于 0！";
    return {};
}

Problem checkBetCount(std::int64_t bets)
{
    if (!within(bets, 1, kMaxBets))
        return "本期注数必须在 1 到 " + number(kMaxBets) + " 之间。";
    return {};
}

Problem checkPlanRows(const PlanTable& rows)
{
    static constexpr ColumnBounds fixedColumns[] = {{"投注期号", 1, kMaxPeriods},
                                                    {"投注倍数", 1, kMaxMultiplier},
                                                    {"当期投注", -kMaxPlanAmount, kMaxPlanAmount},
                                                    {"当期总投入", -kMaxPlanAmount, kMaxPlanAmount},
                                                    {"当期中奖", -kMaxPlanAmount, kMaxPlanAmount},
                                                    {"当期净利润", -kMaxPlanNet, kMaxPlanNet},
                                                    {"当期利润率(%)", -kMaxPlanRate, kMaxPlanRate}};
    static constexpr ColumnBounds variableColumns[] = {
        {"投注期号", 1, kMaxPeriods},
        {"投注倍数", 1, kMaxMultiplier},
        {"当期注数", 1, kMaxBets},
        {"当期投注", -kMaxPlanAmount, kMaxPlanAmount},
        {"当期总投入", -kMaxPlanAmount, kMaxPlanAmount},
        {"当期中奖", -kMaxPlanAmount, kMaxPlanAmount},
        {"当期净利润", -kMaxPlanNet, kMaxPlanNet},
        {"当期利润率(%)", -kMaxPlanRate, kMaxPlanRate}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const PlanRow& row = rows[r];
        // A row's length picks its column set: exactly 8 values means the variable plan, and any
        // other length is judged against the 7 fixed columns, so a row of 5 or 9 values is
        // reported as not having 7.
        const std::span<const ColumnBounds> bounds =
            row.size() == std::size(variableColumns)
                ? std::span<const ColumnBounds>(variableColumns)
                : std::span<const ColumnBounds>(fixedColumns);
        if (row.size() != bounds.size())
            return "第 " + number(static_cast<std::int64_t>(r) + 1) + " 期的数据不是 "
                   + number(static_cast<std::int64_t>(bounds.size())) + " 个数。";
        // Scanning stops at the first value outside its bounds; rows are named by their 1-based
        // position in the table, not by their period value.
        for (std::size_t c = 0; c < row.size(); ++c)
            if (!within(row[c], bounds[c].low, bounds[c].high))
                return "第 " + number(static_cast<std::int64_t>(r) + 1) + " 期的“" + bounds[c].name
                       + "” " + number(row[c]) + " 不在 " + number(bounds[c].low) + " 到 "
                       + number(bounds[c].high) + " 之间。";
    }
    return {};
}

std::optional<std::int64_t> smallestMultiplier(std::int64_t gain, std::int64_t needed)
{
    std::int64_t m = 1;
    // Example: gain 984 and needed 2000 give 2000 / 984 = 2 remainder 32, so m = 3, since 2952 >=
    // 2000 while 2 x 984 = 1968 falls short. When needed <= gain, including needed <= 0, m stays
    // 1.
    if (gain > 0 && needed > gain) {
        // ceil(needed / gain) for positive operands.
        m = needed / gain + (needed % gain != 0 ? 1 : 0);
    }
    if (m > kMaxMultiplier)
        return std::nullopt;
    // With no gain per multiple a larger m never helps: m = 1 is the only candidate. A product
    // past 2^63 can only come from a positive gain, and then it certainly reaches `needed`.
    std::int64_t reached = 0;
    if (multiply(m, gain, reached) && reached < needed)
        return std::nullopt;
    return m;
}

std::optional<PlanRow> planRow(std::int64_t period, std::int64_t m, std::int64_t unitStake,
                               std::int64_t unitPrize, std::int64_t totalBefore)
{
    std::int64_t stake = 0;
    std::int64_t total = 0;
    std::int64_t prize = 0;
    std::int64_t net = 0;
    // The steps run in dependency order: stake = m U, total = totalBefore + stake, prize = m B,
    // net = prize - total. Any overflow, or any value past the plan bounds, gives no row at all
    // rather than a partial one.
    if (!multiply(m, unitStake, stake) || !add(totalBefore, stake, total)
        || !multiply(m, unitPrize, prize) || !subtract(prize, total, net))
        return std::nullopt;
    if (!isAmount(stake) || !isAmount(total) || !isAmount(prize)
        || !within(net, -kMaxPlanNet, kMaxPlanNet))
        return std::nullopt;
    // |net| <= kMaxPlanNet, so 100 net fits; the rate then lies within kMaxPlanRate.
    const std::int64_t rate = total != 0 ? net * 100 / total : 0;
    return PlanRow{period, m, stake, total, prize, net, rate};
}

namespace {

// The multiplier of a period whose stake is `periodStake` per multiple: the smallest m with
// m (B - periodStake) >= P + T. Marks `result` as failed and gives nothing when there is none.
std::optional<std::int64_t> targetMultiplier(const PlanSettings& s, std::int64_t periodStake,
                                             std::int64_t total, PlanResult& result)
{
    std::int64_t gain = 0;
    std::int64_t needed = 0;
    // The gain per multiple is B less the period's stake per multiple, and the amount needed is P
    // plus the total so far. Overflow here sets outOfRange, while finding no multiplier within the
    // cap sets tooLarge, so the two cases get different messages.
    if (!subtract(s.unitPrize, periodStake, gain) || !add(s.expectedProfit, total, needed)) {
        result.outOfRange = true;
        return std::nullopt;
    }
    const auto m = smallestMultiplier(gain, needed);
    if (!m)
        result.tooLarge = true;
    return m;
}

// One period's row at multiplier m; marks `result` as out of range when an amount overflows.
std::optional<PlanRow> checkedRow(std::int64_t period, std::int64_t m, std::int64_t unitStake,
                                  std::int64_t unitPrize, std::int64_t totalBefore,
                                  PlanResult& result)
{
    auto row = planRow(period, m, unitStake, unitPrize, totalBefore);
    if (!row)
        result.outOfRange = true;
    return row;
}

} // namespace

PlanResult fixedPlan(const PlanSettings& s)
{
    PlanResult result;
    result.rows.reserve(static_cast<std::size_t>(s.periods));
    // The running total starts at the prior loss, so a positive L0 raises the amount needed in
    // every period.
    std::int64_t total = s.priorLoss;
    for (std::int64_t i = 1; i <= s.periods; ++i) {
        // m B - (T + m U) >= P  <=>  m (B - U) >= P + T
        const auto m = targetMultiplier(s, s.unitStake, total, result);
        if (!m)
            return result;
        auto row = checkedRow(i, *m, s.unitStake, s.unitPrize, total, result);
        if (!row)
            return result;
        // Index 3 is the row's total, which becomes the next period's totalBefore; a failing
        // period ends the loop and leaves the earlier rows in the result.
        total = (*row)[3];
        result.rows.push_back(std::move(*row));
    }
    return result;
}

PlanResult phasedPlan(const PlanSettings& s, std::int64_t stages)
{
    PlanResult result;
    if (stages < 1 || s.periods < 1)
        return result;
    // The stage length is D / S rounded up. For example, D = 10 and S = 4 give 3, so the stages
    // are 1-3, 4-6, 7-9 and 10. With more stages than periods the length is 1, and the surplus
    // stages start past D and end the loop.
    const std::int64_t length = s.periods / stages + (s.periods % stages != 0 ? 1 : 0);
    std::int64_t total = s.priorLoss;
    for (std::int64_t stage = 1; stage <= stages; ++stage) {
        const std::int64_t first = (stage - 1) * length + 1;
        if (first > s.periods)
            break;
        const std::int64_t last = std::min(stage * length, s.periods);
        // The stage's last period has the largest total, so the multiplier that carries it
        // carries every earlier period of the stage: m (B - q U) >= P + T, q periods into it.
        const std::int64_t q = last - first + 1;
        std::int64_t stageStake = 0;
        // An overflow of q U is reported as outOfRange before any multiplier search.
        if (!multiply(q, s.unitStake, stageStake)) {
            result.outOfRange = true;
            return result;
        }
        const auto m = targetMultiplier(s, stageStake, total, result);
        if (!m)
            return result;
        // Every period of the stage uses the same m, and the total grows by m U each period.
        for (std::int64_t j = first; j <= last; ++j) {
            auto row = checkedRow(j, *m, s.unitStake, s.unitPrize, total, result);
            if (!row)
                return result;
            total = (*row)[3];
            result.rows.push_back(std::move(*row));
        }
    }
    return result;
}

PlanResult variablePeriod(const PlanSettings& s, const PlanTable& previous, std::int64_t bets)
{
    PlanResult result;
    std::int64_t unitStake = 0;
    // Variable-plan rows hold 8 values, so index 4 is the total; with no previous rows, the prior
    // loss starts it, and the new row's period is the number of previous rows plus 1.
    const std::int64_t totalBefore = previous.empty() ? s.priorLoss : previous.back().at(4);
    // Each bet costs 2 per multiple, so for example 8 bets give a stake of 16 per multiple.
    if (!multiply(2, bets, unitStake)) {
        result.outOfRange = true;
        return result;
    }
    const auto m = targetMultiplier(s, unitStake, totalBefore, result);
    if (!m)
        return result;
    // The row is first built in the 7-value form, then widened by inserting the bet count after
    // the multiplier.
    const auto fixed = checkedRow(static_cast<std::int64_t>(previous.size()) + 1, *m, unitStake,
                                  s.unitPrize, totalBefore, result);
    if (!fixed)
        return result;
    const PlanRow& f = *fixed;
    // period, multiplier, bets, stake, total, prize, net, rate
    result.rows.push_back(PlanRow{f[0], f[1], bets, f[2], f[3], f[4], f[5], f[6]});
    return result;
}

std::int64_t columnAverage(const PlanTable& rows, std::size_t column, std::int64_t divisor)
{
    // A divisor of zero or less gives 0 rather than dividing.
    if (divisor <= 0)
        return 0;
    __extension__ using Int128 = __int128;
    Int128 sum = 0;
    // At most `divisor` rows are summed and rows too short to hold the column are skipped, but the
    // sum is still divided by divisor: rows of 10 and 20 with divisor 4 average 30 / 4 = 7.
    for (std::int64_t i = 0; i < divisor && i < static_cast<std::int64_t>(rows.size()); ++i) {
        const PlanRow& row = rows[static_cast<std::size_t>(i)];
        if (column < row.size())
            sum += row[column];
    }
    return static_cast<std::int64_t>(sum / divisor);
}

} // namespace pickora
