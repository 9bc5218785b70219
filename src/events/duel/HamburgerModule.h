#pragma once

#include <optional>
#include <vector>

#include "app/data/FileRecord.h"
#include "app/time/WindowLedger.h"
#include "events/duel/HamburgerRound.h"

namespace Game {

/// Bus event: the hamburgers that the orders pay have changed: the order cards show them again.
inline constexpr const char* kMergeHamburgerSplashOrder = "MergeHamburger_Splash_Order";

/// The player's duel, in a file of its own: whether a week runs, its current round against the simulated opponent,
/// the losses of that round number and the cumulative gifts claimed. A week opens from Thursday 21:00 (while no dig
/// runs) to Sunday 21:00 in the player's zone and ends at the next Monday 00:00; rounds and gifts still to be paid
/// keep it open past that until they are. Every change saves.
class HamburgerModule final : public FileRecord<HamburgerModule> {
public:
    static constexpr std::string_view FileStem = "mergehamburgerdata";

    static constexpr const char* CoderKeyJoinNum = "1";
    static constexpr const char* CoderKeyBeginDate = "2";
    static constexpr const char* CoderKeyEndDate = "3";
    static constexpr const char* CoderKeyLoseNum = "4";
    static constexpr const char* CoderKeyRound = "5";
    static constexpr const char* CoderKeyDisplayNumToClose = "6";
    static constexpr const char* CoderKeyHamburgerRound = "7";
    static constexpr const char* CoderKeyIsOpen = "8";
    static constexpr const char* CoderKeyHamburgerCumRoundReward = "9";
    static constexpr const char* CoderKeyIsFinishGuid = "10";
    static constexpr const char* CoderKeyLedger = "11";
    static constexpr const char* CoderKeyWindow = "12";
    /// The longest a week runs: from Thursday 21:00 to Monday 00:00.
    static constexpr int64_t WeekLength = int64_t{75} * 3600;
    /// The ledger's number for the gift of so many rounds won: the rounds' own are 1 to 9.
    static constexpr int GiftReward = 100;
    /// The week's last round, fixed by the save format.
    static constexpr int LastRound = 9;

    int JoinNum = 0;
    int64_t BeginDate = 0;
    int64_t EndDate = 0;
    int LoseNum = 0;
    int Round = 0;
    int DisplayNumToClose = 0;
    std::optional<::Game::HamburgerRound> HamburgerRound = ::Game::HamburgerRound(0, 0);
    bool IsOpen = false;
    std::optional<std::vector<int>> HamburgerCumRoundReward = std::vector<int>{};
    bool IsFinishGuid = false;
    /// The weeks that have had a duel, and the rounds and gifts paid in each.
    WindowLedger Ledger;
    /// The Monday that begins the week of the current or last duel, on the world's clock in the player's zone.
    int64_t Window = 0;

    /// Holds the weekly window open whatever the day, for a task's stage in the tests and the gallery, which run on
    /// a day of the dig's window; the game itself never sets it.
    static inline bool StagedWindow = false;

    static int Zone();

    bool IsInOpenTime() const;
    /// Whether the week of the world's clock has had its duel.
    bool ThisWeekJoined() const;
    /// The week, on the world's clock, that a duel opened now would belong to.
    static int64_t PresentWindow();
    /// The clock of the week's opening, end and expiry: the one the rival catches up by, the servers' time where the
    /// boot knows it (`HamburgerAIHelp::ServersNow`), else `UtcTimeUtil::Now()`. So the week ends as the rival plays.
    static int64_t Now();
    /// The end of a week opened now: the next Monday 00:00 in the player's zone, on `Now()`.
    static int64_t NextEnd();
    /// Records the payment of the current round's reward (or, with `gift`, of the gift for the rounds won); false when
    /// the week has paid it already, and then nothing is paid.
    bool PayOnce(bool gift);
    bool CouldHamburgerOpen() const;
    void OpenHamburger();
    bool IsExpired() const;
    bool CouldHamburgerClose() const;
    void CloseHamburger();
    bool HamburgerIsOpen() const { return IsOpen; }
    int64_t GetEndDate() const { return EndDate; }
    bool IsOpenAndActive() const { return IsOpen && !IsExpired() && !IsAllRaceComplete(); }

    void JoinNextHamburgerRound();
    bool IsInHamburgerRoundProgress() const;
    bool IsInHamburgerRound() const;
    bool HamburgerRoundFinish() const;
    bool RoundIsWin() const;
    bool RoundIsLose() const;
    bool IsAllRaceComplete() const;
    bool IsFinishAllRound() const;
    static bool IsLastHamburgerRound(const ::Game::HamburgerRound& round) { return round.GetRoundId() == LastRound; }
    int GetRound() const { return Round; }
    const ::Game::HamburgerRound* GetHamburgerRound() const;
    void ClearRaceRound();

    void PlayerAddHamburgerNum(int num);
    void RoundLevelEnded(bool isFailed, bool ignoreTimeCheck);
    void RoundCheckLevelProgress();
    void RoundSplashNpcEndTime();
    void SynAlert();
    void PlayerSynAlert();
    void NPCSynAlert();

    int GetPlayerHamburgerNum() const;
    int GetNPCHamburgerNum() const;
    int GetPlayerHamburgerDisplayAlert() const;
    int GetNPCHamburgerDisplayAlert() const;
    int GetThisRoundHamburgerGoalNum() const;
    int GetPlayerRanking() const;
    bool IsSynedAlert() const;
    bool PlayerIsSynedAlert() const;
    bool NPCIsSynedAlert() const;
    std::string GetPlayerAvatarID() const;
    std::string GetPlayerFrameID() const;
    std::string GetNPCAvatarID() const;
    std::string GetNPCFrameID() const;
    HamburgerPlayerAbility GetCurAIAbility() const;
    int GetCurAIMissNum() const;
    /// Seconds between two of the opponent's turns on the board.
    int GetAISplashLevelCD() const;

    bool HasRewardToClaim() const;
    /// Null without a round.
    std::optional<std::vector<int>> GetThisRoundRewards() const;
    void RoundRewardClaimed();
    bool IsRoundRewardClaimed() const;
    std::optional<std::vector<int>> GetNextRoundRewards() const;
    int GetCurFinishRoundNum() const;
    bool HaveCumRewardToClaim() const;
    bool IsCumRoundRewardClaimed(int finishRoundNum) const;
    /// The gift's rewards followed by its card packs; null when none is due or it was claimed.
    std::optional<std::vector<int>> GetCumRoundRewards() const;
    void CumRoundRewardClaimed();
    void AddCumRoundReward(int roundId);

    void TAHamburgerRoundStart() const;
    void TAHamburgerRoundEnd() const;
    int GetDisplayNumToClose() const { return DisplayNumToClose; }
    void AddDisplayNumToClose();
    void FinishGuid();

    void GMResetAllData() {}
    void GMResetFinishGuid() {}
    void GMOpenHamburger() {}
    void GMSetAbility(HamburgerPlayerAbility /*ability*/) {}
    void GMAddPlayerHamburgerNum(int /*num*/) {}
    void GMAddNPCHamburgerNum(int /*num*/) {}
    void GMNPCSplashLevelByTime(int /*minute*/) {}
    void GMCloseHamburgerIn15s(int64_t /*time*/) {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    /// The current round, or null when there is none (the empty round of a week counts as none).
    ::Game::HamburgerRound* Live();
    const ::Game::HamburgerRound* Live() const;
};

}  // namespace Game
