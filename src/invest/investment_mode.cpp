/*
 * Turns each play type into a set of acceptable three-number bets, draws random subsets of it, and
 * matches bets against draws through one shared key. Each triple becomes a single base-12 number,
 * sorted first for the group types, so equal multisets share a key. hitGapTable marks the keys of
 * a bet list in a flag array, looks up each draw's key to get a hit flag, and hands the flags to
 * hitGapTableFromHits, which turns them into gaps. hitDistances and intervalStats work only from
 * those gaps, so a table built from bets and one built from plain flags feed the statistics the
 * same way.
 */
#include "invest/investment_mode.h"

#include <algorithm>

#include "store/random_source.h"

namespace pickora {

namespace {

// Counts the equal position pairs: 0 for three different values, 1 for one repeated value (as 1 1
// 2), and 3 when all three are equal. A count of 2 cannot occur, because two equal pairs force the
// third.
int equalPairs(const Bet& bet)
{
    return int(bet[0] == bet[1]) + int(bet[0] == bet[2]) + int(bet[1] == bet[2]);
}

// Keys of three numbers, in base 12 so that digits 0..9 and 11选5 numbers 1..11 both fit below
// kKeys: in order (直选) or sorted (the group types, which match as multisets).
constexpr int kKeys = 12 * 12 * 12;

// -1 when a number lies outside low..high: a draw holding 10 or 11 matches no digit bet.
int tripleKey(int a, int b, int c, int low, int high, bool sorted)
{
    // Any number out of range gives -1 before sorting. The largest key is therefore 11*144 + 11*12
    // + 11 = 1727, just below kKeys = 1728.
    if (a < low || a > high || b < low || b > high || c < low || c > high)
        return -1;
    // Three compare-and-swap steps sort any three values: 5 2 3 becomes 2 5 3, then 2 3 5, and the
    // last step leaves it unchanged.
    if (sorted) {
        if (a > b)
            std::swap(a, b);
        if (b > c)
            std::swap(b, c);
        if (a > b)
            std::swap(a, b);
    }
    return (a * 12 + b) * 12 + c;
}

int key(PlayType type, int a, int b, int c)
{
    // Only the two 直选 types keep position order; every group type compares sorted triples.
    const bool sorted = type != PlayType::Direct && type != PlayType::PositionDirect;
    return isNumberPlay(type) ? tripleKey(a, b, c, 1, 11, sorted)
                              : tripleKey(a, b, c, 0, 9, sorted);
}

// Only the draw's first three numbers form the key.
int drawKey(PlayType type, const Draw& draw)
{
    const auto& n = draw.numbers;
    return key(type, n[0], n[1], n[2]);
}

int betKey(PlayType type, const Bet& bet) { return key(type, bet[0], bet[1], bet[2]); }

} // namespace

std::string_view playTypeCaption(PlayType type)
{
    switch (type) {
    case PlayType::Direct:
        return "直选";
    case PlayType::AnyGroup:
        return "全组选";
    case PlayType::Group3:
        return "组选3";
    case PlayType::Group6:
        return "组选6";
    case PlayType::PositionDirect:
        return "直选";
    case PlayType::PositionGroup:
        return "组选";
    }
    // Reached only for a value outside the enum's named members.
    return "直选";
}

std::string playTypeName(PlayType type, DrawPosition position)
{
    // Digit types get no position prefix, so their names are the bare captions.
    std::string name = isNumberPlay(type) ? std::string(positionText(position)) : std::string();
    return name + std::string(playTypeCaption(type));
}

// Each count is the size of acceptableBets for the type. 全组选 is C(12,3) = 220 multisets minus the
// 10 triples with all digits equal, giving 210. 组选3 is 10 repeated digits times 9 others, giving
// 90. 组选6 is C(10,3) = 120. 前三直选 is 11*10*9 = 990, and 前三组选 is C(11,3) = 165.
int maxBetCount(PlayType type)
{
    switch (type) {
    case PlayType::Direct:
        return 1000;
    case PlayType::AnyGroup:
        return 210;
    case PlayType::Group3:
        return 90;
    case PlayType::Group6:
        return 120;
    case PlayType::PositionDirect:
        return 990;
    case PlayType::PositionGroup:
        return 165;
    }
    return 1000;
}

// The four digit types have fixed texts. The two 11选5 types fall through to a message built from
// maxBetCount and the positioned name.
std::string betCountMessage(PlayType type, DrawPosition position)
{
    switch (type) {
    case PlayType::Direct:
        return "请请输入1到1000的直选注数！";
    case PlayType::AnyGroup:
        return "请请输入1到210的组选注数！";
    case PlayType::Group3:
        return "请请输入1到90的组选3注数！";
    case PlayType::Group6:
        return "请请输入1到120的组选6注数！";
    case PlayType::PositionDirect:
    case PlayType::PositionGroup:
        break;
    }
    return "请输入1到" + std::to_string(maxBetCount(type)) + "的" + playTypeName(type, position)
           + "注数！";
}

Problem checkInvestBetCount(PlayType type, std::int64_t count, DrawPosition position)
{
    // The 64-bit count is compared before any narrowing, so values beyond int range are refused
    // too.
    if (count < 1 || count > maxBetCount(type))
        return betCountMessage(type, position);
    return {};
}

std::int64_t numberPlayPrize(PlayType type)
{
    switch (type) {
    case PlayType::PositionDirect:
        return 1170;
    case PlayType::PositionGroup:
        return 195;
    default:
        return 0;
    }
}

std::string betText(const Bet& bet)
{
    std::string text;
    for (const int digit : bet)
        text += static_cast<char>('0' + digit);
    return text;
}

std::string betText(PlayType type, const Bet& bet)
{
    if (!isNumberPlay(type))
        return betText(bet);
    std::string text;
    for (const int number : bet) {
        if (!text.empty())
            text += ' ';
        // Each number is written as two characters, tens then units: 5 becomes "05" and 11 becomes
        // "11".
        text += static_cast<char>('0' + number / 10 % 10);
        text += static_cast<char>('0' + number % 10);
    }
    return text;
}

bool isAcceptableBet(PlayType type, const Bet& bet)
{
    // For 11选5 bets, every number must lie in 1..11. 组选 needs strictly ascending numbers, which
    // also rules out repeats, while 直选 needs only that no pair is equal.
    if (isNumberPlay(type)) {
        for (const int number : bet)
            if (number < 1 || number > 11)
                return false;
        if (type == PlayType::PositionGroup)
            return bet[0] < bet[1] && bet[1] < bet[2];
        return equalPairs(bet) == 0;
    }
    for (const int digit : bet)
        if (digit < 0 || digit > 9)
            return false;
    if (type == PlayType::Direct)
        return true;
    // Group types take digits only in non-decreasing order, so each multiset has one written form:
    // 2 1 1 is refused and 1 1 2 kept.
    if (bet[0] > bet[1] || bet[1] > bet[2])
        return false;
    const int pairs = equalPairs(bet);
    switch (type) {
    case PlayType::AnyGroup:
        return pairs < 3;
    case PlayType::Group3:
        return pairs == 1;
    case PlayType::Group6:
        return pairs == 0;
    case PlayType::Direct:
    case PlayType::PositionDirect:
    case PlayType::PositionGroup:
        break;
    }
    return true;
}

std::vector<Bet> acceptableBets(PlayType type)
{
    std::vector<Bet> bets;
    const int low = isNumberPlay(type) ? 1 : 0;
    const int high = isNumberPlay(type) ? 11 : 9;
    // Each position ascending, the first outermost: ascending by value and by text alike.
    for (int a = low; a <= high; ++a)
        for (int b = low; b <= high; ++b)
            for (int c = low; c <= high; ++c)
                if (isAcceptableBet(type, {a, b, c}))
                    bets.push_back({a, b, c});
    return bets;
}

std::vector<Bet> generateBets(PlayType type, int count, RandomSource& random)
{
    std::vector<Bet> pool = acceptableBets(type);
    // Counts outside 0..pool size are clamped: 0 or a negative count yields an empty list, and an
    // oversized count yields the whole pool.
    count = std::clamp(count, 0, static_cast<int>(pool.size()));
    random.reseedFromClock();
    // A partial Fisher-Yates shuffle: the first `count` entries become a uniformly random subset.
    for (int i = 0; i < count; ++i) {
        // pick ranges over i..end, so entries before i are already chosen and stay fixed.
        const int pick = random.uniform(i, static_cast<int>(pool.size()) - 1);
        std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(pick)]);
    }
    pool.resize(static_cast<std::size_t>(count));
    // Position by position, which is the order of the values of digit bets and of the texts of
    // number bets.
    std::sort(pool.begin(), pool.end());
    return pool;
}

