#pragma once

#include <array>

#include "economy/purchases/IAPProduct.h"
#include "economy/purchases/IAPTransaction.h"
#include "framework/runtime/ZDEvent.h"
#include "framework/store/ZDIAPManager.h"

namespace Game {

/// The name of a store error as the logs give it; "Unknow" for a code the store does not define.
inline std::string ErrorCodeName(ZDIAPErrorCode errorCode) {
    return errorCode != ZDIAPErrorCode::Unknow && IsDefined(errorCode) ? EnumName(errorCode) : "Unknow";
}

/// The store's answers that a listener may hear without their values.
enum class IAPListenerType {
    OnRequestPricesCompleted = 0,
    OnRequestPricesFailed = 1,
    OnPurchaseCompleted = 2,
    OnPurchaseFailed = 3,
    OnPurchasePending = 4,
    OnRestorePurchaseCompleted = 5,
    OnRestorePurchaseFailed = 6,
};

/// What the views hear of the store. A product is null when it is not known. The listeners of an answer with values
/// hear it first, then the plain listeners of its type.
struct IAPCallback {
    ZDEvent<> OnRequestPricesCompleted;
    ZDEvent<> OnRequestPricesFailed;
    ZDEvent<IAPTransactionPtr> OnPurchaseCompleted;
    ZDEvent<IAPProductPtr, ZDIAPErrorCode> OnPurchaseFailed;
    ZDEvent<IAPProductPtr> OnPurchasePending;

    void AddListener(IAPListenerType type, Action<> listener) {
        if (listener) {
            Plain(type).AddListener(std::move(listener));
        }
    }
    void RemoveListener(IAPListenerType type, const Action<>& listener) {
        if (listener) {
            Plain(type).RemoveListener(listener);
        }
    }
    void CallEvent(IAPListenerType type) { Plain(type).Run(); }

    void CallEventOnPurchaseCompleted(const IAPTransactionPtr& transaction) {
        OnPurchaseCompleted.Run(transaction);
        CallEvent(IAPListenerType::OnPurchaseCompleted);
    }
    void CallEventOnPurchaseFailed(const IAPProductPtr& product, ZDIAPErrorCode errorCode) {
        OnPurchaseFailed.Run(product, errorCode);
        CallEvent(IAPListenerType::OnPurchaseFailed);
    }
    void CallEventOnPurchasePending(const IAPProductPtr& product) {
        OnPurchasePending.Run(product);
        CallEvent(IAPListenerType::OnPurchasePending);
    }

private:
    ZDEvent<>& Plain(IAPListenerType type) {
        switch (type) {
            case IAPListenerType::OnRequestPricesCompleted: return OnRequestPricesCompleted;
            case IAPListenerType::OnRequestPricesFailed: return OnRequestPricesFailed;
            default: return _plain[static_cast<int>(type) - static_cast<int>(IAPListenerType::OnPurchaseCompleted)];
        }
    }

    // Purchase completed, failed and pending; the restores, which no store of ours answers.
    std::array<ZDEvent<>, 5> _plain;
};

/// Grants paid orders. The goods and the ledger go to the disk in one commit, and only then does anybody hear of it: a
/// kill at any moment leaves the order either granted once or to be delivered again.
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
