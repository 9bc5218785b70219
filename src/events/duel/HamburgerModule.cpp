/*
 * Runs the weekly hamburger duel as saved state: it opens a week, starts its rounds, passes play
 * on to the current round and keeps a reward from being paid twice. A week goes from OpenHamburger
 * through JoinNextHamburgerRound, once for each round or retry, to CloseHamburger; opening and
 * closing do not check their own conditions, so CouldHamburgerOpen and CouldHamburgerClose must be
 * asked first. Progress and queries go through Live(), which hides the empty round, so without a
 * round they change nothing or answer a default. Now() times the opening and the end, while
 * PresentWindow() names the week in the ledger.
 */
#include "events/duel/HamburgerModule.h"

#include <algorithm>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/MissionProgress.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/UtcTimeUtil.h"
#include "app/time/WorldClock.h"
#include "events/dig/MergeDessertData.h"
#include "events/duel/HamburgerConf.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

/// The pause between the opponent's turns when there is no round to ask.
constexpr int kIdleTurnPause = 120;

/// The date and time now in the player's zone, on the duel's clock: a week is open on the days of the clock it ends by.
DateTime ZoneNow() {
    const int zone = HamburgerModule::Zone();
    if (const std::optional<int64_t> servers = HamburgerAIHelp::ServersNow()) {
        // The zone is a number of hours: Thursday 19:00 by the servers in zone 2 is Thursday 21:00
        // here. A zone that IsZone refuses counts as 0, so the servers' time is then used
        // unshifted.
        return DateTime::FromSeconds(*servers).AddHours(UtcTimeUtil::IsZone(zone) ? zone : 0);
    }
    return UtcTimeUtil::GetTodayZeroDateTimeByZone(zone);
}

void Post(const char* event) {
    ZDEventCenter::Instance().PostEvent(event);
}

}  // namespace

int HamburgerModule::Zone() {
    return MergeDessertData::Zone();
}

::Game::HamburgerRound* HamburgerModule::Live() {
    // Inside the class HamburgerRound names the member, so the type has to be written with its
    // namespace. The pointer leads into that member and must not be kept across an emplace or
    // reset of it.
    return HamburgerRound && HamburgerRound->GetRoundId() > 0 ? &*HamburgerRound : nullptr;
}

const ::Game::HamburgerRound* HamburgerModule::Live() const {
    return HamburgerRound && HamburgerRound->GetRoundId() > 0 ? &*HamburgerRound : nullptr;
}

// ---- The week.

bool HamburgerModule::IsInOpenTime() const {
    if (StagedWindow) {
        return true;
    }
    const DateTime now = ZoneNow();
    switch (now.GetDayOfWeek()) {
        case DayOfWeek::Friday:
        case DayOfWeek::Saturday: return true;
        case DayOfWeek::Thursday:
            // Adding three hours turns the test for 21:00 into a test for the next day: Thursday
            // 20:59 becomes Thursday 23:59 and stays shut, 21:00 becomes Friday 00:00 and opens.
            // An open dig holds the duel back on Thursday only; from Friday on it is not asked.
            return now.AddHours(3).GetDayOfWeek() == DayOfWeek::Friday && !MergeDessertData::Current().IsOpen;
        // The same shift closes the opening early: Sunday 20:59 is still Sunday after three hours,
        // but 21:00 lands on Monday. No duel can start in the week's last three hours, though one
        // already open runs on to its end.
        case DayOfWeek::Sunday: return now.AddHours(3).GetDayOfWeek() != DayOfWeek::Monday;
        default: return false;
    }
}

bool HamburgerModule::ThisWeekJoined() const {
    // Kept by the week on the world's clock: no clock, set back, ahead or put right, online or off, opens a second
    // duel in one week. An end more than a week after the world's time was written by a clock ahead of the world: it
    // holds no duel back once the clock is right.
    return Ledger.HasRun(PresentWindow()) ||
           (EndDate != 0 && Now() < EndDate && EndDate - WorldClock::Now() <= SeasonWindow::WeekLength);
}

int64_t HamburgerModule::Now() {
    return HamburgerAIHelp::ServersNow().value_or(UtcTimeUtil::Now());
}

