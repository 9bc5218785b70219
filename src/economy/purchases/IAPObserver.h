#pragma once

#include "economy/purchases/IAPProduct.h"
#include "economy/purchases/IAPTransaction.h"
#include "framework/runtime/ZDEvent.h"
#include "framework/store/ZDIAPManager.h"

namespace Game {

/// What the views hear of the store. A product is null when it is not known.
struct IAPCallback {
    ZDEvent<> OnRequestPricesCompleted;
    ZDEvent<> OnRequestPricesFailed;
    ZDEvent<IAPTransactionPtr> OnPurchaseCompleted;
    ZDEvent<IAPProductPtr, ZDIAPErrorCode> OnPurchaseFailed;
    ZDEvent<IAPProductPtr> OnPurchasePending;
};

/// Grants paid orders. The goods are saved first, then the ledger, and only then does anybody hear of it: a kill at
/// any moment leaves the order either granted or to be delivered again.
class IAPObserver final : public IZDIAPObserver {
public:
    IAPCallback Callback;
    /// The report of the purchase that was started last.
    TAEventPay EventPay;
    bool IsUpdatingPrices = false;
    bool IsPricesUpdated = false;

    void OnRequestPricesCompleted() override;
    void OnRequestPricesFailed() override;
    bool OnPurchaseCompleted(const ZDIAPTransaction& order) override;
    void OnPurchaseFailed(const std::string& sku, ZDIAPErrorCode errorCode) override;
    void OnPurchasePending(const std::string& sku) override;

private:
    IAPTransactionPtr GrantTransaction(const ZDIAPTransaction& order, const IAPProductPtr& bought) const;
};

}  // namespace Game
