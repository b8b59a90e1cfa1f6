/*
 * Runs an exclusion member over a candidate table and turns the result into the player's messages.
 * runExclusionSearch repeats passes: the member prepares, then the table is walked in order, and
 * each kept candidate the member excludes is flagged and counted off the remaining total. The
 * caller's hooks poll for a stop, move the progress position and note each pass begun.
 * exclusionEndText and drawSurvivalText phrase a finished search for the result label.
 */
#include "exclude/exclusion_search.h"

#include <algorithm>
#include <vector>

namespace pickora {

int progressMaximum(const CandidateTable& table, const ExclusionStopRule& rule)
{
    // In count mode the bar runs to the number of exclusions still needed; for example, 165
    // entries with a target of 100 gives 65, and a target above the entry count gives 0.
    if (!rule.countMode)
        return std::max(0, rule.passes);
    return std::max(0, static_cast<int>(table.entries.size()) - rule.target);
}

ExclusionOutcome runExclusionSearch(CandidateTable& table, ExclusionMember& member,
                                    const ExclusionStopRule& rule, RandomSource& random,
                                    const ExclusionHooks& hooks)
{
    ExclusionOutcome out;
    out.remaining = table.keptCount();
    int excludedNow = 0;
    // In count mode r has no bound: a member that never excludes keeps the loop going until
    // keepGoing returns false.
    for (long long r = 1;; ++r) {
        if (!rule.countMode) {
            // Progress is capped at R, so the extra round r = R + 1 that ends the loop still shows
            // R of R.
            hooks.progress(static_cast<int>(std::min<long long>(r, rule.passes)));
            if (r > rule.passes)
                return out;
        }
        // Also asked once per pass, so a table with nothing left to test still hears a stop.
        if (!hooks.keepGoing()) {
            out.end = ExclusionEnd::Stopped;
            return out;
        }
        out.passes = r;
        hooks.passBegun(r);
        member.preparePass(random);
        const bool testing = member.testsThisPass();
        for (Candidate& c : table.entries) {
            if (!hooks.keepGoing()) {
                out.end = ExclusionEnd::Stopped;
                return out;
            }
            // Candidates already flagged are passed over, so each one lowers remaining at most
            // once across all passes.
            if (!testing || c.excluded != 0 || !member.excludes(c))
                continue;
            c.excluded = 1;
            --out.remaining;
            if (rule.countMode) {
                hooks.progress(++excludedNow);
                if (out.remaining <= rule.target)
                    return out;
            }
        }
    }
}

std::string exclusionEndText(const ExclusionStopRule& rule, const ExclusionOutcome& outcome)
{
    const std::string left = std::to_string(outcome.remaining);
    if (outcome.remaining == 0)
        return "全部号码已被排除，没有剩余投注号码";
    if (!rule.countMode)
        return "已完成" + std::to_string(outcome.passes) + "次过滤，剩余" + left + "注";
    const std::string target = std::to_string(rule.target);
    if (outcome.remaining < rule.target)
        return "剩余" + left + "注，已少于目标" + target + "注，过滤结束";
    return "剩余" + left + "注，已达到目标" + target + "注，过滤结束";
}

std::string drawSurvivalText(const Draw& draw, int pickCount, std::span<const Candidate> bets)
{
    // Only the first pickCount numbers make up the draw. Sorting gives the ascending text, for
    // example 3, 7, 10 written as " 03 07 10", and the mask makes the match order-free.
    std::vector<int> numbers(draw.numbers.begin(), draw.numbers.begin() + pickCount);
    std::sort(numbers.begin(), numbers.end());
    NumberMask mask = 0;
    std::string text = "第" + std::to_string(draw.issue) + "期开奖号码";
    for (const int n : numbers) {
        mask |= NumberMask{1} << n;
        text += (n < 10 ? " 0" : " ") + std::to_string(n);
    }
    const bool kept = std::any_of(bets.begin(), bets.end(), [mask](const Candidate& c) {
        return c.excluded == 0 && c.mask == mask;
    });
    return text + (kept ? "：仍在投注号码中" : "：已被排除");
}

} // namespace pickora
