#include "events/dungeon/DungeonQuestData.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/time/WorldClock.h"
#include "events/dungeon/DungeonQuestHelp.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/time/ZDDate.h"
#include "framework/util/ZDMath.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

using H = DungeonQuestHelp;

constexpr int64_t kPopWait = 86400 + 3600;

/// Whether two moments fall on the same day of the device's own calendar.
bool IsSameLocalDate(double a, double b) {
    const DateTime first = ZDDate::DateLocalFromTimestamp(a);
    const DateTime second = ZDDate::DateLocalFromTimestamp(b);
    return first.Year == second.Year && first.Month == second.Month && first.Day == second.Day;
}

/// The zone that names the quest's days: the one the user record keeps, so that a phone moved to another zone finds
/// the day it has played still played, and no day that the move seems to begin.
int NamingZone() {
    const int saved = DataManager::IsLoaded() ? DataManager::CurrentUser().LocalZone : UtcTimeUtil::LocalZone();
    return UtcTimeUtil::IsZone(saved) ? saved : UtcTimeUtil::LocalZone();
}

/// The present that the day windows are read at: the device's time, but the world's wherever the servers have told
/// it. A clock run ahead of theirs neither begins the next day's window before its day nor takes the day's own window
/// for it, and one set back behind theirs does not hold the day's window open past its end, so that the world's next
/// day begins its own.
double WindowPresent() {
    return WorldClock::IsServers() ? static_cast<double>(WorldClock::Now()) : ZDDate::Timestamp();
}

/// When a window begun now begins. One begun under a clock set back is dated by the world's time: the clock put right
/// would find the dates of its own past, and begin a second window on the same day. One begun under a clock run ahead
/// of the servers into a later day is that day's window only once it has come.
double WindowBeginsAt() {
    return std::max(static_cast<double>(WorldClock::Now()), WindowPresent());
}

/// The midnight that ends the day of a moment, in the zone that names the quest's days: a window begun while the phone
/// is in another zone ends with the day it was begun in, and the next day's window begins at that day's midnight.
double MidnightAfter(double at) {
    constexpr int64_t kDay = 86400;
    return static_cast<double>(DungeonQuestData::DayWindow(static_cast<int64_t>(std::floor(at))) + kDay);
}

}  // namespace

DungeonQuestData& DungeonQuestData::Current() {
    return DataManager::CurrentUser().Get<DungeonQuestData>();
}

bool DungeonQuestData::IsInCoolTime() const {
    return !ZDNumber::IsDoubleEqual(0, CoolBeginDate);
}

bool DungeonQuestData::IsOpenAndActive() const {
    if (!Isopen || !QuestRound || IsInCoolTime()) {
        return false;
    }
    return QuestRound->IsActive() ||
           (!QuestRound->GetIsSyneded() && !(QuestRound->IsWin() && QuestRound->IsClaimedRewards()));
}

bool DungeonQuestData::IsOpenQuestRoundAndLevelPlaying() const {
    return QuestRound && IsOpenAndActive() && QuestRound->GetIsLevelPlaying();
}

bool DungeonQuestData::IsExpired() {
    const double now = ZDDate::Timestamp();
    if (IsOpenAndInCoolTime()) {
        return now >= GetEndDate();
    }
    if (!IsOpenAndActive()) {
        return WindowPresent() >= GetEndDate();
    }
    return QuestRound->IsWin() || now > QuestRound->GetEndDate();
}

double DungeonQuestData::GetEndDate() {
    if (!Isopen) {
        return 0;
    }
    if (!IsInCoolTime()) {
        return IsOpenAndActive() ? QuestRound->GetEndDate() : EndDate;
    }
    CoolBeginDate = std::min(CoolBeginDate, ZDDate::Timestamp());
    return CoolBeginDate + H::ChallengeCoolTime;
}

bool DungeonQuestData::IsLevelReadyToOpen() const {
    return DataManager::CurrentUser().CurrentLevelID() >= H::UnlockLevelID;
}

bool DungeonQuestData::IsReadyToOpen() const {
    if (Isopen || !IsLevelReadyToOpen()) {
        return false;
    }
    if (!QuestRound || !QuestRound->IsWin()) {
        return true;
    }
    // After a won round, not again on the local day on which it began, nor in a day window whose pot was paid,
    // whatever the device's clock says. The present is the world's where the device's clock is set back behind it: a
    // clock set back into the won round's day does not hold the next day's window back.
    const double now = std::max(WindowPresent(), static_cast<double>(WorldClock::Now()));
    return !IsSameLocalDate(now, QuestRound->GetBeginDate()) && !Ledger.HasPaid(PresentWindow(), PotReward);
}

