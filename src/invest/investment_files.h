#pragma once
// The investment mode's three files: the bet list, the settings, and both together, and the bet
// lists of the other windows read as 11选5 bets. Lines end in CR LF; every line is ASCII. A file
// is read whole and checked whole before anything of it is used: a bad one is refused with the
// number of the line at fault.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "invest/investment_mode.h"
#include "store/problem.h"

namespace pickora {

// The settings as the window holds them: list item indices, box texts and check states.
struct InvestmentSettingsFile {
    int playType = 0;         // optzhuzhi
    int waitItem = 0;         // comtozisep, 0 .. 50
    int runItem = 0;          // comtozirep, 0 .. 49
    int intervalItem = 0;     // comsepindex, 0 .. 99
    int countItem = 0;        // comsepnum, 0 .. 9
    std::string maxStake;     // edtsinmax
    std::string maxTotal;     // edtallmax
    std::string bets;         // edtjushu
    std::string prize;        // edtoutofsin
    std::string profit;       // edtlirun
    bool carry = true;        // chkyuji
    bool intervalMode = true; // chksepmode
    friend bool operator==(const InvestmentSettingsFile&, const InvestmentSettingsFile&) = default;
};

inline constexpr int kSettingsLines = 13;
// The longest list a file may hold (the largest any play type generates).
inline constexpr int kMaxFileBets = 1000;

// play type index, bet count, one line per bet: "027" for the digit types, "01 05 07" for the
// 11选5 types.
std::string betsFileText(PlayType type, const std::vector<Bet>& bets);
// The 13 settings lines.
std::string settingsFileText(const InvestmentSettingsFile& settings);
// The 13 settings lines, the bet count, one line per bet.
std::string combinedFileText(const InvestmentSettingsFile& settings, const std::vector<Bet>& bets);

struct LoadedInvestmentFile {
    std::optional<InvestmentSettingsFile> settings; // the settings and combined files
    PlayType playType = PlayType::Direct;           // the bet and combined files
    std::vector<Bet> bets;
    Problem error; // nothing when the file is good, otherwise "第 3 行……"
    bool ok() const { return !error; }
};

LoadedInvestmentFile parseBetsFile(std::string_view text);
LoadedInvestmentFile parseSettingsFile(std::string_view text);
LoadedInvestmentFile parseCombinedFile(std::string_view text);

// A bet list the total filter copied or an exclusion search saved, or pasted `BetLine` text, as
// bets of the 11选5 type `type`: number i of a line is the two characters from position 3i, so
// "01 02 03" and "01 02 03 " both read; blank lines are passed over. A number outside 01..11 or
// repeated in its line refuses the whole text, naming the line. 组选 bets are kept ascending; the
// list comes back ascending without repeats.
LoadedInvestmentFile parseBetListText(std::string_view text, PlayType type);

} // namespace pickora
