#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"

#include "app/config/ConfigBase.h"
#include "economy/purchases/IAPProductID.h"
#include "framework/Prelude.h"

namespace Game {

/// One product that the game can sell.
struct ShopCfgItem {
    IAPProductID ID{};
    /// The store's SKU, which the packs of different seasons share.
    std::string ProductID;
    float PriceUSD = 0;
    float PriceRMB = 0;
    int Coins = 0;
    /// Chooses the template of the shop's row.
    int RechargeType = 0;
    /// The text keys of the row's badge, if it has one, and of its title.
    std::string CornerMark;
    std::string ProductName;
    std::string ConisIconName;
    /// A flat list of (prop id, count) pairs.
    std::vector<int> Rewards;
    /// The percentage that an offer prints beside its pack.
    int Discount = 0;
};

/// The product table. The first row of an id is the one that counts.
class ShopConfig final : public ConfigBase {
public:
    static const ShopConfig& Get();

    const std::vector<ShopCfgItem>& AllConfs() const { return _listItems; }
    /// Each id with its first row.
    const OrderedMap<IAPProductID, const ShopCfgItem*>& PropItems() const { return _dicItems; }
    const ShopCfgItem* GetItemConfig(IAPProductID id) const;
    bool IsHolidayProduct(IAPProductID id) const { return SkuContains(id, "holidaysale"); }
    bool IsWeekendProduct(IAPProductID id) const { return SkuContains(id, "weekend"); }

    std::string GetFilePath() const override { return "Configs/Game/Shop.json"; }
    void Parse(const JsonData& json) override;

private:
    bool SkuContains(IAPProductID id, std::string_view text) const;

    std::vector<ShopCfgItem> _listItems;
    OrderedMap<IAPProductID, const ShopCfgItem*> _dicItems;
};

}  // namespace Game
