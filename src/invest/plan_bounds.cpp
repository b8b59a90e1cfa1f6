/*
 * Derives the bounds on typed plan inputs from one overall amount limit, so the largest allowed
 * unit stake shrinks as the period count or the prior loss grows. checkPlanInputs and
 * checkBetInput both take their stake limit from largestUnitStake, so changing the periods or the
 * prior loss moves both limits together. The messages name the period count the limit was computed
 * for.
 */
#include "invest/plan_bounds.h"

namespace pickora {

namespace {

std::string number(std::int64_t value) { return std::to_string(value); }

std::int64_t magnitude(std::int64_t value) { return value < 0 ? -value : value; }

} // namespace

std::int64_t largestUnitStake(std::int64_t periods, std::int64_t priorLoss)
{
    // No periods, or a prior loss beyond the limit, gives 0, which then rejects every stake of 1
    // or more.
    if (periods < 1 || magnitude(priorLoss) > kPlanAmountLimit)
        return 0;
    // D periods at the multiplier 10000 stake D * 10000 * U on top of the prior loss.
    return (kPlanAmountLimit - magnitude(priorLoss)) / (periods * kMaxMultiplier);
}

Problem checkPlanInputs(const PlanSettings& s, bool unitStakeUsed)
{
    // The limit is below 2^63 / 200, so the magnitudes below cannot overflow themselves.
    if (s.priorLoss < -kPlanAmountLimit || s.priorLoss > kPlanAmountLimit)
        return "前期亏损必须在 " + number(-kPlanAmountLimit) + " 到 " + number(kPlanAmountLimit)
               + " 之间。";
    if (s.expectedProfit < -kPlanAmountLimit || s.expectedProfit > kPlanAmountLimit)
        return "预期利润必须在 " + number(-kPlanAmountLimit) + " 到 " + number(kPlanAmountLimit)
               + " 之间。";
    if (s.periods < 1 || s.periods > kMaxPeriods)
        return "投注期数必须在 1 到 " + number(kMaxPeriods) + " 之间。";
    // A prize at this value per bet, times the largest multiplier, stays within the limit.
    const std::int64_t largestPrize = kPlanAmountLimit / kMaxMultiplier;
    if (s.unitPrize < 0 || s.unitPrize > largestPrize)
        return "单注奖金必须在 0 到 " + number(largestPrize) + " 之间。";
    // When unitStakeUsed is false, the unit stake is not checked at all.
    if (unitStakeUsed) {
        const std::int64_t largestStake = largestUnitStake(s.periods, s.priorLoss);
        if (s.unitStake < 1 || s.unitStake > largestStake)
            return "单倍投入必须在 1 到 " + number(largestStake) + " 之间（投注期数为 "
                   + number(s.periods) + " 时）。";
    }
    return {};
}

Problem checkBetInput(std::int64_t bets, const PlanSettings& s)
{
    // Each bet costs 2 per multiple, so the bet limit is half the stake limit rounded down: a
    // stake limit of 7 allows 3 bets.
    const std::int64_t largest = largestUnitStake(s.periods, s.priorLoss) / 2;
    if (bets < 1 || bets > largest)
        return "本期注数必须在 1 到 " + number(largest) + " 之间（投注期数为 " + number(s.periods)
               + " 时）。";
    return {};
}

} // namespace pickora
