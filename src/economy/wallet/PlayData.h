#pragma once

#include "framework/Prelude.h"
#include "framework/coding/NestedRecords.h"

namespace Game {

enum class LevelDifficulty;

/// What the level being played means for the wallet, kept so that the next start can settle it after a kill.
class PlayData final : public IZDCoding {
public:
    // Earnings not paid yet.
    int PlayStarCount = 0;
    int PlayCoinCount = 0;
    int PlayKeyCount = 0;
    int PlayEnergyCount = 0;
    int PlayMagicStickCount = 0;

    int FailNum = 0;
    int TreasureFailNum = 0;
    bool NeedCostLife = false;
    bool IsAdsPlaying = false;
    bool IsInTreasure = false;
    /// When a level cut short by a video was last forgiven.
    int64_t LastAdsRewardsTime = 0;
    int64_t StartGameTime = 0;
    /// Loading found an unfinished level, and counted it as lost. Not saved.
    bool ContinueWinFail = false;
    /// What live events have gained in this level.
    NestedRecords EventRecords{Records()};

    static NestedRecords::Registry& Records();

    void SetMainSuccess(int coinCount);
    void SetTreasureSuccess(int keyCount) { PlayKeyCount = keyCount; }
    void SetMergeEnergy(LevelDifficulty difficulty);
    void SetMergeEnergy(int count) { PlayEnergyCount = count; }
    void SetMagicStick(int count) { PlayMagicStickCount = count; }
    void FailGame();
    void FailTreasureGame();
    // Failures are only ever counted one by one.
    void SetFailNum(int) {}

    bool HasPlayReward() const;
    bool HasCoinReward() const { return PlayCoinCount > 0; }
    bool HasStarReward() const { return PlayStarCount > 0; }
    bool HasTreasurePlayReward() const { return PlayKeyCount > 0; }
    bool HasEnergyRewards() const { return PlayEnergyCount > 0; }
    bool HasMagicStickReward() const { return PlayMagicStickCount > 0; }
    bool IsFirstSuccess() const;
    static bool IsWinGameBack();

    /// Forgets a main level's earnings and failures.
    void ClearRewards();
    void ClearTreasureRewards() { TreasureFailNum = PlayKeyCount = 0; }
    /// Forgets the level, but for its failures.
    void ResetGame();

    void SetIsAdsPlaying(bool playing) { IsAdsPlaying = playing; }
    void SetLastAdsRewardsTime();
    /// A level is forgiven at most once in four hours.
    bool AbleToGetAdsRewards() const;
    bool AllowToFailGame() const { return !IsAdsPlaying || !AbleToGetAdsRewards(); }
    void UpdateStartGameTime();
    bool IsExitGameOverOneHousTime() const;

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    void CountInterruptedLevel();
};

}  // namespace Game