bool betMatches(PlayType type, const Bet& bet, const Draw& draw)
{
    // The key >= 0 test stops a draw with an out-of-range number (key -1) from matching a bet
    // whose own key is also -1.
    const int key = drawKey(type, draw);
    return key >= 0 && key == betKey(type, bet);
}

HitGapTable hitGapTableFromHits(const std::vector<bool>& hits,
                                const std::vector<std::int32_t>& issues)
{
    HitGapTable table;
    table.gaps.reserve(hits.size());
    // Issues are copied, then padded with zeros or cut to the number of hits, so a shorter or
    // empty issue list still gives one issue per row.
    table.issues = issues;
    table.issues.resize(hits.size());
    // Because lastHit starts at -1, the gap of draw i before any hit is i + 1. For example, hits F
    // F T F give gaps 1 2 0 1.
    int lastHit = -1;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const int index = static_cast<int>(i);
        if (hits[i]) {
            table.gaps.push_back(0);
            lastHit = index;
        } else {
            table.gaps.push_back(index - lastHit);
        }
    }
    return table;
}

HitGapTable hitGapTable(PlayType type, const std::vector<Bet>& bets, const std::vector<Draw>& draws)
{
    // Every key a bet can match, so each draw is one look-up however long the list.
    std::array<bool, kKeys> winning{};
    // A bet outside the type's range has key -1 and is skipped, so it never marks a key.
    for (const Bet& bet : bets) {
        const int key = betKey(type, bet);
        if (key >= 0)
            winning[static_cast<std::size_t>(key)] = true;
    }
    std::vector<bool> hits;
    std::vector<std::int32_t> issues;
    hits.reserve(draws.size());
    issues.reserve(draws.size());
    for (const Draw& draw : draws) {
        const int key = drawKey(type, draw);
        hits.push_back(key >= 0 && winning[static_cast<std::size_t>(key)]);
        issues.push_back(draw.issue);
    }
    return hitGapTableFromHits(hits, issues);
}

