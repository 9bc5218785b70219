/*
 * Keeps the granted orders by transaction id, and two lists of pressed packs, one for holiday and
 * one for weekend products. A press is appended by `RememberPress` and taken off by `SettlePress`
 * when an order arrives, which tells the purchase observer which of the packs sharing a SKU to
 * grant. Each change to the saved data goes through `DataChanged`.
 */
#include "economy/purchases/AppPurchase.h"

#include <algorithm>

#include "economy/purchases/ShopConfig.h"
#include "framework/coding/Coding.h"

namespace Game {

void AppPurchase::AddPurchased(const IAPTransaction& transaction) {
    // An order without an id is not recorded, so `IsAlreadyRewarded` will not know it.
    if (!transaction.TransactionID.empty()) {
        _purchased[transaction.TransactionID] = transaction;
        DataChanged();
    }
}

void AppPurchase::AddPendingTransaction(std::shared_ptr<IAPTransaction> transaction) {
    if (transaction) {
        PendingTransactions.push_back(std::move(transaction));
    }
}

void AppPurchase::RememberPress(IAPProductID id) {
    if (ShopConfig::Get().IsHolidayProduct(id)) {
        SaveHolidayID(id);
    } else if (ShopConfig::Get().IsWeekendProduct(id)) {
        SaveWeekendID(id);
    }
}

void AppPurchase::SaveHolidayID(IAPProductID id) {
    Remember(_holidayIDs, id);
    Log::Info("SaveHolidayID: OK!!! {}", ToInt(id));
}

void AppPurchase::SaveWeekendID(IAPProductID id) {
    Remember(_weekendIDs, id);
    Log::Info("SaveWeekendID: OK!!! {}", ToInt(id));
}

bool AppPurchase::RemveHolidayID(IAPProductID id) {
    if (!Forget(_holidayIDs, id)) {
        return false;
    }
    Log::Info("RemveHolidayID: OK!!! {}", ToInt(id));
    return true;
}

bool AppPurchase::RemveWeekendID(IAPProductID id) {
    if (!Forget(_weekendIDs, id)) {
        return false;
    }
    Log::Info("RemveWeekendID: OK!!! {}", ToInt(id));
    return true;
}

IAPProductID AppPurchase::OldestOf(const std::vector<IAPProductID>& pressed, std::string_view sku) {
    // Presses are appended, so the first match is the oldest. An id that has no row in the shop's
    // table is passed over.
    const auto oldest = std::ranges::find_if(pressed, [sku](IAPProductID id) {
        const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(id);
        return row && row->ProductID == sku;
    });
    return oldest == pressed.end() ? IAPProductID::None : *oldest;
}

IAPProductID AppPurchase::SettlePress(IAPProductID bound) {
    const ShopConfig& table = ShopConfig::Get();
    const ShopCfgItem* row = table.GetItemConfig(bound);
    // The bound pack when it was pressed itself, else the first pressed pack of its SKU, else the bound one.
    const auto settle = [&](bool (AppPurchase::*forget)(IAPProductID), IAPProductID oldest) {
        // `forget` has to run first, as it takes the bound pack's own press off the list. With B
        // and A pressed in that order and A bound, A is settled and B stays; with only B pressed,
        // B is settled.
        if ((this->*forget)(bound) || oldest == IAPProductID::None) {
            return bound;
        }
        (this->*forget)(oldest);
        return oldest;
    };
    if (!row) {
        return bound;
    }
    // The same order of tests as in `RememberPress`, so that a product is looked for on the list
    // it was put on.
    if (table.IsHolidayProduct(bound)) {
        return settle(&AppPurchase::RemveHolidayID, GetOldHolidayID(row->ProductID));
    }
    if (table.IsWeekendProduct(bound)) {
        return settle(&AppPurchase::RemveWeekendID, GetOldWeekendID(row->ProductID));
    }
    return bound;
}

void AppPurchase::Remember(std::vector<IAPProductID>& pressed, IAPProductID id) {
    pressed.push_back(id);
    DataChanged();
}

bool AppPurchase::Forget(std::vector<IAPProductID>& pressed, IAPProductID id) {
    const auto first = std::ranges::find(pressed, id);
    if (first == pressed.end()) {
        return false;
    }
    // Only one press goes for each order. A pack pressed twice is listed twice, and its second
    // entry waits for another order.
    pressed.erase(first);
    DataChanged();
    return true;
}

void AppPurchase::EncodeWithCoder(ZDEncoder& coder) const {
    if (!_purchased.empty()) {
        // The values are enough, since each transaction carries the id that is its key;
        // `InitWithCoder` rebuilds the map from them.
        coder.Encode("1", _purchased.Values());
    }
    coder.EncodeUnless("2", _holidayIDs, {});
    coder.EncodeUnless("3", _weekendIDs, {});
    CoderCompleted();
}

void AppPurchase::InitWithCoder(const ZDDecoder& decoder) {
    // Older saves hold the orders as a map.
    decoder.Decode("a", _purchased);
    // These join the orders of an older save in one map, and the next save writes them all under
    // "1".
    for (const IAPTransaction& transaction : decoder.Get<std::vector<IAPTransaction>>("1")) {
        AddPurchased(transaction);
    }
    decoder.Decode("2", _holidayIDs);
    decoder.Decode("3", _weekendIDs);
}

}  // namespace Game
