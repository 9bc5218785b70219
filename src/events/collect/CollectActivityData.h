#pragma once

#include <vector>

#include "events/collect/CollectTypes.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// One running activity: what it gathers, toward one target or three steps, with a reward for each. Its targets and
/// rewards are drawn from the table when it is made and kept with it. The count that the views have shown trails
/// the real one until the collect button catches it up.
class CollectActivityData final : public IZDCoding {
public:
    static constexpr const char* CoderKeyCollectType = "1";
    static constexpr const char* CoderKeyCollectTargetType = "2";
    static constexpr const char* CoderKeyCurrentCollectNum = "3";
    static constexpr const char* CoderKeyDisplayCollectNum = "4";
    static constexpr const char* CoderKeyCollectTarget = "5";
    static constexpr const char* CoderKeySingleReward = "6";
    static constexpr const char* CoderKeyMoreReward1 = "7";
    static constexpr const char* CoderKeyMoreReward2 = "8";
    static constexpr const char* CoderKeyMoreReward3 = "9";
    static constexpr const char* CoderKeyIsGetSingleReward = "10";
    static constexpr const char* CoderKeyIsGetMoreReward1 = "11";
    static constexpr const char* CoderKeyIsGetMoreReward2 = "12";
    static constexpr const char* CoderKeyIsGetMoreReward3 = "13";

    CollectType collectType = CollectType::None;
    CollectTargetType collectTargetType = CollectTargetType::None;
    int CurrentCollectNum = 0;
    int DisplayCollectNum = 0;
    /// One target for a single kind, three for a three-step one; any other length is no target. A list that the
    /// table does not give is empty.
    std::vector<int> collectTarget;
    std::vector<int> SingleReward;
    std::vector<int> MoreReward_1;
    std::vector<int> MoreReward_2;
    std::vector<int> MoreReward_3;
    bool IsGetSingleReward = false;
    bool IsGetMoreReward_1 = false;
    bool IsGetMoreReward_2 = false;
    bool IsGetMoreReward_3 = false;

    CollectActivityData() = default;
    /// Draws the targets for the player's level and the rewards from the table.
    CollectActivityData(CollectType collectType, CollectTargetType collectTargetType);

    CollectType GetCollectType() const { return collectType; }
    CollectTargetType GetCollectTargetType() const { return collectTargetType; }
    bool IsMore() const { return collectTargetType == CollectTargetType::More; }
    bool IsSingle() const { return collectTargetType == CollectTargetType::Single; }

    int GetCollectTarget_Single() const;
    int GetCollectTarget_More_1() const { return GetCollectTarget_More(1); }
    int GetCollectTarget_More_2() const { return GetCollectTarget_More(2); }
    int GetCollectTarget_More_3() const { return GetCollectTarget_More(3); }
    /// Step 1 to 3; throws std::invalid_argument for another step of a three-step activity.
    int GetCollectTarget_More(int targetIndex) const;
    /// Step 3's, the single target, or 0.
    int GetCollectTarget() const;

    int GetCurrentCollectNum() const { return CurrentCollectNum; }
    /// 0 to 3; a target of 0 counts as reached.
    int GetCurrentCollectLv() const;
    bool DisplayCollectNumNoSyn() const { return CurrentCollectNum != DisplayCollectNum; }
    void SynDisplayCollectNum() { DisplayCollectNum = CurrentCollectNum; }

    bool IsFinishCollect_Single() const;
    bool IsFinishCollect_More_1() const { return IsFinishCollect_More(1); }
    bool IsFinishCollect_More_2() const { return IsFinishCollect_More(2); }
    bool IsFinishCollect_More_3() const { return IsFinishCollect_More(3); }
    bool IsFinishCollect_More(int targetIndex) const;
    bool IsDisplayFinishCollect_Single() const;
    bool IsDisplayFinishCollect_More_1() const { return IsDisplayFinishCollect_More(1); }
    bool IsDisplayFinishCollect_More_2() const { return IsDisplayFinishCollect_More(2); }
    bool IsDisplayFinishCollect_More_3() const { return IsDisplayFinishCollect_More(3); }
    bool IsDisplayFinishCollect_More(int targetIndex) const;
    bool IsDisplayFinishCollect() const;

    /// The shown count against the step it is on; 0 without a target. Not capped.
    float GetDisplayCollectProgress() const;
    /// The real count against the first step that the display has not reached, capped at 1 for three steps.
    float GetRealCollectProgress() const;
    /// The real count has reached a target that the display has not shown yet.
    bool IsNeedPopViewCliamReward() const;
    bool IsProgressMoreThan50() const;

    const std::vector<int>* GetReward_Single() const;
    /// Step 1 to 3 of a three-step activity, else null.
    const std::vector<int>* GetReward_More(int targetIndex) const;
    void GetSingleReward() { IsGetSingleReward = true; }
    bool IsGetReward_Single() const { return IsGetSingleReward; }
    void ClaimReward_More(int targetIndex);
    bool IsGetReward_More(int targetIndex) const;
    bool IsGetAllReward_More() const { return IsGetMoreReward_1 && IsGetMoreReward_2 && IsGetMoreReward_3; }
    /// Marks every reached step claimed.
    void ClaimAllReward_More();
    /// The rewards of the reached, unclaimed steps, summed by prop in the order they first appear; empty when none
    /// remain, and for a single activity.
    std::vector<int> GetAllRemainReward_More() const;

    bool HaveRemainReward() const { return GetWaitToGetRewardNum() > 0; }
    int GetWaitToGetRewardNum() const { return WaitingRewards(CurrentCollectNum); }
    int GetDisplayWaitToGetRewardNum() const { return WaitingRewards(DisplayCollectNum); }

    /// A won level's count: raises the real count, never past the final target.
    void AddLevelCollect(int count);

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    void InitCollectTarget();
    void InitReward();
    int LevelAt(int num) const;
    bool IsReached(int target, int num) const { return target != 0 && num >= target; }
    bool* ClaimFlag(int targetIndex);
    int WaitingRewards(int num) const;
};

}  // namespace Game
