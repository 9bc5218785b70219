/*
 * Connects a popup to the store while it is open, and passes a completed purchase to the opener.
 * Once shown, the view attaches its callbacks and looks for a purchase left pending; Buy starts a
 * payment whose outcome returns through those callbacks. Taking the transaction off the shared
 * pending list is what claims it, so of several open views only one presents it.
 */
#include "economy/shop/SellingView.h"

#include "app/data/DataManager.h"
#include "app/views/AlertManager.h"
#include "economy/purchases/AppPurchase.h"
#include "economy/purchases/IAPManager.h"

namespace Game {

// The flag makes repeated calls harmless and keeps Register matched with the Unregister in
// CleanIAP.
void SellingView::InitIAP() {
    if (std::exchange(_isIAPInited, true)) {
        return;
    }
    IAPManager& store = IAPManager::Instance();
    store.Callback().OnRequestPricesCompleted.AddListener(Bind(this, &SellingView::RequestPricesCompleted));
    store.Callback().OnPurchaseCompleted.AddListener(Bind(this, &SellingView::PurchaseCompleted));
    store.Callback().OnPurchaseFailed.AddListener(Bind(this, &SellingView::PurchaseFailed));
    store.Register();
    if (!store.IsPricesUpdated()) {
        store.RequestAllPrices();
    }
}

void SellingView::CleanIAP() {
    if (!std::exchange(_isIAPInited, false)) {
        return;
    }
    IAPManager& store = IAPManager::Instance();
    store.Callback().OnRequestPricesCompleted.RemoveOwnedBy(*this);
    store.Callback().OnPurchaseCompleted.RemoveOwnedBy(*this);
    store.Callback().OnPurchaseFailed.RemoveOwnedBy(*this);
    store.Unregister();
}

void SellingView::Buy(IAPProductID id) {
    if (!_isIAPInited) {
        return;
    }
    IAPManager& store = IAPManager::Instance();
    if (const IAPProductPtr product = store.GetProduct(id)) {
        // The press is recorded and saved before the payment starts, so the record is there even
        // if the app does not survive the payment.
        DataManager::SharedAppPurchase().RememberPress(id);
        DataManager::SaveAppData();
        store.Purchase(product, _origin.EventPay(*product));
    } else {
        Log::Error("NoFind product OnBuyClick {}", ToInt(id));
    }
}

void SellingView::CheckPendingTransactions() {
    if (!_isIAPInited) {
        return;
    }
    Log::Info("LiveView.CheckPendingTransactions");
    const auto& pending = DataManager::SharedAppPurchase().PendingTransactions;
    // Picks the first entry that this view takes, skipping null ones. One call presents at most
    // one purchase.
    const auto own = std::ranges::find_if(pending, [this](const IAPTransactionPtr& t) { return t && Takes(*t); });
    if (own != pending.end()) {
        Log::Info("LiveView Dealwith PendingTransactions: {0}", ToInt((*own)->ProductID));
        // A copy: presenting the purchase takes it off the list.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const IAPTransactionPtr transaction = *own;
        PurchaseCompleted(transaction);
    }
}

void SellingView::PurchaseCompleted(const IAPTransactionPtr& transaction) {
    // One that is not taken here stays pending, for the next view that sells.
    if (IsAnimating() || !transaction || !Takes(*transaction)) {
        return;
    }
    // Nothing erased means that the purchase was no longer pending, so it must not be presented a
    // second time.
    if (!std::erase(DataManager::SharedAppPurchase().PendingTransactions, transaction)) {
        PurchasedElsewhere();
        return;
    }
    Present(transaction);
}

void SellingView::Present(const IAPTransactionPtr& transaction) {
    // The order matters: clearing first keeps the opener's dismissal callback from running besides
    // the purchase's, and the event runs before Leave because the end of the dismissal empties it.
    ClearOnAlertDidDismiss();
    OnPurchaseCompleted.Run(transaction);
    Leave();
}

void SellingView::PurchaseFailed(const IAPProductPtr& product, ZDIAPErrorCode errorCode) {
    // ProductRewarded keeps the holiday and weekend records; other failures remove the id from
    // both. Only a cancelled payment opens a popup.
    if (product && errorCode != ZDIAPErrorCode::ProductRewarded) {
        AppPurchase& ledger = DataManager::SharedAppPurchase();
        ledger.RemveHolidayID(product->ID);
        ledger.RemveWeekendID(product->ID);
    }
    if (errorCode == ZDIAPErrorCode::UserCancelled) {
        AlertManager::Instance().PopView(AlertType::BuyFailView);
    }
}

void SellingView::PlayDismissAnimaton() {
    // Detaches as the closing starts, so a purchase that completes during the animation stays
    // pending for another view.
    if (!IsAnimating()) {
        CleanIAP();
    }
    WatchAdsBaseView::PlayDismissAnimaton();
}

void SellingView::OnShowCompleted() {
    WatchAdsBaseView::OnShowCompleted();
    // Attaching has to come first, because CheckPendingTransactions does nothing on a detached
    // view.
    InitIAP();
    CheckPendingTransactions();
}

void SellingView::OnDismissCompleted() {
    RemovePurchaseListener();
    WatchAdsBaseView::OnDismissCompleted();
}

void SellingView::OnDestroy() {
    // Covers a view destroyed without a dismissal; after a normal one the flag makes this a no-op.
    CleanIAP();
    WatchAdsBaseView::OnDestroy();
}

}  // namespace Game
