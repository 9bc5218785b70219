#include "economy/purchases/AppPurchase.h"

#include <algorithm>

#include "economy/purchases/ShopConfig.h"
#include "framework/coding/Coding.h"

namespace Game {

void AppPurchase::AddPurchased(const IAPTransaction& transaction) {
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

IAPProductID AppPurchase::SettlePress(IAPProductID bound) {
    const auto skuOf = [](IAPProductID id) {
        const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(id);
        return row ? row->ProductID : "";
    };
    std::vector<IAPProductID>& pressed = ShopConfig::Get().IsHolidayProduct(bound) ? _holidayIDs : _weekendIDs;
    const auto oldest = std::ranges::find(pressed, skuOf(bound), skuOf);
    const IAPProductID paid = oldest == pressed.end() || std::ranges::count(pressed, bound) ? bound : *oldest;
    Forget(pressed, paid);
    return paid;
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
    pressed.erase(first);
    DataChanged();
    return true;
}

void AppPurchase::EncodeWithCoder(ZDEncoder& coder) const {
    if (!_purchased.empty()) {
        coder.Encode("1", _purchased.Values());
    }
    coder.EncodeUnless("2", _holidayIDs, {});
    coder.EncodeUnless("3", _weekendIDs, {});
    CoderCompleted();
}

void AppPurchase::InitWithCoder(const ZDDecoder& decoder) {
    // Older saves hold the orders as a map.
    decoder.Decode("a", _purchased);
    for (const IAPTransaction& transaction : decoder.Get<std::vector<IAPTransaction>>("1")) {
        AddPurchased(transaction);
    }
    decoder.Decode("2", _holidayIDs);
    decoder.Decode("3", _weekendIDs);
}

}  // namespace Game
