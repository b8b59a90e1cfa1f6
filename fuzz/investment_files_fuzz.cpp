// The investment mode's three files handed to "载入": whatever the text, a file is either refused
// with the line at fault named and nothing of it kept, or read whole into settings in range and
// bets of three digits, which the matching save writes back to a text that reads the same.
//
// The first byte picks the file kind: the bet list, the settings, or both together.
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
    default:
        return parseCombinedFile(text);
    }
}

void requireSettingsInRange(const InvestmentSettingsFile& s)
{
    require(s.playType >= 0 && s.playType < kPlayTypeCount);
    require(s.waitItem >= 0 && s.waitItem <= 50 && s.runItem >= 0 && s.runItem <= 49);
    require(s.intervalItem >= 0 && s.intervalItem <= 99 && s.countItem >= 0 && s.countItem <= 9);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int kind = input.ConsumeIntegral<std::uint8_t>() % 3;
    const std::string text = input.ConsumeRemainingBytesAsString();

    const LoadedInvestmentFile file = parse(kind, text);
    if (file.error) {
        require(file.error->starts_with("第 ") && file.bets.empty() && !file.settings);
        return 0;
    }
    require((kind == 0) == !file.settings);
    require(kind == 1 ? file.bets.empty() : !file.bets.empty());
    require(file.bets.size() <= static_cast<std::size_t>(kMaxFileBets));
    for (const Bet& bet : file.bets)
        for (const int digit : bet)
            require(digit >= 0 && digit <= 9);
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
