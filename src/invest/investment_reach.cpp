/*
 * Decides per digit bet, by one rule, whether it can ever hit, and builds both the list verdict
 * and the warning text from that rule. A bet can hit only if its digits are all 1..9 and distinct,
 * and no 组选3 bet ever can. listNeverHits and unreachableBetsWarning both pass over 11选5 types and
 * empty lists. listNeverHits is true exactly when the warning says no bet in the list can win.
 */
#include "invest/investment_reach.h"

#include <algorithm>

namespace pickora {

bool digitBetCanHit(PlayType type, const Bet& bet)
{
    if (type == PlayType::Group3)
        return false;
    // Only digits 1..9 can equal a drawn number 01..09; a 0 matches nothing.
    const bool digitsDrawn = std::all_of(bet.begin(), bet.end(), [](int d) { return d >= 1; });
    const bool distinct = bet[0] != bet[1] && bet[0] != bet[2] && bet[1] != bet[2];
    return digitsDrawn && distinct;
}

bool listNeverHits(PlayType type, const std::vector<Bet>& bets)
{
    return !isNumberPlay(type) && !bets.empty()
           && std::none_of(bets.begin(), bets.end(),
                           [type](const Bet& bet) { return digitBetCanHit(type, bet); });
}

Problem unreachableBetsWarning(PlayType type, const std::vector<Bet>& bets)
{
    if (isNumberPlay(type) || bets.empty())
        return {};
    if (type == PlayType::Group3)
        return "组选3要求三个开奖号码中有两个相同，而本彩票每期开出的号码互不相同，"
               "这组投注号码永远不会中奖。";
    const auto never = std::count_if(bets.begin(), bets.end(),
                                     [type](const Bet& bet) { return !digitBetCanHit(type, bet); });
    if (never == 0)
        return {};
    // When every bet fails, the whole-list text is used; otherwise the warning names how many bets
    // fail.
    if (static_cast<std::size_t>(never) == bets.size())
        return "这组投注号码每一注都含有数字0或相同的数字，而本彩票开出的是01到11互不相同的号码，"
               "永远不会中奖。";
    return "其中" + std::to_string(never)
           + "注含有数字0或相同的数字，永远不会中奖（本彩票开出的是01到11互不相同的号码，"
             "开出10或11的期次任何数字投注都不会中）。";
}

} // namespace pickora
