/*
 * Opens and ends the pass's seasons by the clock, holds the round being played, and asks the
 * ledger before a claim is paid. CouldPassOpen and PassOpen begin a season, the round then
 * collects medals and claims, and CouldPassEnd and PassEnd close it. PassEnd leaves the round in
 * place, so that what is left can still be settled, granted and marked claimed, in that order. Two
 * calendars meet at PassLoopStartTime: UTC months before it, seasons of a fixed length from it on.
 * The ledger knows a season by the begin of its window, which is worked out from the round's
 * begin.
 */
#include "events/homepass/PassData.h"

#include <algorithm>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/PassTrackLedger.h"
#include "app/time/SeasonWindow.h"
#include "app/time/UtcTimeUtil.h"
#include "app/util/Cache.h"
#include "economy/purchases/IAPManager.h"
#include "economy/wallet/DisPlayLifeData.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/PropID.h"
#include "events/homepass/HomePassHelper.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/DateTime.h"
#include "framework/time/ZDDateOnline.h"

namespace Game {
namespace {

constexpr int64_t kLastWholeDay = 86399;

template <class Value>
bool Holds(const std::vector<Value>& list, Value value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

PassData& PassData::Current() {
    return DataManager::CurrentUser().Get<PassData>();
}

int64_t PassData::SeasonEnd(int64_t now) {
    return now < PassHelper::PassLoopStartTime ? PassHelper::GetEndOfMonthTimestamp(now)
                                               : PassHelper::GetCurPassEndTime(now);
}

int64_t PassData::SeasonWindowOf(int64_t time) {
    if (time < PassHelper::PassLoopStartTime) {
        const auto [year, month] = PassHelper::GetYearMonthFromTimestamp(time);
        return DateTime{year, month}.ToSeconds();
    }
    // The window depends on the calendar and not on when the player joined: a round opened ten
    // days into a season gets the same window as one opened at its start.
    return PassHelper::GetCurPassEndTime(time) - PassHelper::PassDuration;
}

bool PassData::CouldPassOpen() const {
    // The season is picked from the clock, so nothing opens before the online date has been
    // updated.
    if (IAPManager::IsLimitedPurchase() || IsOpen || !ZDDateOnline::IsUpdated() || !PassHelper::IsOpenPass()) {
        return false;
    }
    const int64_t now = UtcTimeUtil::Now();
    // Each calendar has its own list of finished seasons: month keys before the loop, such as
    // 202403 for March 2024, and end times from then on.
    if (now < PassHelper::PassLoopStartTime) {
        if (Holds(FinishPassList, PassHelper::GetSeasonKey(now))) {
            return false;
        }
    } else if (Holds(FinishPassEndTimeList, PassHelper::GetCurPassEndTime(now))) {
        return false;
    }
    // The lists are filled only when a season ends, while PassOpen enters the window in the ledger
    // at once, so this also catches a season that was opened but never recorded as finished.
    if (Ledger.HasRun(SeasonWindowOf(now))) {
        return false;
    }
    // A full day has to be left: with 86400 seconds the season opens, with 86399 it does not.
    return SeasonEnd(now) - UtcTimeUtil::Now() > kLastWholeDay;
}

// Expects CouldPassOpen to have answered true and does not ask again. The new round replaces the
// last one together with its claims, so anything that one still owed has to be paid before. A
// single clock reading gives the begin, the end and the window, which therefore agree even at a
// season's boundary.
void PassData::PassOpen() {
    InitPassUIType();
    const int64_t now = UtcTimeUtil::Now();
    Round.emplace(now, SeasonEnd(now));
    IsOpen = true;
    Ledger.Run(SeasonWindowOf(now));
}

bool PassData::CouldPassEnd() const {
    // The end second still belongs to the season; it is over one second later.
    return IsOpen && Round && UtcTimeUtil::Now() > Round->EndDate;
}

int64_t PassData::SeasonLength(int64_t begin) {
    return begin < PassHelper::PassLoopStartTime ? SeasonWindow::MonthLength : PassHelper::PassDuration;
}

int64_t PassData::GetShownSecondsLeft() const {
    return Round ? SeasonWindow::Left(Round->EndDate, SeasonLength(Round->BeginDate), UtcTimeUtil::Now()) : 0;
}

bool PassData::TakeBackItsOwnEnd() {
    if (!IsOpen || !Round) {
        return false;
    }
    // The end is worked out again from the round's begin, not from the present time, so the answer
    // does not depend on when this runs. True means that the round has changed and is worth
    // saving.
    const int64_t end = SeasonWindow::OwnEnd(Round->BeginDate, Round->EndDate, SeasonEnd(Round->BeginDate));
    if (end == Round->EndDate) {
        return false;
    }
    Log::Info("PassData season from {0}: its end {1} is its own {2} again", Round->BeginDate, Round->EndDate, end);
    Round->EndDate = end;
    return true;
}

void PassData::PassEnd() {
    IsOpen = false;
    // Both lists are filled whichever calendar the season belongs to, and the checks for
    // duplicates let a second call add nothing. An end of 0 is not recorded.
    if (Round) {
        if (const int key = PassHelper::GetSeasonKey(Round->BeginDate); !Holds(FinishPassList, key)) {
            FinishPassList.push_back(key);
        }
        if (Round->EndDate != 0 && !Holds(FinishPassEndTimeList, Round->EndDate)) {
            FinishPassEndTimeList.push_back(Round->EndDate);
        }
    }
    // The lives are reset and their display updated before the event goes out, so its listeners
    // find the new maximum.
    IsGetPassMaxLives = false;
    DataManager::CurrentUser().GetLivesData().ResetMaxLives();
    DataManager::Instance().GetDisPlayLifeData().UpdateDisplayLife();
    ZDEventCenter::Instance().PostEvent(DataConstant::MaxLifeChange);
}

void PassData::InitPassUIType() {
    UIType = PassHelper::IsInChristmasPass() ? PassUIType::Christmas : PassUIType::Normal;
}

void PassData::ResetPassUIType() {
    // Only an open season changes its look; a finished one keeps the look it was played with.
    if (IsOpen && UIType == PassUIType::Christmas) {
        UIType = PassUIType::Normal;
    }
}

void PassData::GetPassMaxLives() {
    if (PassIsOpenAndActive()) {
        IsGetPassMaxLives = true;
    }
}

bool PassData::IsGetSpecialFrame() {
    return PassHelper::IsGetSpecialFrame(PassHelper::PassFrameType);
}

std::vector<int> PassData::GetSpecialRewardsList() const {
    if (!HomePassHelper::Table()) {
        return {};
    }
    const std::vector<int> paid = HomePassHelper::GetPassPaidRewards(0);
    const bool owned = IsGetSpecialFrame();
    std::vector<int> pairs;
    // The list is flat, two numbers to a reward: the item, then its amount, or for a frame its
    // type. The bound skips an odd last number and copes with an empty list. For an owner of the
    // pass frame, {Frame, PassFrameType, 7, 2} becomes {7, 2}.
    for (size_t at = 0; at + 1 < paid.size(); at += 2) {
        if (owned && paid[at] == static_cast<int>(PropID::Frame) && paid[at + 1] == PassHelper::PassFrameType) {
            continue;
        }
        pairs.insert(pairs.end(), {paid[at], paid[at + 1]});
    }
    return pairs;
}

std::vector<int> PassData::GetDisplaySpecialRewardsList() const {
    if (!HomePassHelper::Table()) {
        return {};
    }
    const std::vector<int> paid = HomePassHelper::GetPassPaidRewards(0);
    std::vector<int> pairs;
    for (size_t at = 0; at + 1 < paid.size(); at += 2) {
        // Ownership cannot decide here: once the purchase has granted the frame, the player owns
        // it whether it is new or not. The cached flag tells the two apart.
        if (paid[at] == static_cast<int>(PropID::Frame) && !Cache::Instance().IsShowFrameRewards) {
            continue;
        }
        pairs.insert(pairs.end(), {paid[at], paid[at + 1]});
    }
    return pairs;
}

void PassData::SettleWithLedger() {
    if (!Round) {
        return;
    }
    const int64_t window = GetWindow();
    // Settles from level 0 up to the level reached, at most 30: level 12 gives 12, level 45 gives
    // 30. The bank is no level and is settled on its own below.
    PassTrackLedger::Settle(Ledger, window, *Round, 0,
                            std::min(HomePassHelper::BonusBankUnlockLevel, Round->PassLevel));
    // Pay records the bank as well as answering, so it is asked only when the bank is owed. False
    // means that this window has paid it before; the round is then marked, and GetAllRewards
    // leaves the bank out.
    if (CouldGetBonusBankCoin() && !Ledger.Pay(window, BankReward)) {
        Round->IsClaimBonusBank = true;
    }
}

void PassData::GetAllRewards() const {
    if (Round) {
        // Granting marks nothing in the round, so ClaimAllRewards has to follow before the save.
        // The other way round, a bank already marked claimed would not be granted here.
        const bool bank = CouldGetBonusBankCoin();
        Round->GetAllPassRewards();
        if (bank) {
            Round->GetPassBonusBankRewards();
        }
    }
}

void PassData::ClaimAllRewards() {
    if (Round) {
        Round->ClaimAllRewards();
        Round->ClaimBonusBankReward();
    }
}

bool PassData::CliamSpecialPaidReward() {
    return ClaimPaidReward(0);
}

bool PassData::CouldGetBonusBankCoin() const {
    // A bank once paid is not paid again.
    return Round && Round->IsUnlockBonusBank() && Round->IsBuyPass && Round->GetFinalBonusBankCoinNum() > 0 &&
           !Round->IsClaimBonusBank;
}

bool PassData::IsPassLevelUpInButton() const {
    if (!Round) {
        return false;
    }
    Log::Info("this.PassRound.PassLevel :{}", Round->PassLevel);
    Log::Info("this.PassRound.ButtonDisplayPassLevel :{}", Round->ButtonDisplayPassLevel);
    // Compares with the button's level, not the one the pass view displays; the two are synced
    // separately.
    return Round->ButtonDisplayPassLevel < Round->PassLevel;
}

bool PassData::HaveMedalNumUp() const {
    return Round && Round->DisplayPassMedalNum < Round->PassMedalNum;
}

void PassData::BuyPass() {
    if (Round) {
        Round->BuyPass();
    }
}

bool PassData::ClaimFreeReward(int level) {
    // Only Paid lets the caller grant the reward; every other answer of the ledger becomes false.
    return PassTrackLedger::ClaimFree(Ledger, GetWindow(), Round, level) == PassTrackLedger::Claim::Paid;
}

bool PassData::ClaimPaidReward(int level) {
    return PassTrackLedger::ClaimPaid(Ledger, GetWindow(), Round, level) == PassTrackLedger::Claim::Paid;
}

void PassData::AddPassMedalNum(int num) {
    if (Round) {
        Round->AddPassMedalNum(num);
    }
}

std::vector<int> PassData::GetAllRemainRewards() const {
    return Round ? Round->GetAllRemainRewards() : std::vector<int>{};
}

std::vector<int> PassData::GetAllRemainFreeRewards() const {
    // A missing list and an empty one look the same to the caller: nothing is left.
    return Round ? Round->GetAllRemainFreeRewards().value_or(std::vector<int>{}) : std::vector<int>{};
}

std::vector<int> PassData::GetAllRemainPaidRewardsInEndTime() const {
    return Round ? Round->GetAllRemainPaidRewardsInEndTime().value_or(std::vector<int>{}) : std::vector<int>{};
}

std::vector<int> PassData::GetDisplayAllRewardsInEndTime() const {
    return Round ? Round->GetDisplayAllRewardsInEndTime() : std::vector<int>{};
}

void PassData::SynPassData() {
    if (Round) {
        Round->SynPassData();
    }
}

void PassData::SynButtonDisplayPassData() {
    if (Round) {
        Round->SynButtonDisplayPassData();
    }
}

void PassData::EncodeWithCoder(ZDEncoder& coder) const {
    // Values equal to the members' defaults are left out of the record. The keys are the saved
    // format and have to match those in InitWithCoder.
    coder.EncodeUnless("1", IsOpen, false);
    if (Round) {
        coder.Encode("2", *Round);
    }
    if (!FinishPassList.empty()) {
        coder.Encode("3", FinishPassList);
    }
    coder.EncodeUnless("4", UIType, PassUIType::Normal);
    coder.EncodeUnless("5", IsGetPassMaxLives, false);
    coder.EncodeUnless("6", IsFinishGuide, false);
    if (!FinishPassEndTimeList.empty()) {
        coder.Encode("7", FinishPassEndTimeList);
    }
    if (!Ledger.IsEmpty()) {
        coder.Encode("8", Ledger);
    }
}

void PassData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", IsOpen);
    decoder.Decode("2", Round);
    decoder.Decode("3", FinishPassList);
    decoder.Decode("4", UIType);
    decoder.Decode("5", IsGetPassMaxLives);
    decoder.Decode("6", IsFinishGuide);
    decoder.Decode("7", FinishPassEndTimeList);
    decoder.Decode("8", Ledger);
    // Comes after all the keys, because the seed is built from the decoded lists and round. A
    // ledger with entries is kept as it is.
    if (Ledger.IsEmpty()) {
        SeedLedger();
    }
}

void PassData::SeedLedger() {
    // Before the loop a season is a calendar month, begun on its first.
    const PassTrackLedger::Calendar calendar{1, PassHelper::PassLoopStartTime, PassHelper::PassDuration,
                                             SeasonWindowOf};
    PassTrackLedger::SeedFinished(Ledger, calendar, FinishPassList, FinishPassEndTimeList);
    if (!Round) {
        return;
    }
    // The lists name finished seasons only, so the round's own season is seeded separately, with
    // the claims it shows.
    PassTrackLedger::SeedRound(Ledger, GetWindow(), *Round);
    // The bank's claim is a flag of the round and not a level, so it is entered under its own
    // number. The answer of Pay does not matter here, as nothing is granted.
    if (Round->IsClaimBonusBank) {
        Ledger.Pay(GetWindow(), BankReward);
    }
}

}  // namespace Game
