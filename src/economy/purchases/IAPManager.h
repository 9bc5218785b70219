#pragma once

#include "economy/purchases/IAPObserver.h"
#include "framework/runtime/Singleton.h"

namespace Game {

/// The game's store front: every product by its SKU, their prices, and the start of a purchase. Orders are granted
/// only while a view that sells is registered.
class IAPManager final : public Singleton<IAPManager>, public IZDIAPFactory {
public:
    IAPManager();

    /// Whether paid offers are to be withheld from this player.
    static bool IsLimitedPurchase();

    void Init();
    /// Calls are counted, so that one view closing over another leaves that one served.
    void Register();
    void Unregister();
    void SetSystemAlert(ZDIAPSystemAlert alert) { _store.SetSystemAlert(alert); }
    void SetSystemWaiting(bool systemWaiting) { _store.SetDisplaySystemWaiting(systemWaiting); }
    IAPCallback& Callback() { return _observer.Callback; }

    bool IsPricesUpdated() const { return _observer.IsPricesUpdated; }
    bool IsUpdatingPrices() const { return _observer.IsUpdatingPrices; }
    void RequestAllPrices();
    void Purchase(const IAPProductPtr& product, const TAEventPay& eventPay);

    /// Null for an id that does not hold its SKU at present.
    IAPProductPtr GetProduct(IAPProductID id) const;
    IAPProductPtr GetProductLocal(const std::string& productIdentifier) const;
    /// Binds each id to its SKU, which keeps its price.
    void UpdateProducts(const std::vector<IAPProductID>& ids);
    /// Binds the shared SKUs to the running tiers of the offers.
    void UpdateOfferConfig();

    bool IsTransactionGranted(const ZDIAPTransaction& transaction) const override;
    std::vector<const ZDIAPProduct*> GetAllProducts() const override;
    ZDIAPProduct* FindProduct(const std::string& productIdentifier) const override {
        return GetProductLocal(productIdentifier).get();
    }

private:
    OrderedMap<std::string, IAPProductPtr> _allProducts;
    IAPObserver _observer;
    ZDIAPManager _store{*this, _observer};
    bool _isInitialized = false;
    int _registrations = 0;
};

}  // namespace Game
