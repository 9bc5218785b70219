#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// The platform's store. It delivers a paid order at every start until the order is finished. Callbacks arrive on the
/// main thread, and never inside the call.
class StorePort {
public:
    struct Listing {
        std::string Sku;
        /// From the game, its own list price; from the store, the price as the player is to see it.
        std::string Price;
    };

    struct Order {
        std::string TransactionID;
        std::vector<std::string> ProductIDs;
        int Quantity = 1;

        bool IsSingleProduct() const { return ProductIDs.size() == 1; }
        std::string FirstProductID() const { return ProductIDs.empty() ? "" : ProductIDs.front(); }
    };

    struct Listener {
        std::function<void(std::vector<Listing>)> OnRequestPricesCompleted;
        std::function<void()> OnRequestPricesFailed;
        std::function<void(Order)> OnPurchaseCompleted;
        std::function<void(std::string sku, int errorCode)> OnPurchaseFailed;
        std::function<void(std::string sku)> OnPurchasePending;
    };

    virtual ~StorePort() = default;
    virtual void Init(Listener listener) = 0;
    virtual void SetShowsFailures(bool shows) = 0;
    virtual void SetDisplaySystemWaiting(bool displays) = 0;
    virtual void RequestPrices(const std::vector<Listing>& products) = 0;
    virtual void PurchaseProduct(const Listing& product) = 0;
    virtual void FinishTransaction(const std::string& transactionID, bool consume) = 0;
    virtual void ShowAlertPurchaseSuccess(const std::string& message) = 0;
};

}  // namespace Engine