bool DungeonQuestData::IsReadyToClose() const {
    // A window or a round that a clock run ahead began has not begun yet once the clock is back: each counts from the
    // present, so that a round won today closes the quest today and pays no second pot. The present is the world's
    // where the device's clock is set back behind it: a later day's window is not the won round's day there.
    // A round that has closed the quest once, its win counted, closes it again only on the day that it counted for:
    // begun by a clock ahead offline in a later day than the world's, it would read as the present's and take each day
    // between with it.
    const double now = std::max(WindowPresent(), static_cast<double>(WorldClock::Now()));
    return Isopen && QuestRound && QuestRound->IsWin() && QuestRound->IsClaimedRewards() && !HasClosedBefore() &&
           IsSameLocalDate(std::min(BeginDate, now), std::min(QuestRound->GetBeginDate(), now));
}

bool DungeonQuestData::HasClosedBefore() const {
    const int64_t paid = QuestRound ? QuestRound->GetPaidWindow() : 0;
    return paid != 0 && Ledger.HasPaid(paid, WinReward) && paid != PresentWindow();
}

bool DungeonQuestData::ShouldAutoPopup() {
    if (!Isopen || IsInCoolTime() || QuestRound || IsExpired()) {
        return false;
    }
    return ZDNumber::IsDoubleEqual(0, LastAutoPopupDate) || !IsSameLocalDate(LastAutoPopupDate, ZDDate::Timestamp());
}

bool DungeonQuestData::ShouldDisplayRemainder() {
    UpdateStatus();
    if (!Isopen) {
        return false;
    }
    if (IsReadyToClose()) {
        return true;
    }
    if (IsInCoolTime()) {
        return false;
    }
    return !QuestRound || QuestRound->HasRewardsToClaim();
}

bool DungeonQuestData::CheckDisplay() const {
    return Isopen || (DataManager::CurrentUser().CurrentLevelID() >= H::DisplayLevelID && JoinNum < 1);
}

void DungeonQuestData::ResetQuestRound() {
    CoolBeginDate = 0;
    DisplayNumToClose = 0;
    LastAutoPopupDate = 0;
    BeginDate = WindowBeginsAt();
    EndDate = MidnightAfter(BeginDate);
    JoinNum = SaturatingAdd(JoinNum, 1);
    // Kept beside the count: which day windows were begun, as the pot and the win paid in them are.
    Ledger.Run(DayWindow(static_cast<int64_t>(std::floor(BeginDate))));
}

void DungeonQuestData::CheckOpen() {
    if (!IsReadyToOpen()) {
        return;
    }
    Isopen = true;
    // The very first opening has no round: its window starts when the quest is first found expired.
    if (QuestRound) {
        ResetQuestRound();
    }
}

void DungeonQuestData::CheckClose() {
    if (!IsReadyToClose()) {
        return;
    }
    // A round's win counts once, however often its close comes round.
    const int64_t paid = QuestRound->GetPaidWindow();
    if (QuestRound->IsWin() && Ledger.Pay(paid != 0 ? paid : PresentWindow(), WinReward)) {
        WinNum = SaturatingAdd(WinNum, 1);
    }
    // Once the clock is back, a round begun under it run ahead was played today: it closes today, not its start's day.
    QuestRound->SettleBeginDate();
    Isopen = false;
    ResetQuestRound();
    Log::Info("Close Quest!!!!");
}

void DungeonQuestData::UpdateStatus() {
    if (!Isopen) {
        return;
    }
    EndRoundOfLaterWindow();
    GiveWayToThePresentDay();
    if (DisplayNumToClose >= 2) {
        CheckClose();
        if (!Isopen) {
            return;
        }
    }
    if (!IsReadyToClose() && IsOpenAndInCoolTime() && IsExpired()) {
        ResetQuestRound();
    }
}

void DungeonQuestData::EnterCoolTime() {
    if (!Isopen || IsReadyToClose() || IsInCoolTime() || !QuestRound || !QuestRound->IsFailed() ||
        !QuestRound->GetIsSyneded()) {
        return;
    }
    const double now = ZDDate::Timestamp();
    const double end = QuestRound->GetEndDate();
    CoolBeginDate = now > end ? end : now;
}

void DungeonQuestData::CheckCoolTimeFinish() {
    if (!Isopen || IsReadyToClose() || !IsInCoolTime() || !IsExpired()) {
        return;
    }
    ResetQuestRound();
    NextPopTime = TimeUtil::Now();
    DataManager::SaveUserData();
}

