#pragma once

#include "economy/purchases/IAPProduct.h"

namespace Game {

/// A product that unlocks something in a timed feature: a pass, a board's mini pack, or what the pool party has left.
/// Its row's coins are paid only in place of that, when the order arrives and the feature is not there to take it.
class FeatureIAPProduct : public IAPProduct {
public:
    using IAPProduct::IAPProduct;

    static bool IsFeatureProduct(IAPProductID id);

    int CoinsCount() const override { return 0; }
    void OnCliamReward() final;

protected:
    /// A feature overrides this, and answers whether it took the purchase.
    virtual bool Unlock() { return false; }
    /// The product's kind, as the error line of an order that finds no feature names it.
    virtual std::string Name() const { return std::to_string(ToInt(ID)); }
    /// Whether an order that finds no feature to take it is logged as an error. A mini pack's order can come after
    /// its pack has gone: it waits for the next view that sells, and the pack's time runs on meanwhile.
    virtual bool IsLateOrderAFault() const { return true; }
};

}  // namespace Game
