/*
 * Carries prices and orders between the store port and the game's factory and observer. Init gives
 * the port its listeners, and each one comes back through Later to a member function on the main
 * thread. There HandleTransaction sorts an order: granted before, for an unknown product, ready to
 * grant, or held until an observer registers. An order is finished with the store only once the
 * factory or the observer has confirmed the grant, so an interruption before that leaves it open
 * to be delivered again.
 */
#include "framework/store/ZDIAPManager.h"

#include "engine/ports/Ports.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDThread.h"

namespace Zendal3D {

namespace {

StorePort& Store() {
    return Ports::Get<StorePort>();
}

StorePort::Listing ListingOf(const ZDIAPProduct* product) {
    return {product->ProductIdentifier, product->Price()};
}

// Tells the store whether the product is used up by the purchase; a null product counts as not
// consumable. An order without an id is not reported to the store.
void FinishTransaction(const ZDIAPTransaction& transaction, const ZDIAPProduct* product) {
    if (!transaction.TransactionID.empty()) {
        Store().FinishTransaction(transaction.TransactionID, product && product->Type == ZDIAPProductType::Consumable);
    }
}

}  // namespace

// The returned listener copies its arguments into a second closure, because the caller's
// references may be gone when the main thread runs the step 0.05 seconds later. Both closures are
// bound to this manager.
template <class... Args>
std::function<void(Args...)> ZDIAPManager::Later(void (ZDIAPManager::*step)(Args...)) {
    constexpr float kDelay = 0.05f;
    return Action<Args...>(Bind(this, [=, this](const Args&... args) {
        ZDThread::RunOnMainThread(Bind(this, [=, this] { (this->*step)(args...); }), kDelay);
    }));
}

void ZDIAPManager::Init() {
    // The host's own dialogs take their texts from the game's default table. The lookup is made here, on the main
    // thread, so that the host's threads only ever find it.
    ZDLocalizedString::Instance();
    Ports::Phone().SetStringSource(
        [](const std::string& key) { return Android::ZDLocalizedString::Instance().getString(key); });
    Store().Init({Later(&ZDIAPManager::OnPrices), Later(&ZDIAPManager::OnPricesFailed),
                  Later(&ZDIAPManager::HandleTransaction), Later(&ZDIAPManager::OnFailed),
                  Later(&ZDIAPManager::OnPending)});
}

void ZDIAPManager::RegisterObserver() {
    // Set before the loop, or HandleTransaction would put each order straight back on the held
    // list.
    _isRegistered = true;
    // The list is emptied first, since HandleTransaction may itself add to or remove from it while
    // the orders are being walked.
    for (ZDIAPTransaction& held : std::exchange(_pendingTransactions, {})) {
        HandleTransaction(std::move(held));
    }
}

void ZDIAPManager::SetSystemAlert(ZDIAPSystemAlert alert) {
    _systemAlert = alert;
    // The port shows the failure alerts by itself; the success alert is asked for in Grant.
    Store().SetShowsFailures(alert == ZDIAPSystemAlert::All || alert == ZDIAPSystemAlert::Failure);
}

void ZDIAPManager::SetDisplaySystemWaiting(bool systemWaiting) {
    Store().SetDisplaySystemWaiting(systemWaiting);
}

void ZDIAPManager::RequestPrices(const std::vector<const ZDIAPProduct*>& products) {
    std::vector<StorePort::Listing> listings;
    std::ranges::transform(products, std::back_inserter(listings), ListingOf);
    if (listings.empty()) {
        // With nothing to ask for, the failure still arrives after this call has returned, as a
        // real answer would.
        std::invoke(Later(&ZDIAPManager::OnPricesFailed));
    } else {
        Store().RequestPrices(listings);
    }
}

void ZDIAPManager::Purchase(const ZDIAPProduct* product) {
    if (product) {
        Store().PurchaseProduct(ListingOf(product));
    } else {
        // A null product is answered in the same delayed way as a failure from the store.
        std::invoke(Later(&ZDIAPManager::OnFailed), "", ToInt(ZDIAPErrorCode::InvalidProduct));
    }
}

void ZDIAPManager::OnPrices(std::vector<StorePort::Listing> prices) {
    for (StorePort::Listing& listing : prices) {
        // A listing whose SKU the factory does not know is skipped, and a product that is not in
        // the answer keeps its earlier price.
        if (ZDIAPProduct* product = _factory.FindProduct(listing.Sku)) {
            product->LocalizedPrice = std::move(listing.Price);
        }
    }
    _observer.OnRequestPricesCompleted();
}

void ZDIAPManager::OnFailed(const std::string& sku, int errorCode) {
    // Failures and pending notices are dropped while no observer is registered; only paid orders
    // are held.
    if (_isRegistered) {
        _observer.OnPurchaseFailed(sku, static_cast<ZDIAPErrorCode>(errorCode));
    }
}

void ZDIAPManager::OnPending(const std::string& sku) {
    if (_isRegistered) {
        _observer.OnPurchasePending(sku);
    }
}

void ZDIAPManager::HandleTransaction(ZDIAPTransaction transaction) {
    // Needed next to a separate test for an empty list, because all_of is true when there is
    // nothing to check.
    const auto isKnown = [this](const std::string& sku) { return _factory.FindProduct(sku) != nullptr; };
    // Tested first, so that an order which the store delivers again is not granted twice. A
    // non-consumable is still announced as completed, since the player owns it; other types are
    // reported as ProductRewarded. Either way the order is then finished, as the store may still
    // have it open.
    if (_factory.IsTransactionGranted(transaction)) {
        const ZDIAPProduct* product = _factory.FindProduct(transaction.FirstProductID());
        if (_isRegistered && product && product->Type == ZDIAPProductType::NonConsumable) {
            _observer.OnPurchaseCompleted(transaction);
        } else {
            OnFailed(transaction.FirstProductID(), ToInt(ZDIAPErrorCode::ProductRewarded));
        }
        RemovePendingTransaction(transaction);
        FinishTransaction(transaction, product);
    } else if (transaction.ProductIDs.empty() || !std::ranges::all_of(transaction.ProductIDs, isKnown)) {
        // Left unfinished, the order waits for a version that knows the product, or is refunded.
        Log::Error("Order {} is for an unknown product: {}", transaction.TransactionID,
                   Strings::Join(transaction.ProductIDs, ", "));
    } else if (_isRegistered) {
        Grant(transaction);
    } else {
        AddPendingTransaction(std::move(transaction));
    }
}

void ZDIAPManager::AddPendingTransaction(ZDIAPTransaction transaction) {
    if (!std::ranges::count(_pendingTransactions, transaction.TransactionID, &ZDIAPTransaction::TransactionID)) {
        _pendingTransactions.push_back(std::move(transaction));
    }
}

void ZDIAPManager::RemovePendingTransaction(const ZDIAPTransaction& transaction) {
    std::erase_if(_pendingTransactions,
                  [&](const ZDIAPTransaction& held) { return held.TransactionID == transaction.TransactionID; });
}

void ZDIAPManager::Grant(const ZDIAPTransaction& transaction) {
    // A refusal leaves the order unfinished, so that the store delivers it again at a later start.
    if (!_observer.OnPurchaseCompleted(transaction)) {
        return;
    }
    RemovePendingTransaction(transaction);
    // HandleTransaction comes here only after finding all the order's products in the factory,
    // which is why the product is used below without a null test.
    const ZDIAPProduct* product = _factory.FindProduct(transaction.FirstProductID());
    FinishTransaction(transaction, product);
    if (_systemAlert == ZDIAPSystemAlert::All || _systemAlert == ZDIAPSystemAlert::Success) {
        Store().ShowAlertPurchaseSuccess(product->RewardDescription());
    }
}

}  // namespace Zendal3D