int64_t HamburgerModule::NextEnd() {
    if (const std::optional<int64_t> servers = HamburgerAIHelp::ServersNow()) {
        // WeekZeroAt gives the Monday that began the present week, so a whole week is added to
        // reach the next one. On a Saturday that is the Monday five days back and an end two days
        // ahead.
        return UtcTimeUtil::WeekZeroAt(*servers, DayOfWeek::Monday, Zone()) + SeasonWindow::WeekLength;
    }
    return UtcTimeUtil::GetMondayZeroByZone(Zone());
}

int64_t HamburgerModule::PresentWindow() {
    return UtcTimeUtil::WeekZeroAt(WorldClock::Now(), DayOfWeek::Monday, Zone());
}

bool HamburgerModule::PayOnce(bool gift) {
    // Rounds and gifts share one ledger, kept apart by their numbers: round 3 is booked as 3, the
    // gift for three rounds won as 103. The gift's number counts the current round only once its
    // reward is marked claimed, so RoundRewardClaimed has to come before the gift is booked.
    // Booking under Window, not PresentWindow(), keeps a claim made after Monday in the week that
    // earned it.
    if (!Ledger.Pay(Window, gift ? GiftReward + GetCurFinishRoundNum() : Round)) {
        return false;
    }
    Save();
    return true;
}

bool HamburgerModule::CouldHamburgerOpen() const {
    // IsOpen is tested besides the week's own record because an old duel with unpaid rewards may
    // still be open when a new week begins, and opening would overwrite it.
    return HamburgerHelper::IsConfigOpen() && !IsOpen && !ThisWeekJoined() && IsInOpenTime();
}

void HamburgerModule::OpenHamburger() {
    ++JoinNum;
    IsOpen = true;
    // Window is set once here and kept, so later payments are booked to this week even if the
    // clock has moved on. Running it in the ledger is what makes ThisWeekJoined answer true, also
    // after the duel has closed.
    Window = PresentWindow();
    Ledger.Run(Window);
    BeginDate = Now();
    EndDate = NextEnd();
    LoseNum = 0;
    Round = 0;
    DisplayNumToClose = 0;
    // Round 0 is a placeholder that Live() treats as no round, so play starts only with
    // JoinNextHamburgerRound. The list of claimed gifts is emptied too, since its entries are
    // plain round numbers that would otherwise block the same gifts in the new week.
    HamburgerRound.emplace(0, 0);
    HamburgerCumRoundReward.emplace();
    Log::Info("CheckOpen!!!!");
    Save();
}

bool HamburgerModule::IsExpired() const {
    const int64_t now = Now();
    // A clock may fall up to 10 seconds behind the opening before the week counts as expired: with
    // BeginDate 1000, a time of 990 still runs and 989 does not. The second of EndDate itself
    // still belongs to the week.
    return now > EndDate || now < BeginDate - 10;
}

bool HamburgerModule::CouldHamburgerClose() const {
    // Unclaimed rewards are asked first and outweigh the expiry, so a won round can still be
    // claimed after the week's end. Without one, either the expiry or the last round won and
    // claimed is enough.
    return IsOpen && !HasRewardToClaim() && !HaveCumRewardToClaim() && (IsExpired() || IsAllRaceComplete());
}

void HamburgerModule::CloseHamburger() {
    // Only the flag is cleared. Round, EndDate and the ledger stay, so the closed week is still
    // known as joined and its payments as made. The state is saved before the events go out.
    IsOpen = false;
    Save();
    Post(DataConstant::MergeEvent_JudgeShowHamburger);
    Post(kMergeHamburgerSplashOrder);
}

// ---- Rounds.