void DungeonQuestData::CheckResetQuest() {
    // The servers may have answered since the start.
    EndRoundOfLaterWindow();
    GiveWayToThePresentDay();
    if (!Isopen || IsReadyToClose() || !IsExpired()) {
        return;
    }
    ResetQuestRound();
    if (QuestRound && !QuestRound->GetIsExpiredTA()) {
        TAManager::DungeonQuestEnd(TADungeonStatus::Expired, QuestRound->GetBeginUserLevel(),
                                   QuestRound->GetPlayonCoins(), QuestRound->GetPlayeronPurchaseUSD(), 0);
        QuestRound->SetIsExpiredTA();
    }
}

bool DungeonQuestData::StartChallenge(int userLevel) {
    if (!Isopen) {
        return false;
    }
    UpdateStatus();
    if (IsReadyToClose() || IsInCoolTime() || IsOpenAndActive() || IsExpired()) {
        return false;
    }
    QuestRound = std::make_unique<DungeonQuestRound>(userLevel, JoinNum, WinNum);
    return true;
}

void DungeonQuestData::LevelStart() {
    if (QuestRound) {
        Log::Info("LevelStart!!!!");
        QuestRound->LevelStart();
    }
}

void DungeonQuestData::LevelSuccess() {
    if (QuestRound) {
        Log::Info("LevelSuccess!!!!");
        QuestRound->LevelSuccess();
    }
}

void DungeonQuestData::LevelFail() {
    if (QuestRound) {
        Log::Info("LevelFail!!!!");
        QuestRound->LevelFail();
    }
}

void DungeonQuestData::CheckLevelFailed() {
    if (QuestRound) {
        QuestRound->CheckLevelFailed();
    }
}

void DungeonQuestData::AddPlayOnCoin(int coinNum) {
    if (QuestRound) {
        Log::Info("AddPlayOnCoin!!!! {0}", coinNum);
        QuestRound->AddPlayonCoins(coinNum);
    }
}

void DungeonQuestData::AddPlayonPurchaseUSD(float payNum) {
    if (QuestRound) {
        Log::Info("AddPlayonPurchaseUSD!!!! {0}", payNum);
        QuestRound->AddPlayonPurchaseUSD(payNum);
    }
}

void DungeonQuestData::SetNextPopTime() {
    NextPopTime = TimeUtil::Tomorrow();
}

void DungeonQuestData::SetNextPopTimeToNow() {
    NextPopTime = TimeUtil::Now();
}

void DungeonQuestData::DidAutoPopup() {
    LastAutoPopupDate = ZDDate::Timestamp();
}

void DungeonQuestData::AddDisplayNumToClose() {
    if (IsReadyToClose()) {
        ++DisplayNumToClose;
    }
}

double DungeonQuestData::CheckEndDate() {
    const double now = ZDDate::Timestamp();
    if (BeginDate > now) {
        BeginDate = now;
        EndDate = MidnightAfter(now);
    }
    return EndDate;
}

int64_t DungeonQuestData::DayWindow(int64_t at) {
    return UtcTimeUtil::DayZeroAt(at, NamingZone());
}

int64_t DungeonQuestData::PresentWindow() {
    return DayWindow(WorldClock::Now());
}

int64_t DungeonQuestData::PotWindow() const {
    return std::min(QuestRound->GetWindow(), PresentWindow());
}

bool DungeonQuestData::IsPotDue() const {
    return QuestRound && QuestRound->HasRewardsToClaim() && !Ledger.HasPaid(PotWindow(), PotReward);
}

int DungeonQuestData::ClaimPot() {
    if (!QuestRound || !QuestRound->HasRewardsToClaim()) {
        return 0;
    }
    const int64_t window = PotWindow();
    const int coins = Ledger.Pay(window, PotReward) ? QuestRound->GetFinalRewardCoins() : 0;
    QuestRound->DidClaimFinalRewards(window);
    return coins;
}

int64_t DungeonQuestData::ShownSecondsLeft() {
    if (!Isopen) {
        return -1;
    }
    const int64_t left = static_cast<int64_t>(std::trunc(GetEndDate())) - TimeUtil::Now();
    if (IsInCoolTime() || IsOpenAndActive()) {
        return left;
    }
    // The day's window counts down by the present it is read at.
    const int64_t windowLeft = static_cast<int64_t>(std::trunc(EndDate)) - static_cast<int64_t>(WindowPresent());
    if (EndDate <= BeginDate) {
        return windowLeft;
    }
    return std::min(windowLeft, static_cast<int64_t>(std::trunc(EndDate - BeginDate)));
}

