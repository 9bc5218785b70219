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
    IAPTransaction() = default;
    IAPTransaction(std::string transactionId, IAPProductID productID, std::string productIdentifier, int quantity)
        : TransactionID(std::move(transactionId)),
          ProductID(productID),
          Quantity(quantity),
          _productIdentifier(std::move(productIdentifier)) {}

    /// The store's order id.
    std::string TransactionID;
    IAPProductID ProductID{};
    int Quantity = 1;

    // These are not saved.
    /// For all the units together.
    int Coins = 0;
    TAEventPay EventPay;
    /// Set once its goods are on their way to the screen: a view opened twice hears its purchase twice.
    bool IsPresented = false;

    /// The SKU; a record read back from the ledger takes it from the product table the first time it is asked.
    const std::string& ProductIdentifier() const;
    /// The granted product; a record read back from the ledger looks it up by its id the first time it is asked.
    const std::shared_ptr<IAPProduct>& Product() const;
    void SetProduct(std::shared_ptr<IAPProduct> product) { _product = std::move(product); }

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    mutable std::string _productIdentifier;
    mutable std::shared_ptr<IAPProduct> _product;
};

using IAPTransactionPtr = std::shared_ptr<IAPTransaction>;

}  // namespace Game
