#include "economy/offers/energy/EnergyGiftButton.h"

#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "economy/offers/energy/EnergyGiftData.h"
#include "economy/purchases/IAPManager.h"
#include "home/hotbuttons/LRNodeAdaptive.h"

namespace Game {

bool EnergyGiftButton::IsShown() {
    return !IAPManager::IsLimitedPurchase() && EnergyGiftData::Current().IsInEnergyGift();
}

int64_t EnergyGiftButton::GetRemainTime() const {
    return EnergyGiftData::Current().EndDate - TimeUtil::Now();
}

void EnergyGiftButton::OnEnable() {
    HotButtonCtrl::OnEnable();
    SecClock::AddListener(Bind(this, &EnergyGiftButton::CheckEnd));
}

void EnergyGiftButton::OnDisable() {
    SecClock::RemoveListener(Bind(this, &EnergyGiftButton::CheckEnd));
    HotButtonCtrl::OnDisable();
}

void EnergyGiftButton::CheckEnd() const {
    if (!IsShown()) {
        Node().GetInParents<RightNodeAdaptive>()->ShowOfferButtons();
    }
}

}  // namespace Game
