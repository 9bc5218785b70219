#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/data/FileRecord.h"
#include "app/time/PassTrackLedger.h"
#include "app/time/WindowLedger.h"
#include "events/mergepass/MergePassHelper.h"
#include "events/mergepass/MergePassRound.h"

namespace Game {

/// The player's merge pass, in a file of its own: whether a season runs, its round (kept after the season ends, so
/// that its purchase and claims stay readable), the seasons played, the look and the guide. Seasons open and end on
/// the servers' clock. Every change saves; queries without a round answer 0, false or an empty list.
class MergePassData final : public FileRecord<MergePassData> {
public:
    static constexpr std::string_view FileStem = "mergepassdata";

    bool IsOpen = false;
    std::optional<MergePassRound> Round;
    /// Year × 100 + month of each ended season that began before the 28-day loop.
    std::vector<int> FinishPassList;
    MergePassUIType UIType = MergePassUIType::Vacation;
    bool IsFinishGuide = false;
    int TriggerNum = 0;
    /// End times of ended seasons.
    std::vector<int64_t> FinishPassEndTimeList;
    /// The seasons that have run, each named by its begin on the pass's calendar, and what each has paid: a level's
    /// free reward by the level, its paid reward by `PaidReward` + the level. Whatever the clock does, no season opens
    /// twice and nothing is paid twice in one.
    WindowLedger Ledger;
    static constexpr int PaidReward = PassTrackLedger::PaidReward;

    /// The begin, on the pass's calendar, of the season that holds `time`: the 15th of its month before the loop.
    static int64_t SeasonWindowOf(int64_t time);
    /// The round's season; 0 without a round.
    int64_t GetWindow() const { return Round ? SeasonWindowOf(Round->BeginDate) : 0; }
    /// Asks the ledger for every level reward that the round still owes: what the season has already paid is marked
    /// claimed and is not paid again. Callers that pay what is left call it first.
    void SettleWithLedger();

    bool PassIsOpenAndActive() const { return IsOpen && Round.has_value(); }
    bool IsNoPass() const { return !IsOpen && !Round.has_value(); }
    bool PassIsOpen() const { return IsOpen; }
    bool CouldPassOpen() const;
    void PassOpen();
    bool CouldPassEnd() const;
    void PassEnd();
    /// Gives an open season saved by an earlier version with an end that a clock set back had moved (before its
    /// begin) its own end back, and saves; answers whether it did. No clock moves an end: a season keeps the one it
    /// opened with.
    bool TakeBackItsOwnEnd();
    int64_t GetEndDate() const { return Round ? Round->EndDate : 0; }
    /// The seconds that the season's countdowns show at `now`: what is left, but never more than a season lasts,
    /// however far back the clock was set; below zero once it is over.
    int64_t GetShownSecondsLeft(int64_t now) const;
    bool IsBuyPass() const { return Round && Round->IsBuyPass; }
    bool IsBuyDeluxePass() const { return Round && Round->IsBuyDeluxePass; }
    int GetCurrentPassLevel() const { return Round ? Round->PassLevel : 0; }
    int GetCurrentPointsNum() const { return Round ? Round->GetCurrentPointsNum() : 0; }
    bool IsFreeRewardClaimed(int level) const { return Round && Round->IsFreeRewardClaimed(level); }
    bool IsPaidRewardClaimed(int level) const { return Round && Round->IsPaidRewardClaimed(level); }
    int GetRemainRewardNum() const { return Round ? Round->GetRemainRewardNum() : 0; }
    bool IsHaveWaitClaimBoxReward() const { return Round && !Round->WaitCliamBoxRewards.empty(); }
    std::vector<int> GetWaitCliamBoxRewards() const { return Round ? Round->WaitCliamBoxRewards : std::vector<int>{}; }
    std::vector<int> GetAllRemainPaidRewards() const;
    std::vector<int> GetAllRemainRewards() const;

    void SetFinishGuide(bool finished);
    void SetPassUIType();
    /// A Christmas look left over from an older version becomes the usual one.
    void ResetMergePassUIType();
    void AddPassPointsNum(int num);
    void BuyDeluxePassUpdateLevel();
    void BuyVipPass();
    void BuyDeluxePass();
    void BuyUpgradePass();
    /// Claim the level's reward and save; answer whether to pay it: false when the season has paid it already (or,
    /// for the paid reward, without the paid track).
    bool ClaimFreeReward(int level);
    bool ClaimPaidReward(int level);
    void ClaimBoxReward();
    /// Marks everything claimable as claimed, paying nothing.
    void ClaimAllRewards();
    /// Pays everything still open, marking nothing.
    void GetAllRewards();

    void GmOpenMergePass() {}
    void GmResetMergePass() {}
    void GmResetMergePassGuide() {}
    void GmSetPassLevel(int /*level*/) {}
    void GmAddPassPoints(int /*num*/) {}
    void GmSetPassTimeFinish(int64_t /*time*/) {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    /// The end of a season that would open now, by the calendar that now falls in.
    static int64_t SeasonEnd(int64_t now);
    /// The longest that a season begun at `begin` lasts.
    static int64_t SeasonLength(int64_t begin);
    void BuyDeluxeTrack();
    /// Records what a record of the builds before, without a ledger, shows as run and paid.
    void SeedLedger();
    /// Saves the record after a claim that marked something; answers whether the claim is to be paid.
    bool Saved(PassTrackLedger::Claim claim);
};

}  // namespace Game
