#pragma once

#include <memory>

#include "app/time/WindowLedger.h"
#include "events/race/RaceRound.h"

namespace Game {

/// The player's weekly race: when it opens and in which theme, its rounds, and the adaptive minimum level time
/// that throttles the simulated racers. It lives in the user record; its callers save right after each change.
class RaceModule final : public IZDCoding {
public:
    static constexpr const char* CoderKeyRaceData = "33";
    static constexpr const char* CoderKeyJoinNum = "1";
    static constexpr const char* CoderKeyOpenType = "2";
    static constexpr const char* CoderKeyBeginDate = "3";
    static constexpr const char* CoderKeyEndDate = "4";
    static constexpr const char* CoderKeyWinNum = "5";
    static constexpr const char* CoderKeyLoseNum = "6";
    static constexpr const char* CoderKeyRound = "7";
    static constexpr const char* CoderKeyIsWaitUpdateData = "8";
    static constexpr const char* CoderKeyDisplayNumToClose = "9";
    static constexpr const char* CoderKeyRaceRound = "10";
    static constexpr const char* CoderKeyAirShipLevelMinTime = "11";
    static constexpr const char* CoderKeyBalloonLevelMinTime = "12";
    static constexpr const char* CoderKeyAirShipLevelConfig = "13";
    static constexpr const char* CoderKeyLedger = "14";
    static constexpr const char* CoderKeyAheadWindow = "15";
    static constexpr int kLastRound = 5;

    RaceModule();

    bool IsCanOpen() const;
    bool IsConfigEnable() const;
    void OpenNewRace();
    void CheckOpen();
    /// The theme of a race opened now, and the last second of its window, by the device's local week.
    static RaceChallengeType CurPeriodsEndTime(int64_t& endTime);
    void CheckType();
    void CheckClose() {}
    int64_t GetCoolTimeSeconds() const { return 0; }
    int64_t GetDurationSeconds() const { return 0; }

    void JoinNextRace();
    void WaitUpdateData();
    void RoundLevelEnded(bool isFailed, bool ignoreTimeCheck);
    void RoundCheckLevelProgress();
    void RoundRewardClaimed();
    /// Records that the current round's prize is paid, and answers whether it may be: false when a race of the same
    /// window has paid this round's prize already, and then nothing is paid.
    bool PaysRoundPrize();
    /// The first second of the window that ends at `end`: Sunday 21:00 for one that ends on Thursday, Thursday 21:00
    /// for one that ends on Sunday, by the device's local week.
    static int64_t WindowBegin(int64_t end);
    /// Puts a round's rewards in the bag, and notes them for `TakePaid`.
    static void Pay(const std::vector<int>& rewards);
    /// What rounds have paid since the last call, as (id, count) pairs.
    static std::vector<int> TakePaid();
    void AllPlayerSynItem();
    void FinishThisRace();
    void TARaceRoundStart() const;
    void TARaceRoundEnd() const;

    int64_t GetLevelMinTime();
    void InitLevelMinTime();
    void SubLevelMinTime();
    void AddLevelMinTime();

    bool IsOpen() const { return OpenType != RaceChallengeType::None; }
    bool IsExpired() const;
    int64_t GetEndDate() const;
    int64_t GetLeftTime() const;
    bool IsInCoolTime() const;
    bool HasRewardToClaim() const;
    bool IsInRaceRound() const;
    bool IsAllRaceComplete() const;
    bool IsFinished() const;
    bool IsOpenAndActive() const;
    bool IsFirstPopStartView() const;
    static bool IsLastRaceRound(const RaceRound& raceRound) { return raceRound.GetRoundId() == kLastRound; }
    int GetWinNum() const;
    int GetCurRoundId() const;
    int GetRound() const { return Round; }
    RaceRound* GetRaceRound() { return RaceRound_.get(); }
    const RaceRound* GetRaceRound() const { return RaceRound_.get(); }
    const WindowLedger& GetLedger() const { return Ledger; }
    RaceChallengeType GetRaceChallengeType() const { return OpenType; }
    RaceAirShipLevelConfig GetAirShipLevelConfig() const { return AirShipLevelConfig; }
    bool GetIsWaitUpdateData() const { return IsWaitUpdateData; }
    void SetIsWaitUpdateData(bool value) { IsWaitUpdateData = value; }
    int GetJoinNum() const { return JoinNum; }
    int GetLoseNum() const { return LoseNum; }
    int64_t GetBeginDate() const { return BeginDate; }
    int64_t GetAirShipLevelMinTime() const { return AirShipLevelMinTime; }
    int64_t GetBalloonLevelMinTime() const { return BalloonLevelMinTime; }
    int GetDisplayNumToClose() const { return DisplayNumToClose; }
    void AddDisplayNumToClose() { ++DisplayNumToClose; }
    void ClearRaceRound() { RaceRound_.reset(); }

    /// Developer hooks; the game calls none of them.
    void GmLevelEnd() {}
    void GmPlayerAddLevel() {}
    void GmPlayerAddAllLevel() {}
    void GmLastAiAddLevel() {}
    void GmOpenRace(RaceChallengeType /*type*/) {}
    void GmResetRace() {}
    void GmOpenRaceInRound(RaceChallengeType /*type*/, int /*round*/) {}
    void GmSetTimeToCloseRace(int64_t /*seconds*/) {}
    void GmSetAiLevelTime(int64_t seconds);

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    /// The old window's end is still ahead, as the cool time after a race.
    bool IsCooling() const;
    bool RoundRuns() const { return RaceRound_ && RaceRound_->GetRoundId() > 0; }
    /// The round of a race that has none yet.
    void NewEmptyRound() { RaceRound_ = std::make_unique<RaceRound>(RaceChallengeType::None, 0, 0, 0); }
    int64_t& OpenMinTime();

    int JoinNum = 0;
    RaceChallengeType OpenType = RaceChallengeType::None;
    int64_t BeginDate = 0;
    int64_t EndDate = 0;
    int WinNum = 0;
    int LoseNum = 0;
    int Round = 0;
    bool IsWaitUpdateData = false;
    int DisplayNumToClose = 0;
    std::unique_ptr<RaceRound> RaceRound_;
    int64_t AirShipLevelMinTime = 0;
    int64_t BalloonLevelMinTime = 0;
    RaceAirShipLevelConfig AirShipLevelConfig = RaceAirShipLevelConfig::None;
    /// The windows that have had a race, and the rounds whose prize each paid.
    WindowLedger Ledger;
    /// The window of a race that a clock run ahead of the world opened and that expired once the clock went back
    /// before its opening; 0 when there is none. It bounds no cool time, and once its time comes the player races it:
    /// one more race opens in it, from the round after those whose prize it has paid.
    int64_t AheadWindow = 0;
};

}  // namespace Game
