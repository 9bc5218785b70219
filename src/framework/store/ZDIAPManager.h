#pragma once

#include <vector>

#include "framework/store/ZDIAPProduct.h"

namespace Zendal3D {

/// Tells the store layer what the game sells, and what it has granted.
class IZDIAPFactory {
public:
    virtual bool IsTransactionGranted(const ZDIAPTransaction& transaction) const = 0;
    /// Every product, one for each SKU.
    virtual std::vector<const ZDIAPProduct*> GetAllProducts() const = 0;
    virtual ZDIAPProduct* FindProduct(const std::string& productIdentifier) const = 0;

protected:
    ~IZDIAPFactory() = default;
};

/// Hears the store. A product is named by its SKU.
class IZDIAPObserver {
public:
    virtual void OnRequestPricesCompleted() = 0;
    virtual void OnRequestPricesFailed() = 0;
    /// Grants the order, and answers whether its goods are safe on the disk.
    virtual bool OnPurchaseCompleted(const ZDIAPTransaction& transaction) = 0;
    virtual void OnPurchaseFailed(const std::string& sku, ZDIAPErrorCode errorCode) = 0;
    virtual void OnPurchasePending(const std::string& sku) = 0;

protected:
    ~IZDIAPObserver() = default;
};

/// The game's way to the store. An order is finished only after it was granted, and one that is paid while no observer
/// is registered is held until one is.
class ZDIAPManager final : public Trackable {
public:
    ZDIAPManager(IZDIAPFactory& factory, IZDIAPObserver& observer) : _factory(factory), _observer(observer) {}

    void Init();
    /// Hands over the held orders before it returns.
    void RegisterObserver();
    /// Prices are heard all the same.
    void UnregisterObserver() { _isRegistered = false; }
    void SetSystemAlert(ZDIAPSystemAlert alert);
    static void SetDisplaySystemWaiting(bool systemWaiting);
    void RequestPrices(const std::vector<const ZDIAPProduct*>& products);
    void Purchase(const ZDIAPProduct* product);
    /// The store restores nothing: a paid order is delivered again at every start until it is finished.
    static void RestorePurchases() {}

private:
    /// Makes a listener that runs `step` once the game has had a moment to come back from the store's screen.
    template <class... Args>
    std::function<void(Args...)> Later(void (ZDIAPManager::*step)(Args...));

    void OnPrices(std::vector<StorePort::Listing> prices);
    void OnPricesFailed() { _observer.OnRequestPricesFailed(); }
    void OnFailed(const std::string& sku, int errorCode);
    void OnPending(const std::string& sku);
    void HandleTransaction(ZDIAPTransaction transaction);
    void Grant(const ZDIAPTransaction& transaction);
    /// Orders paid while no observer is registered, once each by their order id.
    void AddPendingTransaction(ZDIAPTransaction transaction);
    void RemovePendingTransaction(const ZDIAPTransaction& transaction);

    IZDIAPFactory& _factory;
    IZDIAPObserver& _observer;
    bool _isRegistered = false;
    ZDIAPSystemAlert _systemAlert = ZDIAPSystemAlert::All;
    std::vector<ZDIAPTransaction> _pendingTransactions;
};

}  // namespace Zendal3D
