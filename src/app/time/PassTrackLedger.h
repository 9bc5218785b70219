#pragma once

#include <optional>
#include <vector>

#include "app/time/WindowLedger.h"

/// A pass's two reward tracks as its season's `WindowLedger` counts them, shared by the passes whose rounds keep the
/// claims: a level's free reward is paid under the level, its paid reward under `PaidReward` + the level.
namespace Game::PassTrackLedger {

inline constexpr int PaidReward = 100;

/// How a pass names its seasons, for reading what a record of an earlier build lists as finished.
struct Calendar {
    /// The day of the month on which a season before the loop begins.
    int MonthDay = 1;
    int64_t LoopStart = 0;
    int64_t Duration = 0;
    int64_t (*WindowOf)(int64_t time) = nullptr;
};

/// What a claim did: refused (no round, the reward claimed already, or the paid track not bought), or marked the
/// reward claimed in the round, and then paid it unless the window had.
enum class Claim { Refused, Marked, Paid };

/// Claims the level's free reward.
template <class Round>
Claim ClaimFree(WindowLedger& ledger, int64_t window, std::optional<Round>& round, int level) {
    if (!round || round->IsFreeRewardClaimed(level)) {
        return Claim::Refused;
    }
    round->ClaimFreeReward(level);
    return ledger.Pay(window, level) ? Claim::Paid : Claim::Marked;
}

/// Claims the level's paid reward, in a round that has the paid track.
template <class Round>
Claim ClaimPaid(WindowLedger& ledger, int64_t window, std::optional<Round>& round, int level) {
    if (!round || !round->IsBuyPass || round->IsPaidRewardClaimed(level)) {
        return Claim::Refused;
    }
    round->ClaimPaidReward(level);
    return ledger.Pay(window, PaidReward + level) ? Claim::Paid : Claim::Marked;
}

/// Asks the ledger for each reward of the levels from `first` to `last` that the round has not claimed: one that the
/// window has already paid is marked claimed, so that it is not paid again.
template <class Round>
void Settle(WindowLedger& ledger, int64_t window, Round& round, int first, int last) {
    for (int level = first; level <= last; ++level) {
        if (!round.IsFreeRewardClaimed(level) && !ledger.Pay(window, level)) {
            round.ClaimFreeReward(level);
        }
        if (round.IsBuyPass && !round.IsPaidRewardClaimed(level) && !ledger.Pay(window, PaidReward + level)) {
            round.ClaimPaidReward(level);
        }
    }
}

/// Seeds the ledger of a record that has none from the round that it holds: its window has run and what it claimed
/// is paid.
template <class Round>
void SeedRound(WindowLedger& ledger, int64_t window, const Round& round) {
    ledger.Run(window);
    for (const int level : round.ClaimedFreeRewards) {
        ledger.Pay(window, level);
    }
    for (const int level : round.ClaimedPaidRewards) {
        ledger.Pay(window, PaidReward + level);
    }
}

/// Seeds the ledger of a record that has none from the seasons that it lists as finished: by the year × 100 + month
/// of their begin before the loop, and by their ends in the loop. An end off the loop's boundaries is a season of the
/// months before it, which its key already names.
void SeedFinished(WindowLedger& ledger, const Calendar& calendar, const std::vector<int>& monthKeys,
                  const std::vector<int64_t>& ends);

}  // namespace Game::PassTrackLedger
