#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "economy/purchases/IAPTransaction.h"
#include "engine/core/OrderedMap.h"

namespace Game {

/// The ledger of granted orders, so that none is granted twice, and of the packs pressed but not yet paid for.
class AppPurchase final : public ZDCoding {
public:
    /// Granted purchases that no view has shown yet. Not saved.
    std::vector<std::shared_ptr<IAPTransaction>> PendingTransactions;

    bool IsAlreadyRewarded(const std::string& transactionId) const { return _purchased.contains(transactionId); }
    void AddPurchased(const IAPTransaction& transaction);
    void AddPendingTransaction(std::shared_ptr<IAPTransaction> transaction);

    // Several packs share one store product, so the one that was pressed is remembered until the order settles.
    const std::vector<IAPProductID>& HolidayIDs() const { return _holidayIDs; }
    const std::vector<IAPProductID>& WeekendIDs() const { return _weekendIDs; }
    void SaveHolidayID(IAPProductID id);
    void SaveWeekendID(IAPProductID id);
    bool RemveHolidayID(IAPProductID id);
    bool RemveWeekendID(IAPProductID id);
    /// The first remembered pack that sells under this SKU, or `None`.
    IAPProductID GetOldHolidayID(std::string_view productIdentifier) const {
        return OldestOf(_holidayIDs, productIdentifier);
    }
    IAPProductID GetOldWeekendID(std::string_view productIdentifier) const {
        return OldestOf(_weekendIDs, productIdentifier);
    }
    /// Whether a pack is not remembered, while any is.
    bool IsNeedUpdateConfig(IAPProductID id) const { return IsNotRemembered(_holidayIDs, id); }
    bool IsNeedUpdateWeekendConfig(IAPProductID id) const { return IsNotRemembered(_weekendIDs, id); }
    /// Remembers the id on the list that its SKU belongs to, if any.
    void RememberPress(IAPProductID id);
    /// Forgets and answers the press that an order of this product's SKU pays for: its own, or else the oldest.
    IAPProductID SettlePress(IAPProductID bound);

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    void Remember(std::vector<IAPProductID>& pressed, IAPProductID id);
    bool Forget(std::vector<IAPProductID>& pressed, IAPProductID id);
    static IAPProductID OldestOf(const std::vector<IAPProductID>& pressed, std::string_view sku);
    static bool IsNotRemembered(const std::vector<IAPProductID>& pressed, IAPProductID id) {
        return !pressed.empty() && std::ranges::find(pressed, id) == pressed.end();
    }

    OrderedMap<std::string, IAPTransaction> _purchased;
    std::vector<IAPProductID> _holidayIDs;
    std::vector<IAPProductID> _weekendIDs;
};

}  // namespace Game