void HamburgerModule::JoinNextHamburgerRound() {
    const ::Game::HamburgerRound* round = Live();
    // A new round needs an open week and, if there is a round already, one that is finished with
    // its reward claimed. Otherwise the call leaves everything as it is, so a repeated call cannot
    // skip a round or count a loss twice.
    if ((round && !round->IsFinished()) || (round && round->HasRewardToClaim()) || !IsOpen) {
        return;
    }
    int loses = LoseNum;
    // A win moves on to the next number and clears the losses; a loss plays the same number again
    // with one loss more. Losing round 4 twice creates round 4 with 1 and then 2 losses, and
    // winning it then creates round 5 with 0. The last round won has no successor.
    if (round && round->IsWin()) {
        if (IsLastHamburgerRound(*round)) {
            return;
        }
        ++Round;
        LoseNum = loses = 0;
    } else if (round) {
        loses = ++LoseNum;
    } else {
        Round = 1;
    }
    // This destroys the old round, so whatever `round` was asked had to be read before. The losses
    // go on to the choice of the new opponent's class.
    HamburgerRound.emplace(Round, loses);
    // Starts the opponent's clocks at the moment of joining, so that time before the round earns
    // it no levels. It looks up the new round through Live() and so must follow the emplace.
    RoundSplashNpcEndTime();
    TAHamburgerRoundStart();
    Save();
    Post(kMergeHamburgerSplashOrder);
    Post(DataConstant::MergeEvent_HamburgerTimerStart);
}

bool HamburgerModule::IsInHamburgerRoundProgress() const {
    const ::Game::HamburgerRound* round = Live();
    // An expired week ends the progress even when neither side has reached the goal.
    return IsOpen && round && !IsExpired() && !round->IsFinished();
}

bool HamburgerModule::IsInHamburgerRound() const {
    const ::Game::HamburgerRound* round = Live();
    if (!IsOpen || !round) {
        return false;
    }
    // A finished round still holds the player in it while its reward or a gift waits, and after
    // that until the alerts are synced. Expiry is not asked here, unlike in
    // IsInHamburgerRoundProgress.
    if (!round->IsFinished() || round->HasRewardToClaim() || HaveCumRewardToClaim()) {
        return true;
    }
    return !round->IsSynedAlert();
}

bool HamburgerModule::HamburgerRoundFinish() const {
    const ::Game::HamburgerRound* round = Live();
    return IsOpen && round && round->IsFinished();
}

bool HamburgerModule::RoundIsWin() const {
    const ::Game::HamburgerRound* round = Live();
    return round && round->IsWin();
}

bool HamburgerModule::RoundIsLose() const {
    const ::Game::HamburgerRound* round = Live();
    return round && round->IsLose();
}

bool HamburgerModule::IsAllRaceComplete() const {
    // A closed duel counts as complete. In an open one, losing the last round does not, since that
    // round can be played again.
    if (!IsOpen) {
        return true;
    }
    const ::Game::HamburgerRound* round = Live();
    if (!round || !round->IsFinished() || round->HasRewardToClaim()) {
        return false;
    }
    return round->IsWin() && IsLastHamburgerRound(*round);
}

bool HamburgerModule::IsFinishAllRound() const {
    const ::Game::HamburgerRound* round = Live();
    // Does not ask IsOpen, so the answer stays true after the duel has closed, until a new round
    // replaces the last one.
    return round && IsLastHamburgerRound(*round) && round->IsWin() && round->ReturnIsClaimed();
}

const ::Game::HamburgerRound* HamburgerModule::GetHamburgerRound() const {
    // Unlike Live(), this also hands out the empty round 0; null means the member holds no round
    // at all.
    return HamburgerRound ? &*HamburgerRound : nullptr;
}

void HamburgerModule::ClearRaceRound() {
    // With no round left, the next join goes back to round 1.
    HamburgerRound.reset();
    Save();
}

// ---- Progress.

void HamburgerModule::PlayerAddHamburgerNum(int num) {
    Log::Info("PlayerAddHamburgerNum!!!");
    if (::Game::HamburgerRound* round = Live()) {
        // The round may finish inside this call, which posts an event and reports the end before
        // the save below.
        round->PlayerAddHamburgerNum(num);
        Save();
    }
}

void HamburgerModule::RoundLevelEnded(bool isFailed, bool ignoreTimeCheck) {
    Log::Info("RoundLevelEnded!!!");
    ::Game::HamburgerRound* round = Live();
    if (!round) {
        Log::Info("this.HamburgerRound == null");
        return;
    }
    // This gives the opponent its turn; the player's own count grows only through
    // PlayerAddHamburgerNum.
    round->LevelEnded(isFailed, ignoreTimeCheck);
    Save();
}

void HamburgerModule::RoundCheckLevelProgress() {
    if (::Game::HamburgerRound* round = Live()) {
        round->CheckLevelProgress();
        Save();
    }
}

