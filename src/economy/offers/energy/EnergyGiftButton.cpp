#include "economy/offers/energy/EnergyGiftButton.h"

#include "app/data/DataConstant.h"
#include "economy/offers/energy/EnergyGiftData.h"
#include "economy/purchases/IAPManager.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

bool EnergyGiftButton::IsShown() {
    return !IAPManager::IsLimitedPurchase() && EnergyGiftData::Current().IsInEnergyGift();
}

// The record keeps its times: an ended hour only has to be told, and the countdown saves.
OfferEnd EnergyGiftButton::End() const {
    return {.EndTime = [] { return EnergyGiftData::Current().EndDate; },
            .Finish = [] { ZDEventCenter::Instance().PostEvent(DataConstant::EnergyGiftFinish); },
            .Length = [] { return EnergyGiftData::kOfferSeconds; }};
}

}  // namespace Game
