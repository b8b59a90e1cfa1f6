#pragma once
// The search loop of the exclusion windows: pass after pass, the member prepares its statistics
// and tests every kept candidate in table order, until the count of kept candidates reaches the
// target (checked after every exclusion), the number of passes has run, or the caller stops it.

#include <functional>
#include <span>
#include <string>

#include "exclude/candidate_table.h"
#include "exclude/exclusion_members.h"
#include "store/random_source.h"

namespace pickora {

struct ExclusionStopRule {
    bool countMode = true; // stop when at most `target` candidates remain
    int target = 10000;    // L
    int passes = 10000;    // R (pass-count mode)
};

enum class ExclusionEnd { Finished, Stopped };

struct ExclusionHooks {
    // Called once per candidate; false stops the search at once (no finish).
    std::function<bool()> keepGoing = [] { return true; };
    // The progress position: exclusions so far (count mode) or passes begun (pass-count mode).
    std::function<void(int)> progress = [](int) {};
    // Called when pass r begins.
    std::function<void(long long)> passBegun = [](long long) {};
};

struct ExclusionOutcome {
    ExclusionEnd end = ExclusionEnd::Finished;
    long long passes = 0; // passes begun
    int remaining = 0;    // kept candidates
};

// The progress bar's maximum: entries - L in count mode (never below 0), R in pass-count mode.
int progressMaximum(const CandidateTable& table, const ExclusionStopRule& rule);

// Runs passes on `table` (exclusion flags only; the caller compacts it on a finish).
ExclusionOutcome runExclusionSearch(CandidateTable& table, ExclusionMember& member,
                                    const ExclusionStopRule& rule, RandomSource& random,
                                    const ExclusionHooks& hooks);

// Why a finished search ended, in the player's words: every bet excluded ("全部号码已被排除，
// 没有剩余投注号码"); the target count reached, or already passed ("剩余164注，已少于目标10000注，
// 过滤结束": a table at or below the target still loses one bet, the count being checked after an
// exclusion); or all passes run.
std::string exclusionEndText(const ExclusionStopRule& rule, const ExclusionOutcome& outcome);

// Whether the draw of an earlier target period is among the kept bets, which makes a search on
// an earlier period a back-test: "第26120981期开奖号码 03 07 10：仍在投注号码中" or "…：已被排除".
// The draw's numbers are written ascending, as the bets are listed; a bet matches as a set.
std::string drawSurvivalText(const Draw& draw, int pickCount, std::span<const Candidate> bets);

} // namespace pickora