void HamburgerModule::RoundSplashNpcEndTime() {
    if (::Game::HamburgerRound* round = Live()) {
        round->SplashNpcEndTime();
        Save();
    }
}

void HamburgerModule::SynAlert() {
    if (::Game::HamburgerRound* round = Live()) {
        round->SynAlert();
        Save();
    }
}

void HamburgerModule::PlayerSynAlert() {
    if (::Game::HamburgerRound* round = Live()) {
        round->PlayerSynAlert();
        Save();
    }
}

void HamburgerModule::NPCSynAlert() {
    if (::Game::HamburgerRound* round = Live()) {
        round->NPCSynAlert();
        Save();
    }
}

// ---- Queries.

int HamburgerModule::GetPlayerHamburgerNum() const {
    const ::Game::HamburgerRound* round = Live();
    // Without a live round both counts and both displays are 0, the same as at the start of a
    // round.
    return round ? round->GetPlayerHamburgerNum() : 0;
}

int HamburgerModule::GetNPCHamburgerNum() const {
    const ::Game::HamburgerRound* round = Live();
    return round ? round->GetNPCHamburgerNum() : 0;
}

int HamburgerModule::GetPlayerHamburgerDisplayAlert() const {
    const ::Game::HamburgerRound* round = Live();
    return round ? round->GetPlayerHamburgerDisplayAlert() : 0;
}

int HamburgerModule::GetNPCHamburgerDisplayAlert() const {
    const ::Game::HamburgerRound* round = Live();
    return round ? round->GetNPCHamburgerDisplayAlert() : 0;
}

int HamburgerModule::GetThisRoundHamburgerGoalNum() const {
    const ::Game::HamburgerRound* round = Live();
    if (!round) {
        Log::Info("GetThisRoundTargetHamburgerNum!!!! roundId <= 0");
        return 0;
    }
    return round->GetHamburgeGoalNum();
}

int HamburgerModule::GetPlayerRanking() const {
    const ::Game::HamburgerRound* round = Live();
    // 0 stands for no ranking; a live round gives 1 or 2.
    return round ? round->GetPlayerRanking() : 0;
}

bool HamburgerModule::IsSynedAlert() const {
    const ::Game::HamburgerRound* round = Live();
    return round && round->IsSynedAlert();
}

bool HamburgerModule::PlayerIsSynedAlert() const {
    const ::Game::HamburgerRound* round = Live();
    // False without a live round, whereas the round itself answers true for a side it does not
    // hold.
    return round && round->PlayerIsSynedAlert();
}

bool HamburgerModule::NPCIsSynedAlert() const {
    const ::Game::HamburgerRound* round = Live();
    return round && round->NPCIsSynedAlert();
}

std::string HamburgerModule::GetPlayerAvatarID() const {
    const ::Game::HamburgerRound* round = Live();
    return round ? round->GetPlayerAvatarID() : std::string();
}

std::string HamburgerModule::GetPlayerFrameID() const {
    const ::Game::HamburgerRound* round = Live();
    return round ? round->GetPlayerFrameID() : std::string();
}

std::string HamburgerModule::GetNPCAvatarID() const {
    const ::Game::HamburgerRound* round = Live();
    return round ? round->GetNPCAvatarID() : std::string();
}

std::string HamburgerModule::GetNPCFrameID() const {
    const ::Game::HamburgerRound* round = Live();
    return round ? round->GetNPCFrameID() : std::string();
}

HamburgerPlayerAbility HamburgerModule::GetCurAIAbility() const {
    const ::Game::HamburgerRound* round = Live();
    // The middle class stands in where there is no opponent to ask, as it does for a class that
    // cannot be read from a save.
    return round ? round->GetAIAbility() : HamburgerPlayerAbility::Good;
}

int HamburgerModule::GetCurAIMissNum() const {
    const ::Game::HamburgerRound* round = Live();
    return round ? round->GetAIMissNum() : 0;
}

