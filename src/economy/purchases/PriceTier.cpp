/*
 * Turns the highest single payment into a tier by walking the ids in the order given.
 */
#include "economy/purchases/PriceTier.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/purchases/PayData.h"
#include "economy/purchases/ShopConfig.h"
#include "framework/util/ZDMath.h"

namespace Game {

int TierByPurchaseHistory(std::span<const IAPProductID> ids, int fallback) {
    const float paid = DataManager::CurrentUser().GetPayData().GetMaxPaid();
    for (size_t at = 0; at < ids.size(); ++at) {
        const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(ids[at]);
        // An id without a row counts as costing 0 and is passed over.
        const float price = row ? row->PriceUSD : 0;
        // With 4.99 paid and prices of 1.99, 4.99 and 9.99 the tier is 3: an equal price does not
        // count as higher.
        if (!ZDNumber::IsFloatEqual(price, paid) && price > paid) {
            return static_cast<int>(at) + 1;
        }
    }
    return fallback;
}

}  // namespace Game
