#pragma once
// The investment mode's bet lists: three-digit bets of the four digit play types and bets of three
// distinct numbers 01..11 of the two 11选5 play types, their random generation, matching them with
// the draws, the gap between wins for every draw and the interval statistics of those gaps.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/draw_types.h"
#include "store/problem.h"

namespace pickora {

class RandomSource;

// One bet, first position first: three digits 0..9, or for the 11选5 play types three distinct
// numbers 1..11.
inline constexpr int kBetDigits = 3;
using Bet = std::array<int, kBetDigits>;

// The four digit play types, then the 11选5 plays of the open position ("前三直选", "前三组选").
enum class PlayType : int {
    Direct = 0,
    AnyGroup = 1,
    Group3 = 2,
    Group6 = 3,
    PositionDirect = 4,
    PositionGroup = 5
};
inline constexpr int kPlayTypeCount = 6;

// Whether the type's bets are 11选5 numbers (01..11, none repeated) rather than digits.
constexpr bool isNumberPlay(PlayType type)
{
    return type == PlayType::PositionDirect || type == PlayType::PositionGroup;
}

// "直选", "全组选", "组选3", "组选6", and "直选", "组选" for the two 11选5 types (UTF-8).
std::string_view playTypeCaption(PlayType type);
// The caption a player reads: the 11选5 types carry the position, "中三直选" (UTF-8).
std::string playTypeName(PlayType type, DrawPosition position);
// The largest list the generator can make: every acceptable bet once (990 and 165 for 11选5).
int maxBetCount(PlayType type);
// The refusal of a count outside 1..maxBetCount, e.g. "请请输入1到1000的直选注数！".
std::string betCountMessage(PlayType type, DrawPosition position);
// Nothing when `count` can be generated, otherwise the play type's message.
Problem checkInvestBetCount(PlayType type, std::int64_t count,
                            DrawPosition position = DrawPosition::Front);
// The 11选5 games' prize of one winning 2-yuan bet: 1170 (直选) and 195 (组选); 0 for digits.
std::int64_t numberPlayPrize(PlayType type);

// d1 * 100 + d2 * 10 + d3: the order of a sorted digit list.
inline int betValue(const Bet& bet) { return bet[0] * 100 + bet[1] * 10 + bet[2]; }
// "027"
std::string betText(const Bet& bet);
// As the type's files and grids write it: "027" for digits, "01 05 07" for 11选5 numbers.
std::string betText(PlayType type, const Bet& bet);

// Whether the generator may produce `bet` for the play type: any digits for 直选; for the group
// types non-decreasing digits with fewer than 3 (全组选), exactly 1 (组选3) or no (组选6) equal
// pairs among the position pairs; for 前三直选 three distinct numbers 1..11, for 前三组选 the same
// in ascending order.
bool isAcceptableBet(PlayType type, const Bet& bet);
// Every acceptable bet, ascending by value (by text for 11选5: 01 02 03, 01 02 04, 01 03 02).
std::vector<Bet> acceptableBets(PlayType type);
// `count` distinct acceptable bets chosen uniformly at random (every subset of that size equally
// likely), sorted as acceptableBets. The count must lie in 1..maxBetCount.
std::vector<Bet> generateBets(PlayType type, int count, RandomSource& random);

// 直选 and 前三直选: every position equal; the group types: the draw's first three numbers and the
// bet are equal as multisets. Numbers above 9 never match a digit bet.
bool betMatches(PlayType type, const Bet& bet, const Draw& draw);

// One entry per draw, oldest first: the issue and the gap, 0 for a hit, otherwise the draws since
// the latest earlier hit (counting from just before the first draw: 1, 2, 3 ... before any hit).
struct HitGapTable {
    std::vector<std::int32_t> issues;
    std::vector<int> gaps;

    int size() const { return static_cast<int>(gaps.size()); }
    bool empty() const { return gaps.empty(); }
    bool isHit(int index) const { return gaps[static_cast<std::size_t>(index)] == 0; }
};

HitGapTable hitGapTable(PlayType type, const std::vector<Bet>& bets,
                        const std::vector<Draw>& draws);
// The same from a plain hit flag per draw (tests and benchmarks).
HitGapTable hitGapTableFromHits(const std::vector<bool>& hits,
                                const std::vector<std::int32_t>& issues = {});

struct IntervalStatRow {
    int interval = 0; // m
    int length = 0;   // L
    int count = 0;
    friend bool operator==(const IntervalStatRow&, const IntervalStatRow&) = default;
};

// The distances between successive hits (the first from just before the first draw), and, when
// the newest draw is no hit, the open stretch after the last one (draws − last hit index + 1).
// Empty when nothing was hit.
std::vector<int> hitDistances(const HitGapTable& table);

// For every interval m = 1 .. (largest gap + 1) and run length L, how many maximal runs of exactly
// L successive distances are all at least m, a run reaching the last distance not counted. Rows
// with a count, ordered by m then L. Empty when nothing was hit.
std::vector<IntervalStatRow> intervalStats(const HitGapTable& table);

} // namespace pickora
