// Bet lists handed to the exclusion searches' "载入": whatever the text, the load either refuses
// one named line and returns nothing, or returns bets of k distinct numbers 1..N whose bit masks
// agree with the numbers, and those bets, saved as the searches save them, read back unchanged.
//
// The first byte picks N (5..11), k (1..5) and whether reading stops at the first blank line (the
// big/odd search) or skips a line repeating the one before (the other searches).
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

#include "exclude/exclusion_bets.h"
#include "fuzz_support.h"

using namespace pickora;
using pickora::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto shape = input.ConsumeIntegral<std::uint8_t>();
    const int totalNumbers = 5 + shape % 7;
    const int pickCount = 1 + (shape / 7) % 5;
    const ExclusionLoadRules rules{.stopAtBlankLine = (shape / 35) % 2 == 1};
    const std::string text = input.ConsumeRemainingBytesAsString();

    const ExclusionLoad loaded = parseExclusionBets(text, totalNumbers, pickCount, rules);
    if (loaded.problem) {
        require(loaded.bets.empty() && loaded.problem->starts_with("第 "));
        return 0;
    }
    require(loaded.bets.size() <= kMaxExclusionFileLines);
    require(!loaded.truncated || loaded.bets.size() <= kMaxExclusionFileLines);
    for (const Candidate& bet : loaded.bets) {
        require(bet.excluded == 0);
        NumberMask mask = 0;
        for (int j = 0; j < pickCount; ++j) {
            const int x = bet.numbers[static_cast<std::size_t>(j)];
            require(x >= 1 && x <= totalNumbers);
            require((mask & (NumberMask{1} << x)) == 0);
            mask |= NumberMask{1} << x;
        }
        require(bet.mask == mask);
    }
    // Saved and loaded again (no line is skipped when reading stops at blank lines, so every bet
    // comes back in its place).
    const ExclusionLoad again =
        parseExclusionBets(exclusionBetText(loaded.bets, pickCount), totalNumbers, pickCount,
                           {.stopAtBlankLine = true});
    require(!again.problem && again.bets.size() == loaded.bets.size());
    for (std::size_t i = 0; i < loaded.bets.size(); ++i)
        require(again.bets[i].numbers == loaded.bets[i].numbers
                && again.bets[i].mask == loaded.bets[i].mask);
    return 0;
}
