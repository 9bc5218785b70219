/*
 * Recognises the products that belong to timed features, and settles their purchase by unlocking
 * the feature or, failing that, by paying the row's coins.
 */
#include "economy/purchases/FeatureIAPProduct.h"

#include "app/data/DataManager.h"
#include "economy/wallet/BagData.h"

namespace Game {

bool FeatureIAPProduct::IsFeatureProduct(IAPProductID id) {
    constexpr ProductRange kFamilies[] = {{IAPProductID::HomePass},
                                          {IAPProductID::MergePass_Vip, 3},
                                          {IAPProductID::MergeMiniPack_1, 8},
                                          {IAPProductID::PoolPartyVideoReward}};
    return std::ranges::any_of(kFamilies, [id](ProductRange family) { return family.Contains(id); });
}

void FeatureIAPProduct::OnCliamReward() {
    if (!Unlock()) {
        if (IsLateOrderAFault()) {
            Log::Error("NoPass {} OnCliamReward coin: {}", Name(), IAPProduct::CoinsCount());
        } else {
            Log::Info("{} came with nothing left to unlock; its coins are paid: {}", ToInt(ID),
                      IAPProduct::CoinsCount());
        }
        // The base class is named on purpose: `CoinsCount` is overridden here to give 0, which
        // keeps the ordinary grant from paying these coins as well.
        DataManager::GetBagData().Add(PropID::Gold, IAPProduct::CoinsCount());
    }
}

}  // namespace Game
