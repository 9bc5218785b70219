/*
 * Keeps the player's merge pass record: the open season with its round, the seasons already
 * finished, and a ledger of what has run and been claimed. A season goes from CouldPassOpen to
 * PassOpen, through points, purchases and claims, to CouldPassEnd and PassEnd; opening and ending
 * do not repeat those checks, so the caller has to ask first. MergePassLoopStartTime divides two
 * calendars, monthly seasons before it and seasons of a fixed duration after it, and most date
 * logic branches there. Changes to the round are saved at once.
 */
#include "events/mergepass/MergePassData.h"

#include <algorithm>

#include "app/time/PassTrackLedger.h"
#include "app/time/SeasonWindow.h"
#include "app/time/UtcTimeUtil.h"
#include "economy/purchases/IAPManager.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/time/DateTime.h"
#include "framework/time/ZDDateOnline.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

/// No season opens in its last day.
constexpr int64_t kLastDay = 86399;

template <class T>
bool Contains(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

int64_t MergePassData::SeasonEnd(int64_t now) {
    return now < MergePassHelper::MergePassLoopStartTime ? MergePassHelper::GetMergePassEndTimestampUtc(now)
                                                         : MergePassHelper::GetCurMergePassEndTime(now);
}

// The calendar's beginning of the season around `time`, which the ledger uses as its key. It is
// not the round's BeginDate, which is the moment the player's pass opened.
int64_t MergePassData::SeasonWindowOf(int64_t time) {
    if (time < MergePassHelper::MergePassLoopStartTime) {
        constexpr int kBeginDay = 15;
        const auto [year, month] = MergePassHelper::GetMergePassYearMonthFromTimestampUtc(time);
        return DateTime{year, month, kBeginDay}.ToSeconds();
    }
    return MergePassHelper::GetCurMergePassEndTime(time) - MergePassHelper::MergePassDuration;
}

bool MergePassData::CouldPassOpen() const {
    // Without an updated online date the season cannot be told, so nothing opens.
    if (IAPManager::IsLimitedPurchase() || IsOpen || !ZDDateOnline::IsUpdated()) {
        return false;
    }
    const int64_t now = UtcTimeUtil::Now();
    const int64_t end = SeasonEnd(now);
    // Monthly seasons are remembered by their season key, looped ones by their end time.
    if (now < MergePassHelper::MergePassLoopStartTime) {
        if (Contains(FinishPassList, MergePassHelper::GetSeasonKey(now))) {
            return false;
        }
    } else if (Contains(FinishPassEndTimeList, end)) {
        return false;
    }
    // PassOpen enters the season here at its start, so it is refused again even if PassEnd never
    // listed it.
    if (Ledger.HasRun(SeasonWindowOf(now))) {
        return false;
    }
    // With 86400 seconds left the season still opens, with 86399 it does not.
    return end - now > kLastDay;
}

void MergePassData::PassOpen() {
    IsOpen = true;
    // Read once, so the round and the ledger cannot fall into different seasons when the time
    // crosses a boundary between the calls.
    const int64_t now = UtcTimeUtil::Now();
    Round.emplace(now, SeasonEnd(now));
    Ledger.Run(SeasonWindowOf(now));
    ++TriggerNum;
    // Has to come before Save, which stores the chosen look with the season.
    SetPassUIType();
    Save();
    TAManager::MergePassStart(TriggerNum);
}

bool MergePassData::CouldPassEnd() const {
    // The second of EndDate itself still belongs to the season.
    return IsOpen && Round && UtcTimeUtil::Now() > Round->EndDate;
}

int64_t MergePassData::SeasonLength(int64_t begin) {
    // Decided by the beginning, so a season begun before the loop keeps its month's length after
    // the loop has started.
    return begin < MergePassHelper::MergePassLoopStartTime ? SeasonWindow::MonthLength
                                                           : MergePassHelper::MergePassDuration;
}

int64_t MergePassData::GetShownSecondsLeft(int64_t now) const {
    return Round ? SeasonWindow::Left(Round->EndDate, SeasonLength(Round->BeginDate), now) : 0;
}

bool MergePassData::TakeBackItsOwnEnd() {
    if (!IsOpen || !Round) {
        return false;
    }
    // The end is worked out from BeginDate, not from the present time, which after the end would
    // give the next season's.
    const int64_t end = SeasonWindow::OwnEnd(Round->BeginDate, Round->EndDate, SeasonEnd(Round->BeginDate));
    if (end == Round->EndDate) {
        return false;
    }
    Log::Info("MergePassData season from {0}: its end {1} is its own {2} again", Round->BeginDate, Round->EndDate, end);
    Round->EndDate = end;
    Save();
    return true;
}

// The round itself is kept, so its remaining rewards can still be read after the end; the next
// PassOpen replaces it.
void MergePassData::PassEnd() {
    if (!Round) {
        return;
    }
    IsOpen = false;
    // Both lists are filled whichever calendar applies, and the checks for duplicates make a
    // second call add nothing.
    if (const int key = MergePassHelper::GetSeasonKey(Round->BeginDate); !Contains(FinishPassList, key)) {
        FinishPassList.push_back(key);
    }
    if (Round->EndDate != 0 && !Contains(FinishPassEndTimeList, Round->EndDate)) {
        FinishPassEndTimeList.push_back(Round->EndDate);
    }
    Save();
}

std::vector<int> MergePassData::GetAllRemainPaidRewards() const {
    return Round ? Round->GetAllRemainPaidRewards() : std::vector<int>{};
}

std::vector<int> MergePassData::GetAllRemainRewards() const {
    return Round ? Round->GetAllRemainRewards() : std::vector<int>{};
}

void MergePassData::SetFinishGuide(bool finished) {
    IsFinishGuide = finished;
    Save();
}

void MergePassData::SetPassUIType() {
    UIType = MergePassHelper::IsInChristmasMergePass() ? MergePassUIType::Christmas : MergePassUIType::Vacation;
}

// Changes only the field in memory; saving is left to the caller.
void MergePassData::ResetMergePassUIType() {
    if (IsOpen && UIType == MergePassUIType::Christmas) {
        UIType = MergePassUIType::Vacation;
    }
}

void MergePassData::AddPassPointsNum(int num) {
    if (Round) {
        Round->AddPassPointsNum(num);
        Save();
    }
}

// BuyDeluxePass sets the tracks without adding these points, so the two are separate steps.
void MergePassData::BuyDeluxePassUpdateLevel() {
    AddPassPointsNum(MergePassHelper::DeluxePassPointsNum);
}

void MergePassData::BuyVipPass() {
    if (Round) {
        Round->IsBuyPass = true;
        Save();
    }
}

// The deluxe pass includes the paid track, so both flags are set, whether it is bought outright or
// as an upgrade.
void MergePassData::BuyDeluxeTrack() {
    if (Round) {
        Round->IsBuyPass = true;
        Round->IsBuyDeluxePass = true;
        Round->InitBoxRewardsList();
        Save();
    }
}

void MergePassData::BuyDeluxePass() {
    BuyDeluxeTrack();
}

void MergePassData::BuyUpgradePass() {
    BuyDeluxeTrack();
}

bool MergePassData::ClaimFreeReward(int level) {
    return Saved(PassTrackLedger::ClaimFree(Ledger, GetWindow(), Round, level));
}

bool MergePassData::ClaimPaidReward(int level) {
    return Saved(PassTrackLedger::ClaimPaid(Ledger, GetWindow(), Round, level));
}

// A refused claim changes nothing worth saving. Any other outcome is saved, but only Paid returns
// true, so a false result does not mean the record stayed as it was.
bool MergePassData::Saved(PassTrackLedger::Claim claim) {
    if (claim != PassTrackLedger::Claim::Refused) {
        Save();
    }
    return claim == PassTrackLedger::Claim::Paid;
}

void MergePassData::SettleWithLedger() {
    if (!Round) {
        return;
    }
    // Settles from level 1 up to the level reached, but not past BoxUnlockLevel: at level 12,
    // below that limit, levels 1 to 12 are settled.
    PassTrackLedger::Settle(Ledger, GetWindow(), *Round, 1,
                            std::min(MergePassHelper::BoxUnlockLevel, Round->PassLevel));
    Save();
}

void MergePassData::ClaimBoxReward() {
    if (Round) {
        Round->ClaimBoxReward();
        Save();
    }
}

void MergePassData::ClaimAllRewards() {
    if (Round) {
        Round->ClaimAllRewards();
        Save();
    }
}

void MergePassData::GetAllRewards() {
    if (Round) {
        Round->GetAllPassRewards();
        Save();
    }
}

// The keys are the saved format and have to match InitWithCoder. Default values and empty lists
// are left out, so a missing key stands for the default.
void MergePassData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.EncodeUnless("1", IsOpen, false);
    if (Round) {
        coder.Encode("2", *Round);
    }
    if (!FinishPassList.empty()) {
        coder.Encode("3", FinishPassList);
    }
    coder.EncodeUnless("4", UIType, MergePassUIType::Vacation);
    coder.EncodeUnless("5", IsFinishGuide, false);
    coder.EncodeUnless("6", TriggerNum, 0);
    if (!FinishPassEndTimeList.empty()) {
        coder.Encode("7", FinishPassEndTimeList);
    }
    if (!Ledger.IsEmpty()) {
        coder.Encode("8", Ledger);
    }
}

void MergePassData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", IsOpen);
    decoder.Decode("2", Round);
    decoder.Decode("3", FinishPassList);
    decoder.Decode("4", UIType);
    decoder.Decode("5", IsFinishGuide);
    decoder.Decode("6", TriggerNum);
    decoder.Decode("7", FinishPassEndTimeList);
    decoder.Decode("8", Ledger);
    // Comes last because seeding reads the lists and the round decoded above. A record with a
    // ledger is left alone; a seeded one is written with the next Save.
    if (Ledger.IsEmpty()) {
        SeedLedger();
    }
}

void MergePassData::SeedLedger() {
    // Before the loop a season runs from the 15th of a month to the 15th of the next.
    const PassTrackLedger::Calendar calendar{15, MergePassHelper::MergePassLoopStartTime,
                                             MergePassHelper::MergePassDuration, SeasonWindowOf};
    // The finished seasons are entered from both lists, then the current round is added with its
    // own window.
    PassTrackLedger::SeedFinished(Ledger, calendar, FinishPassList, FinishPassEndTimeList);
    if (Round) {
        PassTrackLedger::SeedRound(Ledger, GetWindow(), *Round);
    }
}

}  // namespace Game
