#pragma once

#include "economy/purchases/IAPTransaction.h"
#include "economy/purchases/PayOrigin.h"
#include "services/ads/views/WatchAdsBaseView.h"

namespace Game {

/// A popup that sells for money. It is attached to the store while it is open; a purchase, which has been granted
/// already, goes to the opener and closes the view.
class SellingView : public WatchAdsBaseView {
public:
    /// Emptied when the view has gone.
    Event<IAPTransactionPtr> OnPurchaseCompleted;

    virtual void Init(const PayOrigin& origin) { _origin = origin; }
    TAPayScene PayScene() const { return _origin.Scene; }

    bool IsIAPInited() const { return _isIAPInited; }
    void InitIAP();
    void CleanIAP();
    void RemovePurchaseListener() { OnPurchaseCompleted.Clear(); }
    /// Does nothing unless the view is attached.
    void Buy(IAPProductID id);
    /// Hands over the oldest purchase that nobody has presented.
    void CheckPendingTransactions();

    void PlayDismissAnimaton() override;

protected:
    virtual void RequestPricesCompleted() {}
    /// Whether a completed purchase is this view's to present; one that is not stays pending for its own view.
    virtual bool Takes(const IAPTransaction& /*transaction*/) const { return true; }
    /// Gets out of the way of a purchase's presentation.
    virtual void Leave() { PlayDismissAnimaton(); }
    /// Presents a purchase that this view takes: by default it hands it to the opener, without calling back on its
    /// dismissal, and leaves. A view that shows its goods itself stays, and its opener hears of its dismissal.
    virtual void Present(const IAPTransactionPtr& transaction);
    /// A completed purchase that another open view has taken to present: by default this one stays.
    virtual void PurchasedElsewhere() {}

    void OnShowCompleted() override;
    void OnDismissCompleted() override;
    void OnDestroy() override;

private:
    void PurchaseCompleted(const IAPTransactionPtr& transaction);
    void PurchaseFailed(const IAPProductPtr& product, ZDIAPErrorCode errorCode);

    PayOrigin _origin;
    bool _isIAPInited = false;
};

}  // namespace Game
