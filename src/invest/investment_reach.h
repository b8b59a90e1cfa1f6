#pragma once
// Which digit bets can ever be hit in these lotteries. A draw's analysed numbers are three
// different numbers from 01 to 11, so a digit bet with a 0 or with a repeated digit never matches,
// and 组选3, made of one repeated pair, never hits at all; a list of such bets would replay the
// whole history without a single win.

#include <vector>

#include "invest/investment_mode.h"
#include "store/problem.h"

namespace pickora {

// Whether some draw of distinct numbers 01 .. 11 matches the digit bet under the play type.
bool digitBetCanHit(PlayType type, const Bet& bet);

// What the player should know about a digit list that cannot (all of it or part of it) be hit;
// nothing when every bet can, and for the 11选5 plays, whose bets are drawn numbers.
Problem unreachableBetsWarning(PlayType type, const std::vector<Bet>& bets);
// Whether the warning says that the whole list can never be hit.
bool listNeverHits(PlayType type, const std::vector<Bet>& bets);

} // namespace pickora
