#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/coding/IZDCoding.h"

namespace Game {

/// One season of the home pass: its window, the medals and level earned, the paid track, the claims, and the bank
/// that fills past the last reward level. Progress is kept three times: the real values, what the pass's view last
/// showed (display) and what the home button last showed (button), so that each animates the gain since.
class PassRound final : public IZDCoding {
public:
    int64_t BeginDate = 0;
    int64_t EndDate = 0;
    int PassLevel = 0;
    /// Cumulative over the season.
    int PassMedalNum = 0;
    /// Always 0: the bank's coins follow from the level. Saved and compared as older seasons did.
    int BonusBankCoin = 0;
    int DisplayPassLevel = 0;
    int DisplayPassMedalNum = 0;
    int DisplayBonusBankCoin = 0;
    bool IsBuyPass = false;
    std::vector<int> ClaimedFreeRewards;
    std::vector<int> ClaimedPaidRewards;
    int ButtonDisplayPassLevel = 0;
    int ButtonDisplayPassMedalNum = 0;
    bool IsClaimBonusBank = false;

    PassRound() = default;
    PassRound(int64_t beginDate, int64_t endDate) : BeginDate(beginDate), EndDate(endDate) {}

    /// Stops at level 80; the medals stop at the table's cap and the level never falls.
    void AddPassMedalNum(int num);
    bool IsPassLevelUp() const { return DisplayPassLevel < PassLevel; }

    int GetDisplayCurrentMedalNum() const { return CurrentMedals(DisplayPassMedalNum, DisplayPassLevel); }
    int GetButtonDisplayCurrentMedalNum() const {
        return CurrentMedals(ButtonDisplayPassMedalNum, ButtonDisplayPassLevel);
    }
    int GetRealCurrentMedalNum() const { return CurrentMedals(PassMedalNum, PassLevel); }
    int GetDisplayNextMedalNum() const { return GetNextMedalNumByLevel(DisplayPassLevel + 1); }
    int GetButtonDisplayNextMedalNum() const { return GetNextMedalNumByLevel(ButtonDisplayPassLevel + 1); }
    int GetRealNextMedalNum() const { return GetNextMedalNumByLevel(PassLevel + 1); }
    static int GetNextMedalNumByLevel(int level);
    float GetDisplayPassProgress() const;
    float GetButtonDisplayPassProgress() const;
    float GetPassProgress() const;
    /// −1 past the top level.
    int GetDisplayNextPassLevel() const;

    void BuyPass() { IsBuyPass = true; }
    bool IsFreeRewardClaimed(int level) const;
    bool IsPaidRewardClaimed(int level) const;
    /// Callers test first.
    void ClaimFreeReward(int level) { ClaimedFreeRewards.push_back(level); }
    /// Only with the paid track.
    void ClaimPaidReward(int level);
    void ClaimAllRewards();
    int GetDisplayRewardNum() const { return RewardNum(DisplayPassLevel); }
    int GetButtonDisplayRewardNum() const { return RewardNum(ButtonDisplayPassLevel); }
    int GetRealRewardNum() const { return RewardNum(PassLevel); }

    bool IsUnlockBonusBank() const;
    bool IsUnlockDisplayBonusBank() const;
    bool IsBonusBankMax() const;
    /// What the bank pays: only with the paid track.
    int GetFinalBonusBankCoinNum() const;
    /// What the bank holds, bought or not.
    int GetBonusBankCoinNum() const;
    int GetDisplayBonusBankCoinNum() const;
    void ClaimBonusBankReward();

    /// Null without the level table.
    std::optional<std::vector<int>> GetAllRemainFreeRewards() const;
    std::optional<std::vector<int>> GetAllRemainPaidRewards() const;
    /// Free, then paid when bought; without extra lives and frames already owned.
    std::vector<int> GetAllRemainRewards() const;
    /// What buying at the season's end shows: the remainder and the bank's coins.
    std::vector<int> GetDisplayAllRewardsInEndTime() const;
    /// What buying at the season's end still pays.
    std::optional<std::vector<int>> GetAllRemainPaidRewardsInEndTime() const;

    /// Grants the remainder; claims are marked apart.
    void GetAllPassRewards() const;
    void GetPassBonusBankRewards() const;

    bool PassDataNoSyn() const;
    bool ButtonDisplayPassDataNoSyn() const;
    void SynPassData();
    void SynButtonDisplayPassData();

    void GmSetPassLevel(int /*level*/) {}
    void GmSetPassTimeFinish(int64_t /*time*/) {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    static int CurrentMedals(int medals, int level);
    static float Progress(int current, int next);
    int RewardNum(int level) const;
};

}  // namespace Game
