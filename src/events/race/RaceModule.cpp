#include "events/race/RaceModule.h"

#include "app/data/DataManager.h"
#include "app/data/MissionProgress.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/time/WorldClock.h"
#include "economy/wallet/BagData.h"
#include "events/race/RaceAIHelp.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/time/ZDDate.h"
#include "framework/time/ZDDateOnline.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

constexpr int64_t kDay = 86400;
/// 21:00, when the week's themes hand over.
constexpr int64_t kHandOver = 75600;
/// How far the device clock may run behind the opening before the race counts as expired.
constexpr int64_t kClockSlack = 10;
/// The longest window, from Sunday 21:00 to Thursday's end, and so the longest cool time after it.
constexpr int64_t kLongestWindow = 4 * kDay + 3 * 3600;

constexpr int64_t kMinTimeFloor = 60;
constexpr int64_t kMinTimeCap = 90;

struct PaidJournal {
    std::vector<int> Pairs;
};

}  // namespace

RaceModule::RaceModule() {
    NewEmptyRound();
}

bool RaceModule::IsConfigEnable() const {
    return DataManager::CurrentUser().CurrentLevelID() >= RaceAIHelp::GetRaceStartLevel();
}

bool RaceModule::IsCanOpen() const {
    return !IsOpen() && IsConfigEnable() && !IsCooling();
}

void RaceModule::OpenNewRace() {
    if (!IsOpen()) {
        CheckOpen();
    }
}

RaceChallengeType RaceModule::CurPeriodsEndTime(int64_t& endTime) {
    const int64_t now = TimeUtil::Now();
    const int64_t today = TimeUtil::Today();
    const bool late = now - today >= kHandOver;
    int days = 0;
    RaceChallengeType type = RaceChallengeType::AirShip;
    switch (ZDDate::DateLocalFromTimestamp(static_cast<double>(now)).GetDayOfWeek()) {
        case DayOfWeek::Sunday:
            type = late ? RaceChallengeType::AirShip : RaceChallengeType::Balloon;
            days = late ? 5 : 1;
            break;
        case DayOfWeek::Monday: days = 4; break;
        case DayOfWeek::Tuesday: days = 3; break;
        case DayOfWeek::Wednesday: days = 2; break;
        case DayOfWeek::Thursday:
            type = late ? RaceChallengeType::Balloon : RaceChallengeType::AirShip;
            days = late ? 4 : 1;
            break;
        case DayOfWeek::Friday:
            type = RaceChallengeType::Balloon;
            days = 3;
            break;
        case DayOfWeek::Saturday:
            type = RaceChallengeType::Balloon;
            days = 2;
            break;
    }
    endTime = today + days * kDay - 1;
    return type;
}

void RaceModule::CheckType() {
    OpenType = JoinNum == 0 || JoinNum % 2 == 1 ? RaceChallengeType::AirShip : RaceChallengeType::Balloon;
    Log::Info("CheckType:{}", static_cast<int>(OpenType));
}

void RaceModule::CheckOpen() {
    if (IsOpen() || !IsConfigEnable() || IsCooling()) {
        return;
    }
    int64_t end = 0;
    const RaceChallengeType type = CurPeriodsEndTime(end);
    if (end < WorldClock::Now()) {
        // The device's clock is set back into a window that the world has left: a race opened there would end in the
        // past and stand in the way of the present window's.
        return;
    }
    const int64_t window = WindowBegin(end);
    // The window that a race raced ahead of its time had: its race goes on from the rounds that it has paid.
    const bool isRacedAhead =
        window == AheadWindow && WorldClock::Now() >= AheadWindow && !Ledger.HasPaid(window, kLastRound);
    if (!Ledger.Run(window) && !isRacedAhead) {
        // Whatever the clock did to bring the window back, it has had its race.
        return;
    }
    if (window == AheadWindow) {
        AheadWindow = 0;
    }
    ++JoinNum;
    OpenType = type;
    EndDate = end;
    if (OpenType == RaceChallengeType::AirShip) {
        AirShipLevelConfig = RaceAirShipLevelConfig::AirShipLevel_B;
    }
    BeginDate = TimeUtil::Now();
    WinNum = LoseNum = Round = DisplayNumToClose = 0;
    while (isRacedAhead && Ledger.HasPaid(window, WinNum + 1)) {
        ++WinNum;
    }
    NewEmptyRound();
    Log::Info("CheckOpen!!!!");
}

