#include "events/luckyspin/LuckySpinData.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/TimeUtil.h"
#include "app/time/WorldClock.h"
#include "app/util/RandomHelper.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "services/remote/FirebaseConstant.h"
#include "services/remote/FirebaseHelper.h"

namespace Game {

namespace {

constexpr int kMaxSpinsFallback = 5;
constexpr int kUnlockFallback = 21;
constexpr int kCoolDownFallback = 300;

int SpinParam(int index, int fallback) {
    return FirebaseHelper::Instance().GetParamByIndex(FirebaseConstant::kConfigKeyVideoAdSpin, index, fallback);
}

int Total(const std::vector<int>& weights) {
    int total = 0;
    for (const int weight : weights) {
        total += std::max(weight, 0);
    }
    return total;
}

}  // namespace

LuckySpinData& LuckySpinData::Current() {
    return DataManager::CurrentUser().Get<LuckySpinData>();
}

int LuckySpinData::GetMaxTurnTableNum() {
    return SpinParam(0, kMaxSpinsFallback);
}

int LuckySpinData::UnlockLevel() {
    return SpinParam(1, kUnlockFallback);
}

bool LuckySpinData::IsLevelMoreThanAdsLevel() {
    return DataManager::CurrentUser().CurrentLevelID() >= UnlockLevel();
}

int LuckySpinData::CoolDownSeconds() {
    return SpinParam(2, kCoolDownFallback);
}

int LuckySpinData::RandomBooster() {
    return Random::Rules().Between(ToInt(PropID::RowCol), ToInt(PropID::Rainbow));
}

void LuckySpinData::AddTurnNum() {
    Log::Info("AddTurnNum!!!!!");
    ++TurnTableNum;
    ++TurnProgress;
    if (IsGiftDue()) {
        IsGetTurnGift = false;
    }
    SetTurnTime();
}

int64_t LuckySpinData::SpinDay() {
    return WorldClock::Today();
}

bool LuckySpinData::Spin() {
    // The spin is the next of the world's day, whatever the count that the device's day left: a day that the world
    // began while the game ran, with the device's clock behind it, or the day that the servers' answer put the game
    // back on, counts from what it has paid, so that the spin is paid as its own number and no later one goes unpaid.
    TakeDayCount();
    AddTurnNum();
    if (Ledger.Pay(SpinDay(), TurnTableNum)) {
        return true;
    }
    Log::Info("LuckySpinData spin {0} of the day {1} was paid", TurnTableNum, SpinDay());
    return false;
}

bool LuckySpinData::EnterCountedSpins() {
    // Only a record of the builds before keeps no ledger; otherwise the ledger says what each day paid, and the count
    // may be of a day that the world has left.
    if (!Ledger.IsEmpty()) {
        return false;
    }
    bool isEntered = false;
    for (int spin = 1; spin <= TurnTableNum; ++spin) {
        isEntered = Ledger.Pay(SpinDay(), spin) || isEntered;
    }
    return isEntered;
}

bool LuckySpinData::TakeDayCount() {
    const int64_t day = SpinDay();
    int paid = 0;
    while (paid < GetMaxTurnTableNum() && Ledger.HasPaid(day, paid + 1)) {
        ++paid;
    }
    if (paid == TurnTableNum) {
        return false;
    }
    Log::Info("LuckySpinData the day {0} has paid {1} spins, not {2}", day, paid, TurnTableNum);
    TurnTableNum = paid;
    return true;
}

void LuckySpinData::SetTurnTime() {
    NextTurnTime = TimeUtil::Now() + CoolDownSeconds();
    if (TurnTableNum >= GetMaxTurnTableNum()) {
        NextTurnTime = TimeUtil::Tomorrow();
    }
}

int64_t LuckySpinData::ShownRest() const {
    return SeasonWindow::Left(NextTurnTime, LongestShownRest, TimeUtil::Now());
}

bool LuckySpinData::EndOverlongRest() {
    const int64_t now = TimeUtil::Now();
    if (NextTurnTime <= now) {
        return false;
    }
    // Written at or before the present, a rest ends no later than its length after it: a later one is one that a
    // clock ahead wrote. The present is the later of the device's and the world's, so that a rest stands while the
    // clock that wrote it is still ahead, and under a clock set back as the world wrote it.
    const int64_t latest = WorldClock::Latest();
    const int64_t longest = HasTurnNum() ? latest + CoolDownSeconds() : WorldClock::NextMidnight();
    int64_t end = std::min(NextTurnTime, longest);
    // Under a clock set back, a rest further off than the device's clock can have written it was written by the
    // world's: what is left of it by the world's clock is what is left on the device's. Ended at once, it would give a
    // spin early; left on the device's clock, it would hold the wheel for as long as the clock was set back. One that
    // the world's clock has passed lasts its own length from the device's present: it may be one that the device's
    // clock wrote while it was set back and has since been set back further, so that the world has passed the rest's
    // time long before the rest is over; and offline the latest time seen may be one that a clock ahead left. Either
    // way it gives no spin early, at the cost of up to one rest's wait.
    const int64_t world = WorldClock::Now();
    const int64_t written = HasTurnNum() ? now + CoolDownSeconds() : TimeUtil::Tomorrow();
    if (now < world && NextTurnTime > written) {
        if (end > world) {
            end = now + (end - world);
        } else {
            end = std::min(end, written);
        }
    }
    if (end == NextTurnTime) {
        return false;
    }
    Log::Info("LuckySpinData rest until {0} ends at {1}", NextTurnTime, end);
    NextTurnTime = end;
    return true;
}

void LuckySpinData::ClaimTurntableGift() {
    TurnProgress = 0;
    RandLastReward = RandomBooster();
    IsGetTurnGift = true;
}

std::vector<int> LuckySpinData::ReturnGiftRewards() {
    if (RandLastReward == 0) {
        RandLastReward = RandomBooster();
        DataManager::SaveUserData();
    }
    std::vector<int> rewards = ConfigManager::GetConfig<GlobalConf>().GetArray(GlobalConfig::TurnTableGiftRewards);
    rewards.resize(rewards.size() / 2 * 2);
    rewards.push_back(RandLastReward);
    rewards.push_back(1);
    return rewards;
}

void LuckySpinData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyTurnTableNum, TurnTableNum);
    coder.Encode(CoderKeyTurnProgress, TurnProgress);
    coder.EncodeIfPositive(CoderKeyNextTurnTime, NextTurnTime);
    coder.Encode(CoderKeyGiftRewards, RandLastReward);
    coder.Encode(CoderKeyLedger, Ledger);
}