int HamburgerModule::GetAISplashLevelCD() const {
    const ::Game::HamburgerRound* round = Live();
    if (!round) {
        return kIdleTurnPause;
    }
    const HamburgerPlayerAbility ability =
        round->GetHamburgerPlayerNPC() ? round->GetAIAbility() : HamburgerPlayerAbility::Good;
    Log::Info("GetAISplashLevelCD ability: {}", static_cast<int>(ability));
    // The table is checked to hold an entry for every class; should it not, the idle pause stands in.
    const std::vector<int>* pauses = HamburgerConf::Get().GetArray(HamburgerConfig::LevelCd);
    // The class is the place in the table. The cast to an unsigned type turns a negative value
    // into a huge one, so the single comparison below covers both ends.
    const auto index = static_cast<size_t>(ability);
    return pauses && index < pauses->size() ? (*pauses)[index] : kIdleTurnPause;
}

// ---- Rewards.

bool HamburgerModule::HasRewardToClaim() const {
    const ::Game::HamburgerRound* round = Live();
    // Expiry plays no part here; that is how an unpaid win keeps the week open through
    // CouldHamburgerClose.
    return IsOpen && round && round->HasRewardToClaim();
}

std::optional<std::vector<int>> HamburgerModule::GetThisRoundRewards() const {
    const ::Game::HamburgerRound* round = Live();
    return round ? std::optional(round->GetRewards()) : std::nullopt;
}

void HamburgerModule::RoundRewardClaimed() {
    if (HamburgerRound) {
        // Only marks the reward; the booking against a second payment is PayOnce's. The mark
        // raises GetCurFinishRoundNum by one after a win, which may make a gift due.
        HamburgerRound->RewardClaimed();
        Save();
    }
}

bool HamburgerModule::IsRoundRewardClaimed() const {
    const ::Game::HamburgerRound* round = Live();
    return round && round->ReturnIsClaimed();
}

std::optional<std::vector<int>> HamburgerModule::GetNextRoundRewards() const {
    int next = 1;
    if (const ::Game::HamburgerRound* round = Live()) {
        // Before the first round this is round 1. A win looks one ahead, while a round lost or
        // still in play shows its own reward again. After a win in round 9 the next would be 10,
        // which does not exist, so the answer is null.
        next = round->IsWin() ? Round + 1 : Round;
        if (next < 1 || next > LastRound) {
            return std::nullopt;
        }
    }
    return HamburgerHelper::GetHamburgerRoundReward(next);
}

int HamburgerModule::GetCurFinishRoundNum() const {
    const ::Game::HamburgerRound* round = Live();
    if (Round <= 0 || !round) {
        return 0;
    }
    // Counts the rounds won and claimed. With Round at 4 the answer is 3 while it is played, lost,
    // or won but unclaimed, and 4 once its reward is claimed. Gifts depend on this number, so a
    // round's reward comes before the gift it earns.
    return round->IsWin() && round->ReturnIsClaimed() ? Round : Round - 1;
}

bool HamburgerModule::HaveCumRewardToClaim() const {
    const int finished = GetCurFinishRoundNum();
    // The number of finished rounds must itself be one of those that carry a gift; a higher number
    // does not match an earlier gift.
    return finished > 0 &&
           std::ranges::find(HamburgerHelper::HamburgerCumRound, finished) !=
               HamburgerHelper::HamburgerCumRound.end() &&
           !IsCumRoundRewardClaimed(finished);
}

bool HamburgerModule::IsCumRoundRewardClaimed(int finishRoundNum) const {
    return finishRoundNum >= 1 && HamburgerCumRoundReward &&
           std::ranges::find(*HamburgerCumRoundReward, finishRoundNum) != HamburgerCumRoundReward->end();
}

std::optional<std::vector<int>> HamburgerModule::GetCumRoundRewards() const {
    if (!Live() || IsCumRoundRewardClaimed(Round)) {
        return std::nullopt;
    }
    const int finished = GetCurFinishRoundNum();
    std::optional<std::vector<int>> rewards = HamburgerHelper::GetHamburgerCumRewards(finished);
    std::optional<std::vector<int>> cards = HamburgerHelper::GetHamburgerRoundCardRewards(finished);
    // Either part may be missing: without rewards the cards alone are the answer, and without both
    // it is null.
    if (!rewards) {
        return cards;
    }
    if (cards) {
        rewards->insert(rewards->end(), cards->begin(), cards->end());
    }
    return rewards;
}

void HamburgerModule::CumRoundRewardClaimed() {
    if (const int finished = GetCurFinishRoundNum(); finished > 0) {
        AddCumRoundReward(finished);
    }
}

