#include "economy/purchases/IAPHelper.h"

#include "economy/purchases/IAPManager.h"
#include "economy/purchases/OfferRegistry.h"

namespace Game {

namespace {

/// Binds the current tier of every offer whose products are (or are not) the weekend deal's, in the offers' order:
/// where two open windows share SKUs, the later offer holds them.
void BindTiers(bool weekend) {
    for (const Offer& offer : OfferRegistry::Instance()) {
        if (offer.CurrentTier && IAPProductFactory::IsWeekendGiftProduct(offer.Products.First) == weekend) {
            IAPManager::Instance().UpdateProducts(offer.CurrentTier());
        }
    }
}

}  // namespace

void IAPHelper::UpdateHolidayConfig() {
    Log::Info("UpdateHolidayConfig!!!!!");
    BindTiers(false);
}

void IAPHelper::UpdateWeekendConfig() {
    Log::Info("UpdateWeekendConfig!!!");
    BindTiers(true);
}

}  // namespace Game
