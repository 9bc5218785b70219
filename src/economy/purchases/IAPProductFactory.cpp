/*
 * Picks the class of a product from its table row: the maker of the offer that owns the id comes
 * first, then the feature class, then the plain product.
 */
#include "economy/purchases/IAPProductFactory.h"

#include "economy/purchases/FeatureIAPProduct.h"
#include "economy/purchases/OfferRegistry.h"

namespace Game {

IAPProductPtr IAPProductFactory::NewProduct(const ShopCfgItem& config) {
    // An offer may leave its maker empty, so a row with an owner can still fall through to the
    // choice below.
    if (const Offer* offer = OfferRegistry::Instance().Of(config.ID); offer && offer->NewProduct) {
        return offer->NewProduct(config);
    }
    return FeatureIAPProduct::IsFeatureProduct(config.ID) ? std::make_shared<FeatureIAPProduct>(config)
                                                          : std::make_shared<IAPProduct>(config);
}

}  // namespace Game
