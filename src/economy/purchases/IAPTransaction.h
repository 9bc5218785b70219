#pragma once

#include <memory>
#include <string>

#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"
#include "services/analytics/TAEvents.h"

namespace Game {

class IAPProduct;

/// One granted product of a store order.
class IAPTransaction final : public IZDCoding {
public:
    /// The store's order id.
    std::string TransactionID;
    IAPProductID ProductID{};
    int Quantity = 1;

    // These are not saved.
    std::shared_ptr<IAPProduct> Product;
    /// For all the units together.
    int Coins = 0;
    TAEventPay EventPay;
    /// Set once its goods are on their way to the screen: a view opened twice hears its purchase twice.
    bool IsPresented = false;

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

using IAPTransactionPtr = std::shared_ptr<IAPTransaction>;

}  // namespace Game