void HamburgerModule::AddCumRoundReward(int roundId) {
    // Claiming the same gift again adds nothing, so the list holds no number twice.
    if (roundId <= 0 || IsCumRoundRewardClaimed(roundId)) {
        return;
    }
    // The list is optional and must hold a value before anything can be pushed.
    if (!HamburgerCumRoundReward) {
        HamburgerCumRoundReward.emplace();
    }
    HamburgerCumRoundReward->push_back(roundId);
    Save();
}

// ---- Reports.

void HamburgerModule::TAHamburgerRoundStart() const {
    TAManager::MergeHamburgerStart(Round);
}

void HamburgerModule::TAHamburgerRoundEnd() const {
    // The finishing side calls this after its count is set to the goal. A player still below the
    // goal when the opponent finishes ranks 2, so the weekly mission is reported for a first place
    // only. Round must still be the number of the round that ended.
    const int ranking = GetPlayerRanking();
    TAManager::MergeHamburgerEnd(Round, ranking);
    if (ranking == 1) {
        WeeklyMission::MissionProgress::Report(WeeklyMission::WeeklyMissionTaskType::CompletePK);
    }
}

void HamburgerModule::AddDisplayNumToClose() {
    ++DisplayNumToClose;
    Save();
}

void HamburgerModule::FinishGuid() {
    IsFinishGuid = true;
    Save();
}

void HamburgerModule::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyJoinNum, JoinNum);
    coder.Encode(CoderKeyBeginDate, BeginDate);
    coder.Encode(CoderKeyEndDate, EndDate);
    coder.Encode(CoderKeyLoseNum, LoseNum);
    coder.Encode(CoderKeyRound, Round);
    coder.Encode(CoderKeyDisplayNumToClose, DisplayNumToClose);
    // The optional members are written only when they hold a value; a missing key means none. The
    // keys are the save format and cannot be changed without losing what older files hold.
    if (HamburgerRound) {
        coder.Encode(CoderKeyHamburgerRound, *HamburgerRound);
    }
    coder.Encode(CoderKeyIsOpen, IsOpen);
    if (HamburgerCumRoundReward) {
        coder.Encode(CoderKeyHamburgerCumRoundReward, *HamburgerCumRoundReward);
    }
    coder.Encode(CoderKeyIsFinishGuid, IsFinishGuid);
    coder.Encode(CoderKeyLedger, Ledger);
    coder.Encode(CoderKeyWindow, Window);
}

void HamburgerModule::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyJoinNum, JoinNum);
    decoder.Decode(CoderKeyBeginDate, BeginDate);
    decoder.Decode(CoderKeyEndDate, EndDate);
    decoder.Decode(CoderKeyLoseNum, LoseNum);
    decoder.Decode(CoderKeyRound, Round);
    decoder.Decode(CoderKeyDisplayNumToClose, DisplayNumToClose);
    decoder.Decode(CoderKeyHamburgerRound, HamburgerRound);
    decoder.Decode(CoderKeyIsOpen, IsOpen);
    decoder.Decode(CoderKeyHamburgerCumRoundReward, HamburgerCumRoundReward);
    decoder.Decode(CoderKeyIsFinishGuid, IsFinishGuid);
    decoder.Decode(CoderKeyLedger, Ledger);
    decoder.Decode(CoderKeyWindow, Window);
    // Has to follow all the decoding, because GetCurFinishRoundNum reads Round and the round
    // itself. EndDate is 0 only where no duel was ever opened, and then there is nothing to carry
    // over.
    if (Ledger.IsEmpty() && EndDate != 0) {
        // A save of the builds that kept no ledger: its last week began seven days before its end, and had paid the
        // rounds won and claimed and the gifts listed.
        Window = EndDate - SeasonWindow::WeekLength;
        Ledger.Run(Window);
        // A save in the middle of round 4 with a gift listed for 3 books 1, 2 and 3 here and 103
        // below, so PayOnce refuses to pay them again.
        for (int round = 1; round <= GetCurFinishRoundNum(); ++round) {
            Ledger.Pay(Window, round);
        }
        for (const int won : HamburgerCumRoundReward.value_or(std::vector<int>{})) {
            Ledger.Pay(Window, GiftReward + won);
        }
    }
}

}  // namespace Game
