#pragma once

#include <functional>

#include "economy/purchases/IAPProduct.h"
#include "engine/core/Global.h"

namespace Game {

/// A bonus on the coins of the coin and package products that a feature grants for a while (the coin coupon). The
/// purchase chain grants the raised product in place of the bought one, and the shop's rows show the bonus.
struct CoinRaise {
    /// The extra coins, in percent, that a purchase of `id` would get now; 0 for none.
    std::function<int(IAPProductID)> Percent;
    /// The product to grant in place of `product`, carrying the bonus; asked only while `Percent` is above 0. It gives
    /// `product` itself when the feature refuses the bonus at the grant, and the purchase is granted as bought.
    std::function<IAPProductPtr(const IAPProductPtr& product)> Raise;

    /// Whether the coin bar's red point calls the player to the shop for the raise, until the shop has shown it.
    std::function<bool()> IsTipDue;

    static CoinRaise& Instance() { return Global<CoinRaise>(); }

    int PercentOf(IAPProductID id) const { return Percent ? Percent(id) : 0; }
    bool IsTipDueNow() const { return IsTipDue && IsTipDue(); }
};

/// `coins` with `percent` more, as a raise pays them: in single precision, cut toward zero.
inline int RaisedCoins(int coins, int percent) {
    constexpr float kWhole = 100;
    return static_cast<int>((1 + static_cast<float>(percent) / kWhole) * static_cast<float>(coins));
}

}  // namespace Game
