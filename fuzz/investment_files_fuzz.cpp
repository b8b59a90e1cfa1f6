// The investment mode's three files handed to "载入", and the bet lists of the other windows read
// or pasted as 11选5 bets: whatever the text, it is either refused with the line at fault named
// and nothing of it kept, or read whole into settings in range and bets of the play type (three
// digits, or three distinct numbers 01..11), which the matching save writes back to a text that
// reads the same.
//
// The first byte picks the kind: the bet list, the settings, both together, or (3) another
// window's bet list read as 前三直选 or (4) as 前三组选.
#include <algorithm>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

#include "fuzz_support.h"
#include "invest/investment_files.h"

using namespace pickora;
using pickora::fuzz::require;

namespace {

LoadedInvestmentFile parse(int kind, std::string_view text)
{
    switch (kind) {
    case 0:
        return parseBetsFile(text);
    case 1:
        return parseSettingsFile(text);
    case 2:
        return parseCombinedFile(text);
    case 3:
        return parseBetListText(text, PlayType::PositionDirect);
    default:
        return parseBetListText(text, PlayType::PositionGroup);
    }
}

void requireSettingsInRange(const InvestmentSettingsFile& s)
{
    require(s.playType >= 0 && s.playType < kPlayTypeCount);
    require(s.waitItem >= 0 && s.waitItem <= 50 && s.runItem >= 0 && s.runItem <= 49);
    require(s.intervalItem >= 0 && s.intervalItem <= 99 && s.countItem >= 0 && s.countItem <= 9);
}

void requireBetsOfTheType(PlayType type, const std::vector<Bet>& bets)
{
    for (const Bet& bet : bets) {
        if (isNumberPlay(type)) {
            require(isAcceptableBet(type, bet));
        } else {
            for (const int digit : bet)
                require(digit >= 0 && digit <= 9);
        }
    }
}

// Another window's list: ascending, no bet twice, read back the same from its own lines.
void checkBetList(const LoadedInvestmentFile& list)
{
    require(!list.bets.empty()
            && list.bets.size() <= static_cast<std::size_t>(maxBetCount(list.playType)));
    require(std::adjacent_find(list.bets.begin(), list.bets.end(),
                               [](const Bet& a, const Bet& b) { return !(a < b); })
            == list.bets.end());
    std::string lines;
    for (const Bet& bet : list.bets)
        lines += betText(list.playType, bet) + " \r\n";
    const LoadedInvestmentFile again = parseBetListText(lines, list.playType);
    require(!again.error && again.bets == list.bets);
    const LoadedInvestmentFile saved = parseBetsFile(betsFileText(list.playType, list.bets));
    require(!saved.error && saved.playType == list.playType && saved.bets == list.bets);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int kind = input.ConsumeIntegral<std::uint8_t>() % 5;
    const std::string text = input.ConsumeRemainingBytesAsString();

    const LoadedInvestmentFile file = parse(kind, text);
    if (file.error) {
        require((file.error->starts_with("第 ") || (kind >= 3 && *file.error == "没有投注号码。"))
                && file.bets.empty() && !file.settings);
        return 0;
    }
    requireBetsOfTheType(file.playType, file.bets);
    if (kind >= 3) {
        require(!file.settings);
        checkBetList(file);
        return 0;
    }
    require((kind == 0) == !file.settings);
    require(kind == 1 ? file.bets.empty() : !file.bets.empty());
    require(file.bets.size() <= static_cast<std::size_t>(kMaxFileBets));
    if (file.settings) {
        requireSettingsInRange(*file.settings);
        require(static_cast<int>(file.playType) == file.settings->playType);
    }

    const std::string saved = kind == 0   ? betsFileText(file.playType, file.bets)
                              : kind == 1 ? settingsFileText(*file.settings)
                                          : combinedFileText(*file.settings, file.bets);
    const LoadedInvestmentFile again = parse(kind, saved);
    require(!again.error && again.playType == file.playType && again.bets == file.bets
            && again.settings == file.settings);
    return 0;
}
