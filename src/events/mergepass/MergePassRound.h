#pragma once

#include <cstdint>
#include <vector>

#include "framework/coding/IZDCoding.h"

namespace Game {

/// One season of the merge pass: its window, its level and points, the tracks bought, the claims, and with the deluxe
/// track the box pool and the box rewards drawn and not yet handed out. Reward lists are (prop id, count) pairs. The
/// round's own operations do not save; the record and the views that call them do.
class MergePassRound final : public IZDCoding {
public:
    int64_t BeginDate = 0;
    int64_t EndDate = 0;
    int PassLevel = 1;
    /// Every point of the season, not those of the level.
    int PassPointsNum = 0;
    bool IsBuyPass = false;
    bool IsBuyDeluxePass = false;
    std::vector<int> ClaimedFreeRewards;
    std::vector<int> ClaimedPaidRewards;
    std::vector<int> BoxRewardsList;
    std::vector<int> WaitCliamBoxRewards;

    MergePassRound() = default;
    MergePassRound(int64_t beginDate, int64_t endDate) : BeginDate(beginDate), EndDate(endDate) {}

    /// Points raise the level; past 36 only the deluxe track goes on, each level drawing a box reward, and without it
    /// the points stop one box level's worth above 36.
    void AddPassPointsNum(int num);
    int GetCurrentPointsNum() const;
    bool IsFreeRewardClaimed(int level) const;
    bool IsPaidRewardClaimed(int level) const;
    void ClaimFreeReward(int level);
    void ClaimPaidReward(int level);
    /// Pays the waiting box rewards and forgets them: deluxe only.
    void ClaimBoxReward();
    void InitBoxRewardsList();
    void RandomSelectBoxReward();
    int GetRemainRewardNum() const;
    std::vector<int> GetAllRemainFreeRewards() const;
    std::vector<int> GetAllRemainPaidRewards() const;
    std::vector<int> GetAllRemainRewards() const;
    void ClaimAllRewards();
    void GetAllPassRewards() const;

    void GmSetPassLevel(int /*level*/) {}
    void GmSetPassTimeFinish(int64_t /*time*/) {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    /// Level 36 and, when the deluxe track has not been bought, its banked box level's points.
    void CapAtBoxLevel();
};

/// Pays (prop id, count) pairs as the passes do: merge items into the board's reward queue, the rest into the bag;
/// then saves the user and the merge records. `notify` tells the bag's listeners.
void GrantPassRewards(const std::vector<int>& pairs, bool notify);

}  // namespace Game