std::vector<int> hitDistances(const HitGapTable& table)
{
    std::vector<int> distances;
    // Because previous starts at -1, the first distance is the first hit's index + 1: hits at
    // indices 2 and 5 give 3 and 3.
    int previous = -1;
    for (int j = 0; j < table.size(); ++j) {
        if (table.isHit(j)) {
            distances.push_back(j - previous);
            previous = j;
        }
    }
    if (distances.empty())
        return distances;
    // The open stretch is table.size() - previous + 1: with 8 draws and the last hit at index 5,
    // it adds 4.
    if (!table.isHit(table.size() - 1))
        distances.push_back(table.size() - previous + 1);
    return distances;
}

std::vector<IntervalStatRow> intervalStats(const HitGapTable& table)
{
    const std::vector<int> distances = hitDistances(table);
    std::vector<IntervalStatRow> rows;
    if (distances.empty())
        return rows;
    // m runs to one past the largest gap. gaps is non-empty here, because distances being
    // non-empty proves a hit exists.
    const int largest = *std::max_element(table.gaps.begin(), table.gaps.end()) + 1;
    // A run is at most distances.size() long, so counts is indexed 1..size and index 0 stays
    // unused.
    std::vector<int> counts(distances.size() + 1);
    // Example with distances 3 1 4 2 and m = 2: 3 opens a run, 1 closes it (one run of length 1),
    // and 4 and 2 form a run still open at the end. The result is the single row {2, 1, 1}.
    for (int m = 1; m <= largest; ++m) {
        std::fill(counts.begin(), counts.end(), 0);
        int run = 0;
        for (const int distance : distances) {
            if (distance >= m) {
                ++run;
            } else if (run > 0) {
                ++counts[static_cast<std::size_t>(run)];
                run = 0;
            }
        }
        // A run still open at the last distance is not counted.
        for (std::size_t length = 1; length < counts.size(); ++length)
            if (counts[length] > 0)
                rows.push_back({m, static_cast<int>(length), counts[length]});
    }
    return rows;
}

} // namespace pickora