void LuckySpinData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyTurnTableNum, TurnTableNum);
    decoder.Decode(CoderKeyTurnProgress, TurnProgress);
    decoder.Decode(CoderKeyNextTurnTime, NextTurnTime);
    decoder.Decode(CoderKeyGiftRewards, RandLastReward);
    decoder.Decode(CoderKeyLedger, Ledger);
    if (RandLastReward == 0) {
        RandLastReward = RandomBooster();
    }
}

// ---- The wheel ----

std::vector<int> TurnTableConfig::GetRandomArray(bool isFilterLife) const {
    std::vector<int> weights;
    for (const TurnTableCfgItem& row : ListItems()) {
        weights.push_back(isFilterLife && row.PropId == ToInt(PropID::Life) ? 0 : row.Rand);
    }
    return weights;
}

TurnTableDraw TurnTableConfig::Draw(bool isFilterLife) const {
    std::vector<int> weights = GetRandomArray(isFilterLife);
    if (Total(weights) == 0) {
        weights = GetRandomArray(false);
    }
    if (weights.empty()) {
        return {};
    }
    const int position = RandomHelper::RandomByArray(weights);
    const TurnTableCfgItem& row = ListItems()[position];
    TurnTableDraw draw{.Slot = position + 1, .Prop = static_cast<PropID>(row.PropId), .Num = row.Num};
    if (row.PropId == ToInt(PropID::TurnTableSuperReward)) {
        const size_t pair = static_cast<size_t>(RandomHelper::RandomByArray(row.Params2)) * 2;
        if (pair + 1 < row.Params1.size()) {
            draw.Prop = static_cast<PropID>(row.Params1[pair]);
            draw.Num = row.Params1[pair + 1];
        }
    }
    return draw;
}

void TurnTableConfig::Init() {
    Log::Info("TurnTableConfig rows: {}", ListItems().size());
    const std::vector<TurnTableCfgItem>& rows = ListItems();
    if (std::ssize(rows) != Slots) {
        Log::ContentError("{}: the wheel has {} slots, not {}", GetFilePath(), rows.size(), Slots);
    }
    for (size_t index = 0; index < rows.size(); ++index) {
        const TurnTableCfgItem& row = rows[index];
        const bool isSuper = row.PropId == ToInt(PropID::TurnTableSuperReward);
        if (row.Id != static_cast<int>(index) + 1) {
            Log::ContentError("{}: row {} has the id {}; slots are numbered 1 up in order", GetFilePath(), index + 1,
                              row.Id);
        }
        if (row.Rand < 0 || (!isSuper && (row.PropId <= 0 || row.Num <= 0))) {
            Log::ContentError("{}: slot {} pays nothing or weighs less than nothing", GetFilePath(), row.Id);
        }
        if (isSuper &&
            (row.Params1.empty() || row.Params1.size() != row.Params2.size() * 2 || Total(row.Params2) == 0)) {
            Log::ContentError("{}: the super slot {} needs one positive weight for each of its pairs", GetFilePath(),
                              row.Id);
        }
    }
    if (Total(GetRandomArray(false)) == 0) {
        Log::ContentError("{}: no slot can be drawn", GetFilePath());
    }
}

}  // namespace Game
