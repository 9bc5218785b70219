#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/data/FileRecord.h"
#include "events/mergepass/MergePassHelper.h"
#include "events/mergepass/MergePassRound.h"

namespace Game {

struct SeasonWindow;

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

    bool PassIsOpenAndActive() const { return IsOpen && Round.has_value(); }
    bool IsNoPass() const { return !IsOpen && !Round.has_value(); }
    bool PassIsOpen() const { return IsOpen; }
    bool CouldPassOpen() const;
    void PassOpen();
    bool CouldPassEnd() const;
    void PassEnd();
    /// Keeps an open season within its length after the clock was set back, and gives it its own end back once the
    /// clock is put right; answers whether the season's end changed.
    bool KeepInItsWindow();
    /// The season's end as its window keeps it now: one moved while the clock was set back is its own again once the
    /// clock is right, even before the next start settles it.
    int64_t GetEndDate() const;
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
    void ClaimFreeReward(int level);
    void ClaimPaidReward(int level);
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
    SeasonWindow Window(int64_t now) const;
    void BuyDeluxeTrack();
};

}  // namespace Game
