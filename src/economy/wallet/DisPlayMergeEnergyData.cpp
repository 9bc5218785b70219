/*
 * Holds the energy count and refill start that the bars draw, copied from the energy record. A
 * posted energy change copies them at once, while UpdateDisplayEnergy, which spending goes
 * through, does nothing as long as the hold flag is set. Releasing the hold copies nothing by
 * itself.
 */
#include "economy/wallet/DisPlayMergeEnergyData.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "economy/wallet/MergeEnergyData.h"
#include "economy/wallet/PropID.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDateOnline.h"

namespace Game {

DisPlayMergeEnergyData::DisPlayMergeEnergyData() {
    OnUpdateEnergy();
    ZDEventCenter::Instance().AddListener(DataConstant::Event_PropUpdate,
                                          Bind(this, &DisPlayMergeEnergyData::OnUpdatedProps));
}

void DisPlayMergeEnergyData::OnUpdateEnergy() {
    const MergeEnergyData& energy = DataManager::CurrentUser().GetMergeEnergyData();
    DisPlayMergeEnergy = energy.RealMergeEnergy();
    CoolBegin = energy.CoolBegin();
}

void DisPlayMergeEnergyData::UpdateDisplayEnergy() {
    if (!IsStopSplashDisplay) {
        OnUpdateEnergy();
    }
}

bool DisPlayMergeEnergyData::IsDisplayFull() const {
    return DisPlayMergeEnergy >= MergeEnergyData::MaxEnergy;
}

int64_t DisPlayMergeEnergyData::GetDisplayNextEnergyTime() const {
    // A temporary stock made from the shown values, so that the countdown agrees with the number
    // on screen and not with a record that may have moved on.
    const RefillingStock shown{DisPlayMergeEnergy, CoolBegin};
    return ZDDateOnline::IsUpdated() ? shown.SecondsToNext(UtcTimeUtil::Now(), DataConstant::MergeEnergyRefillTime) : 0;
}

void DisPlayMergeEnergyData::OnUpdatedProps(const std::any& prop) {
    if (const auto* id = std::any_cast<PropID>(&prop); id && *id == PropID::MergeEnergy) {
        OnUpdateEnergy();
    }
}

}  // namespace Game