bool DungeonQuestData::EndRoundOfLaterWindow() {
    if (!QuestRound || QuestRound->IsWin() || QuestRound->IsFailed() || !WorldClock::IsServers()) {
        return false;
    }
    // Begun by a clock that ran ahead of the servers into a later day, and the clock is back before its start: the
    // round is not today's, and today's opens by its own rule.
    const double begin = QuestRound->GetBeginDate();
    if (begin <= ZDDate::Timestamp() || DayWindow(static_cast<int64_t>(begin)) <= PresentWindow()) {
        return false;
    }
    QuestRound->EndNow();
    return true;
}

bool DungeonQuestData::GiveWayToThePresentDay() {
    if (!Isopen || IsInCoolTime() || !WorldClock::IsServers()) {
        return false;
    }
    // A window that a clock ahead began offline in a later day than the world's, once the world's time is known again
    // (the servers answered, in this boot) and falls before that day. Played in, it stays, and closes or pays by its
    // round; with nothing played in it, it is not the present day's, which would otherwise never have a window of its
    // own. A day whose window has run keeps what it had: the window ahead then stands for nothing that was lost.
    const int64_t ahead = DayWindow(static_cast<int64_t>(std::floor(BeginDate)));
    const int64_t present = DayWindow(static_cast<int64_t>(std::floor(WindowBeginsAt())));
    if (ahead <= present || (QuestRound && QuestRound->GetWindow() >= ahead) || Ledger.HasRun(present)) {
        return false;
    }
    // The later day's window begins again when that day comes; the ledger keeps it as run once.
    ResetQuestRound();
    return true;
}

bool DungeonQuestData::AbsorbClockSetBack() {
    bool changed = EndRoundOfLaterWindow();
    changed = GiveWayToThePresentDay() || changed;
    // The start popup waits until the next midnight at most, which is never more than a day and the hour that a
    // change of summer time adds: a longer wait is one that a clock ahead wrote, or one the clock was set back across.
    if (const int64_t now = TimeUtil::Now(); NextPopTime > now && !SeasonWindow::Waits(NextPopTime, kPopWait, now)) {
        NextPopTime = now;
        changed = true;
    }
    // Nor does a wait written at or before the present run past the next midnight from it: one that does, an hour
    // ahead across midnight, is one that a clock ahead wrote, and is over at this midnight once the clock is back, so
    // that the popup comes on the next day.
    changed = WorldClock::CutToNextMidnight(NextPopTime) || changed;
    return changed;
}

void DungeonQuestData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyIsopen, Isopen);
    coder.Encode(CoderKeyDisplayNumToClose, DisplayNumToClose);
    coder.Encode(CoderKeyQuestRound, QuestRound);
    coder.Encode(CoderKeyBeginDate, BeginDate);
    coder.Encode(CoderKeyEndDate, EndDate);
    coder.Encode(CoderKeyCoolBeginDate, CoolBeginDate);
    coder.Encode(CoderKeyLastAutoPopupDate, LastAutoPopupDate);
    coder.Encode(CoderKeyWinNum, WinNum);
    coder.Encode(CoderKeyJoinNum, JoinNum);
    coder.Encode(CoderKeyIsFinishGuide, IsFinishGuide);
    coder.Encode(CoderKeyNextPopTime, NextPopTime);
    coder.Encode(CoderKeyLedger, Ledger);
}

void DungeonQuestData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyIsopen, Isopen);
    decoder.Decode(CoderKeyDisplayNumToClose, DisplayNumToClose);
    decoder.Decode(CoderKeyQuestRound, QuestRound);
    decoder.Decode(CoderKeyBeginDate, BeginDate);
    decoder.Decode(CoderKeyEndDate, EndDate);
    decoder.Decode(CoderKeyCoolBeginDate, CoolBeginDate);
    decoder.Decode(CoderKeyLastAutoPopupDate, LastAutoPopupDate);
    decoder.Decode(CoderKeyWinNum, WinNum);
    decoder.Decode(CoderKeyJoinNum, JoinNum);
    decoder.Decode(CoderKeyIsFinishGuide, IsFinishGuide);
    decoder.Decode(CoderKeyNextPopTime, NextPopTime);
    decoder.Decode(CoderKeyLedger, Ledger);
    // A record of the builds before keeps no ledger: a pot that its round shows paid, and the win that its close
    // counted, are entered so that the first start of this build pays and counts neither again.
    if (const int64_t paid = QuestRound ? QuestRound->GetPaidWindow() : 0; paid != 0 && QuestRound->IsWin()) {
        Ledger.Pay(paid, PotReward);
        if (!Isopen) {
            Ledger.Pay(paid, WinReward);
        }
    }
}

}  // namespace Game