void RaceModule::JoinNextRace() {
    if (RoundRuns() && (!RaceRound_->IsFinished() || RaceRound_->HasRewardToClaim())) {
        return;
    }
    if (!IsOpen()) {
        return;
    }
    if (!RoundRuns()) {
        // Round 1, or in a window raced ahead of its time, the one after those won then.
        Round = WinNum + 1;
        RaceRound_ = std::make_unique<RaceRound>(OpenType, Round, WinNum, LoseNum);
        InitLevelMinTime();
    } else if (RaceRound_->IsWin()) {
        if (RaceRound_->GetRoundId() == kLastRound) {
            return;
        }
        ++WinNum;
        ++Round;
        RaceRound_ = std::make_unique<RaceRound>(OpenType, Round, WinNum, LoseNum);
        SubLevelMinTime();
    } else {
        ++LoseNum;
        RaceRound_ = std::make_unique<RaceRound>(OpenType, Round, WinNum, LoseNum);
        if (LoseNum % 2 == 1) {
            AddLevelMinTime();
        }
    }
    TARaceRoundStart();
}

void RaceModule::WaitUpdateData() {
    Log::Info("WaitUpdateData!!!!");
    if (RoundRuns()) {
        IsWaitUpdateData = true;
    }
}

void RaceModule::RoundLevelEnded(bool isFailed, bool ignoreTimeCheck) {
    Log::Info("RoundLevelEnded!!!");
    if (!RoundRuns()) {
        Log::Info("this.RaceRound == null");
        return;
    }
    IsWaitUpdateData = false;
    RaceRound_->LevelEnded(isFailed, ignoreTimeCheck);
}

void RaceModule::RoundCheckLevelProgress() {
    if (RoundRuns()) {
        RaceRound_->CheckLevelProgress();
    }
}

void RaceModule::RoundRewardClaimed() {
    if (RaceRound_) {
        RaceRound_->RewardClaimed();
    }
}

bool RaceModule::PaysRoundPrize() {
    return IsOpen() && Ledger.Pay(WindowBegin(EndDate), Round);
}

int64_t RaceModule::WindowBegin(int64_t end) {
    const bool endsOnThursday =
        ZDDate::DateLocalFromTimestamp(static_cast<double>(end)).GetDayOfWeek() == DayOfWeek::Thursday;
    // From the hand-over evening, three hours before the day after it.
    return end + 1 - (endsOnThursday ? 4 : 3) * kDay - (kDay - kHandOver);
}

void RaceModule::Pay(const std::vector<int>& rewards) {
    DataManager::CurrentUser().GetBagData().Add(rewards, 1, false);
    std::vector<int>& paid = Global<PaidJournal>().Pairs;
    paid.insert(paid.end(), rewards.begin(), rewards.end());
}

std::vector<int> RaceModule::TakePaid() {
    return std::exchange(Global<PaidJournal>().Pairs, {});
}

void RaceModule::AllPlayerSynItem() {
    Log::Info("AllPlayerSynItem");
    if (RoundRuns()) {
        for (RacePlayer& racer : RaceRound_->GetRacePlayers()) {
            racer.SynItem();
        }
    }
}

void RaceModule::FinishThisRace() {
    if (!(RaceRound_ && RaceRound_->IsFinished() && RaceRound_->IsSynedAlert())) {
        TARaceRoundEnd();
    }
    Log::Info("FinishThisRace!!!");
    // A race that the clock going back before its opening expired, as the rules ask, in a window that the world, by
    // the servers' time, has not reached: a clock ahead of the world opened it, and the player races that window once
    // its time comes. Without the servers' time a clock set back cannot be told from one that was ahead.
    if (IsOpen() && TimeUtil::Now() < BeginDate - kClockSlack && WorldClock::IsServers() &&
        WorldClock::Now() < WindowBegin(EndDate)) {
        AheadWindow = WindowBegin(EndDate);
    }
    NewEmptyRound();
    WinNum = LoseNum = Round = DisplayNumToClose = 0;
    OpenType = RaceChallengeType::None;
}

