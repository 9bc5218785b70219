/*
 * Holds one product for each SKU and passes prices and purchases between the game and the store.
 * Several packs can share a SKU, so the map says which of them holds it now, and `UpdateProducts`
 * changes that as offers come and go.
 */
#include "economy/purchases/IAPManager.h"

#include "app/data/DataManager.h"
#include "economy/purchases/AppPurchase.h"
#include "economy/purchases/IAPHelper.h"
#include "framework/language/ZDLanguageManager.h"
#include "services/remote/FirebaseConfig.h"

namespace Game {

IAPManager::IAPManager() {
    for (const ShopCfgItem& row : ShopConfig::Get().AllConfs()) {
        // The first row of a SKU holds it until an offer binds another.
        if (!_allProducts.contains(row.ProductID)) {
            _allProducts[row.ProductID] = IAPProductFactory::NewProduct(row);
        }
    }
}

bool IAPManager::IsLimitedPurchase() {
    return ZDLanguageManager::CurrentSystemLanguage() == ZDLanguageType::Russian && FirebaseConfig::IsLimitedPurchase();
}

void IAPManager::Init() {
    if (!std::exchange(_isInitialized, true)) {
        // The shared SKUs are bound before the store starts. This goes back through `Instance()`,
        // so it cannot be part of the constructor.
        UpdateOfferConfig();
        _store.Init();
    }
}

void IAPManager::Register() {
    Init();
    if (++_registrations == 1) {
        _store.RegisterObserver();
    }
}

void IAPManager::Unregister() {
    if (_registrations == 0) {
        // A count below zero would make the next `Register` miss 1 and leave the observer out.
        return;
    }
    if (--_registrations == 0) {
        _store.UnregisterObserver();
    }
}

void IAPManager::RequestAllPrices() {
    Init();
    if (std::exchange(_observer.IsUpdatingPrices, true)) {
        return;
    }
    _store.RequestPrices(GetAllProducts());
}

std::vector<const ZDIAPProduct*> IAPManager::GetAllProducts() const {
    std::vector<const ZDIAPProduct*> products;
    for (const auto& [sku, product] : _allProducts) {
        products.push_back(product.get());
    }
    return products;
}

void IAPManager::Purchase(const IAPProductPtr& product, const TAEventPay& eventPay) {
    Init();
    // Set before the store is asked, because the observer reads it when the order is granted.
    _observer.EventPay = eventPay;
    _store.Purchase(product.get());
}

IAPProductPtr IAPManager::GetProduct(IAPProductID id) const {
    const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(id);
    const IAPProductPtr product = row ? GetProductLocal(row->ProductID) : nullptr;
    // If packs A and B share a SKU that B holds, asking for A gives null.
    return product && product->ID == id ? product : nullptr;
}

IAPProductPtr IAPManager::GetProductLocal(const std::string& productIdentifier) const {
    const IAPProductPtr* product = _allProducts.Find(productIdentifier);
    return product ? *product : nullptr;
}

void IAPManager::UpdateProducts(const std::vector<IAPProductID>& ids) {
    for (const IAPProductID id : ids) {
        const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(id);
        if (row && !GetProduct(id)) {
            IAPProductPtr& bound = _allProducts[row->ProductID];
            // The price belongs to the SKU, so it is carried over to the new product without
            // another request.
            const std::string price = bound ? bound->LocalizedPrice : "";
            bound = IAPProductFactory::NewProduct(*row);
            bound->LocalizedPrice = price;
        }
    }
}

void IAPManager::UpdateOfferConfig() {
    IAPHelper::UpdateHolidayConfig();
    IAPHelper::UpdateWeekendConfig();
}

bool IAPManager::IsTransactionGranted(const ZDIAPTransaction& transaction) const {
    return DataManager::SharedAppPurchase().IsAlreadyRewarded(transaction.TransactionID);
}

}  // namespace Game
