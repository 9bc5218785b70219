#pragma once

#include <functional>

#include "economy/purchases/IAPProduct.h"
#include "economy/purchases/IAPTransaction.h"
#include "engine/core/Ordered.h"

namespace Game {

/// What a feature that sells a family of products tells the purchase chain, the shop and the buy flows. Everything but
/// the products may be left empty.
struct Offer {
    ProductRange Products;
    /// The family's own product class.
    std::function<IAPProductPtr(const ShopCfgItem&)> NewProduct;
    /// The ids that are to hold their shared SKUs now: those of the running tier, or none outside the offer's window.
    std::function<std::vector<IAPProductID>()> CurrentTier;
    /// The product that the shop shows a row for; None while it shows none.
    std::function<IAPProductID()> ShopProduct;
    /// The row's template under "ShopItems/", which has a ShopRow.
    std::string ShopRowName;
    /// Runs once a purchase has been presented, and calls `done` when whatever it opened has gone.
    std::function<void(IAPProductID, Action<> done)> FollowUp;
    /// The goods that a purchase's presentation shows, for a family that pays them itself rather than from its shop
    /// row; empty for the row's own.
    std::function<std::vector<int>(const IAPTransaction&)> Goods;
    /// Bought when a level has run out of moves, it comes with a free continue.
    bool GrantsContinue = false;
};

/// The offers, in the order of their claim to be featured in the shop.
struct OfferRegistry : Ordered<Offer> {
    static OfferRegistry& Instance() { return Global<OfferRegistry>(); }

    const Offer* Of(IAPProductID id) const {
        for (const Offer& offer : *this) {
            if (offer.Products.Contains(id)) {
                return &offer;
            }
        }
        return nullptr;
    }

    /// The offer that shows `id` in the shop now, where two offers of different years share their products; else the
    /// first that has it.
    const Offer* Showing(IAPProductID id) const {
        for (const Offer& offer : *this) {
            if (offer.Products.Contains(id) && offer.ShopProduct && offer.ShopProduct() == id) {
                return &offer;
            }
        }
        return Of(id);
    }
};

}  // namespace Game