void RaceModule::TARaceRoundStart() const {
    Log::Info("TARaceRoundStart!!!!");
    TAManager::RaceStart(OpenType, Round);
}

void RaceModule::TARaceRoundEnd() const {
    if (!RaceRound_ || RaceRound_->GetRacePlayers().empty()) {
        return;
    }
    const RacePlayer& you = RaceRound_->GetRacePlayerYou();
    if (you.GetIsFinished()) {
        Log::Info("TARaceRoundEnd!!!!");
        TAManager::RaceEnd(OpenType, Round, you.GetRanking(), you.GetLevels());
        using enum WeeklyMission::WeeklyMissionTaskType;
        WeeklyMission::MissionProgress::Report(OpenType == RaceChallengeType::Balloon ? CompleteBalloon : CompleteShip);
    } else {
        Log::Info("TARaceRoundEnd!!!! Player No Finished");
        TAManager::RaceEnd(OpenType, Round, 0, you.GetLevels());
    }
}

int64_t& RaceModule::OpenMinTime() {
    return OpenType == RaceChallengeType::Balloon ? BalloonLevelMinTime : AirShipLevelMinTime;
}

int64_t RaceModule::GetLevelMinTime() {
    if (!IsOpen()) {
        return 0;
    }
    if (OpenMinTime() == 0) {
        InitLevelMinTime();
    }
    return OpenMinTime();
}

void RaceModule::InitLevelMinTime() {
    if (OpenType != RaceChallengeType::AirShip && OpenType != RaceChallengeType::Balloon) {
        return;
    }
    int64_t& time = OpenMinTime();
    time = time != 0 ? std::min(time + 10, kMinTimeCap) : RaceAIHelp::GetTablePlayLevelMinTime();
}

void RaceModule::SubLevelMinTime() {
    int64_t& time = OpenMinTime();
    time = std::max(time - 5, kMinTimeFloor);
}

void RaceModule::AddLevelMinTime() {
    int64_t& time = OpenMinTime();
    time = std::min(time + 10, kMinTimeCap);
}

bool RaceModule::IsExpired() const {
    const int64_t now = TimeUtil::Now();
    return now > EndDate || now < BeginDate - kClockSlack;
}

int64_t RaceModule::GetEndDate() const {
    return IsOpen() && TimeUtil::Now() >= BeginDate - kClockSlack ? EndDate : 0;
}

int64_t RaceModule::GetLeftTime() const {
    const int64_t now = TimeUtil::Now();
    return IsOpen() && now >= BeginDate - kClockSlack && EndDate - now >= 1 ? EndDate - now : 0;
}

bool RaceModule::IsCooling() const {
    const int64_t now = TimeUtil::Now();
    if (EndDate == 0 || now >= EndDate) {
        return false;
    }
    // A race raced ahead of its window bounds no wait once that window has come by the world's time, not by a clock
    // still ahead of it: the player races it then.
    if (WindowBegin(EndDate) == AheadWindow && now >= AheadWindow && WorldClock::Now() >= AheadWindow) {
        return false;
    }
    // The old window bounds the cool time, on a clock set back too: a race opened then would end in the past, and
    // once the clock is right a second race would open in the window that the player has raced in already. Only a
    // race opened further ahead of the servers' clock than a window lasts leaves no wait: a clock that ran ahead
    // opened it, and its window is none that the player will race in for as long.
    return !ZDDateOnline::IsUpdated() || BeginDate - UtcTimeUtil::Now() <= kLongestWindow;
}

bool RaceModule::IsInCoolTime() const {
    return !IsOpen() && IsCooling();
}

bool RaceModule::HasRewardToClaim() const {
    return IsOpen() && RoundRuns() && RaceRound_->HasRewardToClaim();
}

bool RaceModule::IsInRaceRound() const {
    return IsOpen() && RaceRound_ && RaceRound_->GetRoundId() != 0 &&
           (!RaceRound_->IsFinished() || RaceRound_->HasRewardToClaim());
}

bool RaceModule::IsAllRaceComplete() const {
    if (!IsOpen()) {
        return true;
    }
    return RoundRuns() && RaceRound_->IsFinished() && !RaceRound_->HasRewardToClaim() && RaceRound_->IsWin() &&
           RaceRound_->GetRoundId() == kLastRound;
}

