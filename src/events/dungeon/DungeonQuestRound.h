#pragma once

#include <memory>
#include <vector>

#include "events/dungeon/DungeonQuestAvatar.h"
#include "events/dungeon/DungeonRoundProgress.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// One run of seven match-3 levels against 99 rivals: the player's side (start, levels played, lost or won, the
/// prize claimed, whether the views have shown the last change) and the rivals' looks. The rivals' fates are in its
/// `DungeonRoundProgress`, fixed when the round starts.
class DungeonQuestRound final : public IZDCoding {
public:
    static constexpr const char* CoderKeyBeginUserLevel = "1";
    static constexpr const char* CoderKeyBeginDate = "2";
    static constexpr const char* CoderKeyIsLevelPlaying = "3";
    static constexpr const char* CoderKeyIsLevelFailed = "4";
    static constexpr const char* CoderKeyLevelPassed = "5";
    static constexpr const char* CoderKeyRoundProgress = "6";
    static constexpr const char* CoderKeyIsClaimedRewards = "7";
    static constexpr const char* CoderKeyOtherPlayersAvatarPools = "8";
    static constexpr const char* CoderKeyCurrentAvatarLevel = "9";
    static constexpr const char* CoderKeyCurrentOtherPlayerAvatars = "10";
    static constexpr const char* CoderKeyIsSyneded = "11";
    static constexpr const char* CoderKeyIsExpiredTA = "12";
    static constexpr const char* CoderKeyWindow = "13";
    static constexpr const char* CoderKeyPaidWindow = "14";

    /// For reading.
    DungeonQuestRound() = default;
    DungeonQuestRound(int userLevel, int joinNum, int winNum);

    bool IsWin() const;
    bool IsFailed() const;
    bool IsActive() const { return !IsWin() && !IsFailed(); }
    bool IsExpired() const;
    /// 0 once a won round is paid; else a day after its start.
    double GetEndDate() const;
    double GetLeftTime() const;
    bool IsSyned() const { return IsSyneded || (IsWin() && IsClaimedReward); }
    void Syn() { IsSyneded = true; }
    bool HasRewardsToClaim() const { return IsWin() && !IsClaimedReward; }
    bool IsClaimedRewards() const { return IsClaimedReward; }
    void DidClaimFinalRewards() { IsClaimedReward = true; }
    /// The day window, by the world's time, that the round was opened in; for a round of the builds before, the
    /// window of its start on the device's calendar.
    int64_t GetWindow() const;
    /// The day window whose pot the round's prize was paid as; 0 while it is not paid, and for a round of the builds
    /// before that paid it, the window of its start.
    int64_t GetPaidWindow() const;
    void DidClaimFinalRewards(int64_t window) {
        IsClaimedReward = true;
        PaidWindow = window;
    }
    bool GetIsExpiredTA() const { return IsExpiredTA; }
    void SetIsExpiredTA() { IsExpiredTA = true; }

    bool GetIsLevelPlaying() const { return IsLevelPlaying; }
    void LevelStart() { IsLevelPlaying = true; }
    void LevelExited() { IsLevelPlaying = false; }
    void CheckLevelFailed();
    void LevelSuccess();
    void LevelFail();

    void AddPlayonCoins(int coins);
    void AddPlayonPurchaseUSD(float usdPrice);
    int GetPlayonCoins() const;
    float GetPlayeronPurchaseUSD() const;
    int GetFinalRewardCoins() const;
    int GetFinalOtherPlayers() const;
    int GetCurrentOtherPlayers() const;
    int GetCurrentTotalPlayers() const;
    int GetCurrentOtherPlayersDisplay() const;
    int GetCurrentTotalPlayersDisplay() const;
    int GetLevelPassedDisplay() const;
    int GetFailOtherPlayerNum(int level) const;
    /// Only the developer panel asks.
    int GetPlayerNumForLevels(int /*passedLevels*/) const { return 0; }

    int GetBeginUserLevel() const { return BeginUserLevel; }
    double GetBeginDate() const { return BeginDate; }
    /// A round that is over counts for the day it was played on: a start after the world's present, from a clock that
    /// ran ahead when it began, becomes the present. A start after the present of a device's clock set back is kept.
    void SettleBeginDate();
    /// Runs the round out of time now: it is over, and stays over whatever the clock does next.
    void EndNow();
    int GetLevelPassed() const { return LevelPassed; }
    bool GetIsLevelFailed() const { return IsLevelFailed; }
    bool GetIsSyneded() const { return IsSyneded; }
    DungeonRoundProgress* GetRoundProgress() { return RoundProgress.get(); }
    const DungeonRoundProgress* GetRoundProgress() const { return RoundProgress.get(); }
    const std::vector<DungeonQuestAvatarPtr>& GetOtherPlayersAvatarPools() const { return OtherPlayersAvatarPools; }
    void OtherPlayerAvatarPoolsRemoveAvatar(const DungeonQuestAvatarPtr& avatar);

    int GetCurrentMaxShowAvatarNum() const;
    int GetCurrentLostAvatarNum() const;
    static int GetCurrentMaxOtherAvatars(int level);
    const std::vector<DungeonQuestAvatarPtr>& GetCurrentOtherPlayerAvatars();
    void RemoveCurrentFallOtherPlayerAvatars();

    /// For tests: the round as after so many levels.
    void SetLevelsForTest(int passed, bool failed, bool syned) {
        LevelPassed = passed, IsLevelFailed = failed, IsSyneded = syned;
    }
    void SetBeginDateForTest(double date) { BeginDate = date; }

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    /// The levels as last shown: the last level's end is shown after the view has played it.
    int ShownLevel() const;
    /// A start in the future, from a clock set back, counts from now; the start itself is kept.
    double PulledBeginDate() const;
    void AddAvatarToCurrent();

    int BeginUserLevel = 0;
    double BeginDate = 0;
    bool IsLevelPlaying = false;
    bool IsLevelFailed = false;
    int LevelPassed = 0;
    std::unique_ptr<DungeonRoundProgress> RoundProgress;
    bool IsClaimedReward = false;
    std::vector<DungeonQuestAvatarPtr> OtherPlayersAvatarPools;
    int CurrentAvatarLevel = 0;
    std::vector<DungeonQuestAvatarPtr> CurrentOtherPlayerAvatars;
    bool IsSyneded = true;
    bool IsExpiredTA = false;
    int64_t Window = 0;
    int64_t PaidWindow = 0;
};

}  // namespace Game
