#pragma once

#include <memory>

#include "app/time/WindowLedger.h"
#include "events/dungeon/DungeonQuestRound.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// The dungeon quest's saved state in the user record: whether it is open, its day window, the cool time after a
/// lost round, and the current round. It decides when the quest opens, cools, expires and closes; its callers post
/// the quest's bus events and save the user record after each change. Every time is the device's.
class DungeonQuestData final : public IZDCoding {
public:
    static constexpr const char* CoderDungeonQuestData = "36";
    static constexpr const char* CoderKeyIsopen = "1";
    static constexpr const char* CoderKeyDisplayNumToClose = "2";
    static constexpr const char* CoderKeyQuestRound = "3";
    static constexpr const char* CoderKeyBeginDate = "4";
    static constexpr const char* CoderKeyEndDate = "5";
    static constexpr const char* CoderKeyCoolBeginDate = "6";
    static constexpr const char* CoderKeyLastAutoPopupDate = "7";
    static constexpr const char* CoderKeyWinNum = "8";
    static constexpr const char* CoderKeyJoinNum = "9";
    static constexpr const char* CoderKeyIsFinishGuide = "10";
    static constexpr const char* CoderKeyNextPopTime = "11";
    static constexpr const char* CoderKeyLedger = "12";

    /// What the ledger records as paid in a day window: the pot, and the win that `WinNum` counts.
    static constexpr int PotReward = 0;
    static constexpr int WinReward = 1;

    /// The current player's.
    static DungeonQuestData& Current();

    bool IsOpen() const { return Isopen; }
    bool IsInCoolTime() const;
    bool IsOpenAndInCoolTime() const { return Isopen && IsInCoolTime(); }
    bool IsOpenAndChallenging() const { return Isopen && QuestRound && !IsInCoolTime(); }
    bool IsOpenAndActive() const;
    bool IsOpenQuestRoundAndLevelPlaying() const;
    bool GetIsLevelFailed() const { return QuestRound && QuestRound->GetIsLevelFailed(); }
    bool IsExpired();
    double GetEndDate();
    /// The seconds to `GetEndDate()` that a countdown shows: a day window's never more than the window lasts, however
    /// far the clock was set back; below 0 once it has passed, or when the quest is closed.
    int64_t ShownSecondsLeft();
    bool IsLevelReadyToOpen() const;
    bool IsReadyToOpen() const;
    bool IsReadyToClose() const;
    bool ShouldAutoPopup();
    bool ShouldDisplayRemainder();
    bool CheckDisplay() const;
    bool IsConfigEnable() const { return true; }
    DungeonQuestRound* GetQuestRound() { return QuestRound.get(); }
    const DungeonQuestRound* GetQuestRound() const { return QuestRound.get(); }
    int GetWinNum() const { return WinNum; }
    int GetJoinNum() const { return JoinNum; }
    int GetFinalRewardCoins() const { return QuestRound ? QuestRound->GetFinalRewardCoins() : 0; }
    bool GetIsFinishGuide() const { return IsFinishGuide; }
    int64_t GetNextPopTime() const { return NextPopTime; }
    double GetCoolBeginDate() const { return CoolBeginDate; }
    double GetLastAutoPopupDate() const { return LastAutoPopupDate; }
    int GetDisplayNumToClose() const { return DisplayNumToClose; }

    void CheckOpen();
    void CheckClose();
    void UpdateStatus();
    void EnterCoolTime();
    void CheckCoolTimeFinish();
    void CheckResetQuest();
    bool StartChallenge(int userLevel);
    void LevelStart();
    void LevelSuccess();
    void LevelFail();
    void CheckLevelFailed();
    void AddPlayOnCoin(int coinNum);
    void AddPlayonPurchaseUSD(float payNum);
    void SetNextPopTime();
    void SetNextPopTimeToNow();
    void DidAutoPopup();
    void AddDisplayNumToClose();
    void FinishGuide() { IsFinishGuide = true; }
    void ClearQuestRound() { QuestRound.reset(); }
    double CheckEndDate();

    /// The day window that holds the moment: the day that begins at midnight in the zone that the user record keeps,
    /// whatever zone the device is in now.
    static int64_t DayWindow(int64_t at);
    /// The day window of the world's time now (`WorldClock`), which names what the quest has run and paid.
    static int64_t PresentWindow();
    /// Pays a won round's pot, unless the window that it counts for has had it, and marks it claimed: the coins to add
    /// to the player's, 0 when none are due. The round counts for its own window, or for the present one when a clock
    /// run ahead of the world opened it in a later one.
    int ClaimPot();
    /// Whether a won round's pot is still to pay: its window has not had it.
    bool IsPotDue() const;
    const WindowLedger& GetLedger() const { return Ledger; }
    /// Ends a round that is still running though a clock ahead of the servers began it in a later day than theirs and
    /// is now back before its start; answers whether it did. Offline, or while the clock is still past the start, the
    /// device's time rules and the round runs on.
    bool EndRoundOfLaterWindow();
    /// Begins the present day's window in place of one that a clock ahead began offline in a later day, with no round
    /// begun in it, once the world's time falls before that day; answers whether it did.
    bool GiveWayToThePresentDay();
    /// Makes the start popup due again when its wait runs past a day, as one that the clock was set back across;
    /// answers whether anything changed. The window keeps the dates it opened with: a start on a clock set back writes
    /// no window from it, which the clock put right would find past.
    bool AbsorbClockSetBack();
    /// Sets a round up as play would have left it, for the tests, the gallery and the driver.
    void StageRound(std::unique_ptr<DungeonQuestRound> round) { QuestRound = std::move(round); }
    void StageGuide(bool seen) { IsFinishGuide = seen; }
    void StageWindow(double begin, double end) {
        BeginDate = begin;
        EndDate = end;
    }

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    /// Starts a new day window; the round stays.
    void ResetQuestRound();
    /// The window whose pot a won round pays: its own, or the present one for a round of a later window.
    int64_t PotWindow() const;
    /// Whether the won round has closed the quest already, for another day window than the present one.
    bool HasClosedBefore() const;

    bool Isopen = false;
    int DisplayNumToClose = 0;
    std::unique_ptr<DungeonQuestRound> QuestRound;
    double BeginDate = 0;
    double EndDate = 0;
    double CoolBeginDate = 0;
    double LastAutoPopupDate = 0;
    int WinNum = 0;
    int JoinNum = 0;
    bool IsFinishGuide = false;
    int64_t NextPopTime = 0;
    WindowLedger Ledger;
};

}  // namespace Game