bool RaceModule::IsFinished() const {
    if (!IsOpen() || HasRewardToClaim()) {
        return false;
    }
    return IsExpired() || IsAllRaceComplete();
}

bool RaceModule::IsOpenAndActive() const {
    return IsOpen() && !IsExpired() && !IsAllRaceComplete();
}

bool RaceModule::IsFirstPopStartView() const {
    return !RaceRound_ || RaceRound_->GetRoundId() < 1;
}

int RaceModule::GetWinNum() const {
    return WinNum + (RaceRound_ && RaceRound_->IsWin() ? 1 : 0);
}

int RaceModule::GetCurRoundId() const {
    return Round + (RaceRound_ && RaceRound_->IsWin() ? 1 : 0);
}

void RaceModule::GmSetAiLevelTime(int64_t seconds) {
    if (!RaceRound_) {
        return;
    }
    for (int index = 1; index < RaceRound::kMaxPlayers; ++index) {
        if (RacePlayer* racer = RaceRound_->GetRacePlayer(index)) {
            racer->GmSetLevelEndTime(seconds);
        }
    }
    RoundCheckLevelProgress();
}

void RaceModule::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyJoinNum, JoinNum);
    coder.Encode(CoderKeyOpenType, OpenType);
    coder.Encode(CoderKeyBeginDate, BeginDate);
    coder.Encode(CoderKeyEndDate, EndDate);
    coder.Encode(CoderKeyWinNum, WinNum);
    coder.Encode(CoderKeyLoseNum, LoseNum);
    coder.Encode(CoderKeyRound, Round);
    coder.Encode(CoderKeyIsWaitUpdateData, IsWaitUpdateData);
    coder.Encode(CoderKeyDisplayNumToClose, DisplayNumToClose);
    if (RaceRound_) {
        coder.Encode(CoderKeyRaceRound, *RaceRound_);
    }
    coder.Encode(CoderKeyAirShipLevelMinTime, AirShipLevelMinTime);
    coder.Encode(CoderKeyBalloonLevelMinTime, BalloonLevelMinTime);
    coder.Encode(CoderKeyAirShipLevelConfig, AirShipLevelConfig);
    if (!Ledger.IsEmpty()) {
        coder.Encode(CoderKeyLedger, Ledger);
    }
    if (AheadWindow != 0) {
        coder.Encode(CoderKeyAheadWindow, AheadWindow);
    }
}

void RaceModule::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyJoinNum, JoinNum);
    decoder.Decode(CoderKeyOpenType, OpenType);
    decoder.Decode(CoderKeyBeginDate, BeginDate);
    decoder.Decode(CoderKeyEndDate, EndDate);
    decoder.Decode(CoderKeyWinNum, WinNum);
    decoder.Decode(CoderKeyLoseNum, LoseNum);
    decoder.Decode(CoderKeyRound, Round);
    decoder.Decode(CoderKeyIsWaitUpdateData, IsWaitUpdateData);
    decoder.Decode(CoderKeyDisplayNumToClose, DisplayNumToClose);
    decoder.Decode(CoderKeyRaceRound, RaceRound_);
    decoder.Decode(CoderKeyAirShipLevelMinTime, AirShipLevelMinTime);
    decoder.Decode(CoderKeyBalloonLevelMinTime, BalloonLevelMinTime);
    decoder.Decode(CoderKeyAirShipLevelConfig, AirShipLevelConfig);
    decoder.Decode(CoderKeyLedger, Ledger);
    decoder.Decode(CoderKeyAheadWindow, AheadWindow);
    if (Ledger.IsEmpty() && EndDate != 0) {
        // A record written before the ledger was kept: its window has had its race, and the rounds won in it have
        // paid their prizes, the current one too once claimed.
        const int64_t window = WindowBegin(EndDate);
        Ledger.Run(window);
        for (int round = 1; round <= WinNum; ++round) {
            Ledger.Pay(window, round);
        }
        if (RoundRuns() && RaceRound_->ReturnIsClaimed()) {
            Ledger.Pay(window, Round);
        }
    }
}

}  // namespace Game
