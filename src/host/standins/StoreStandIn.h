#pragma once

#include <optional>

#include "engine/core/JsonData.h"
#include "engine/ports/Settings.h"
#include "engine/ports/StorePort.h"
#include "host/standins/Backstage.h"

namespace Host {

/// A store with a purchase sheet and an order book on disk. The setting "store.purchase" is what Buy leads to: paid;
/// pending, which is approved at the next start; or the number of an error.
class StoreStandIn final : public Engine::StorePort {
public:
    StoreStandIn(Backstage& backstage, const Engine::Settings& settings) : _backstage(backstage), _settings(settings) {}

    /// Books a paid order, as if it had been bought elsewhere, and delivers it. False, with nothing booked or
    /// delivered, when the order book cannot be written.
    bool Pay(const std::vector<std::string>& skus, int quantity = 1);

    void Init(Listener listener) override;
    void SetShowsFailures(bool shows) override { _showsFailures = shows; }
    void SetDisplaySystemWaiting(bool) override {}
    void RequestPrices(const std::vector<Listing>& products) override;
    void PurchaseProduct(const Listing& product) override;
    void FinishTransaction(const std::string& transactionID, bool consume) override;
    void ShowAlertPurchaseSuccess(const std::string& message) override {
        _backstage.Record("store success " + message);
    }

private:
    void Checkout(const std::string& sku);
    void Fail(const std::string& sku, int errorCode);
    /// The order, once the book on disk holds it; nothing when the book cannot be written.
    std::optional<Order> Book(const std::vector<std::string>& skus, int quantity);
    void Deliver(const Order& order);
    /// Takes in the orders of the book on disk, unless this run has read it already; the ones it did not know yet are
    /// delivered. False while the disk refuses to read it: what it holds is not known.
    bool ReadBook();
    /// Whether the book on disk now holds the unfinished orders. A book that cannot be read is not written over.
    bool SaveBook();

    Backstage& _backstage;
    const Engine::Settings& _settings;
    Listener _listener;
    std::vector<Order> _unfinished;
    int _orderCount = 0;
    /// The book on disk was read in this run, or there was none: writing it loses no order.
    bool _isBookRead = false;
    bool _showsFailures = true;
};

}  // namespace Host
