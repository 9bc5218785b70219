/*
 * Manages the merge board's energy, which regrows up to MaxEnergy once server time is known.
 * Spending first credits what has regrown, then tries to pay. Use wraps that payment with
 * everything that follows from it: the display, the daily count, both saves, the mission and the
 * event. InitUse pays without any of these.
 */
#include "economy/wallet/MergeEnergyData.h"
#include "app/data/MissionProgress.h"

#include <algorithm>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/time/UtcTimeUtil.h"
#include "economy/wallet/DisPlayMergeEnergyData.h"
#include "economy/wallet/WalletHooks.h"
#include "framework/coding/Coding.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDateOnline.h"

namespace Game {

namespace {

// Modes 0, 1 and 2 cost 1, 2 and 4 points. Any other value costs 1; a negative one becomes a huge
// size_t in the cast and so fails the same range check.
int CostOf(EnergyAssistType assist) {
    constexpr int kCosts[] = {1, 2, 4};
    const auto mode = static_cast<size_t>(assist);
    return kCosts[mode < std::size(kCosts) ? mode : 0];
}

}  // namespace

bool MergeEnergyData::IsEmptyReal() {
    UpdateEnergyReal();
    return RealMergeEnergy() < 1;
}

int64_t MergeEnergyData::GetDisplayNextEnergyTime() const {
    return _energy.SecondsToNext(UtcTimeUtil::Now(), DataConstant::MergeEnergyRefillTime);
}

void MergeEnergyData::UpdateEnergyReal() {
    // The server time check comes first, so the device's clock cannot make energy grow before that
    // time arrives. A save follows only when something was credited.
    if (ZDDateOnline::IsUpdated() &&
        _energy.Regenerate(UtcTimeUtil::Now(), DataConstant::MergeEnergyRefillTime, MaxEnergy)) {
        DataManager::SaveUserData();
    }
}

bool MergeEnergyData::Spend(int cost) {
    UpdateEnergyReal();
    return _energy.Spend(cost, UtcTimeUtil::Now(), MaxEnergy);
}

bool MergeEnergyData::Use(EnergyAssistType assist) {
    DataManager& data = DataManager::Instance();
    const int cost = CostOf(assist);
    const bool paid = Spend(cost);
    // Done for a failed payment too, since the attempt may have credited regrown energy.
    data.GetDisPlayMergeEnergyData().UpdateDisplayEnergy();
    if (paid) {
        data.GetGameStats().AddDailyMergeEnergyCost(cost);
        data.GameStatsSave();
        // The payment is saved before the hook, the mission and the listeners are told of it.
        DataManager::SaveUserData();
        WalletHooks::Instance().EnergySpent.Run(cost);
        WeeklyMission::MissionProgress::Report(WeeklyMission::WeeklyMissionTaskType::ConsumeEnergy, cost);
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_EnergyConsumed);
    }
    return paid;
}

void MergeEnergyData::Add(int count) {
    // Held at zero from below but not capped from above: 90 plus 50 gives 140, although MaxEnergy
    // is 100.
    _energy.Count = std::max(0, SaturatingAdd(_energy.Count, count));
    UpdateEnergyReal();
}

void MergeEnergyData::NotifyUpdatedEnergy() {
    ZDEventCenter::Instance().PostEvent(DataConstant::CustomEvent_UpdateMergeEnergy);
}

void MergeEnergyData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", _energy.Count);
    coder.EncodeIfPositive("2", _energy.CoolBegin);
}

void MergeEnergyData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", _energy.Count);
    decoder.Decode("2", _energy.CoolBegin);
}

}  // namespace Game
