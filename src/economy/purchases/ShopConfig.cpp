/*
 * Reads the shop rows from JSON into a list and finds them by product id through an index of
 * pointers into that list. Parsing has to come before any lookup, and the list must not change
 * afterwards without the index being built again.
 */
#include "economy/purchases/ShopConfig.h"

#include "app/config/ConfigManager.h"
#include "framework/util/ZDString.h"

namespace Game {

const ShopConfig& ShopConfig::Get() {
    return ConfigManager::GetConfig<ShopConfig>();
}

const ShopCfgItem* ShopConfig::GetItemConfig(IAPProductID id) const {
    // The index holds pointers, so a hit is a pointer to a pointer; an unknown id gives null,
    // which callers have to check.
    const ShopCfgItem* const* row = _dicItems.Find(id);
    return row ? *row : nullptr;
}

bool ShopConfig::SkuContains(IAPProductID id, std::string_view text) const {
    const ShopCfgItem* row = GetItemConfig(id);
    // False for an unknown id as well as for a SKU without the text.
    return row && Strings::Contains(row->ProductID, text);
}

void ShopConfig::Parse(const JsonData& json) {
    for (const JsonData& row : json.AsArray()) {
        ShopCfgItem item{
            .ID = static_cast<IAPProductID>(row["ID"].AsInt()),
            .ProductID = row["ProductID"].AsString(),
            .PriceUSD = ZDString::FloatValue(row["PriceUSD"].AsString(), 0),
            .PriceRMB = ZDString::FloatValue(row["PriceRMB"].AsString(), 0),
            .Coins = row["Coins"].AsInt(),
            .RechargeType = row["RechargeType"].AsInt(),
            .CornerMark = row["CornerMark"].AsString(),
            .ProductName = row["ProductName"].AsString(),
            .ConisIconName = row["ConisIconName"].AsString(),
            .Discount = row["Discount"].AsInt(),
        };
        for (const JsonData& value : row["Rewards"].AsArray()) {
            item.Rewards.push_back(value.AsInt());
        }
        _listItems.push_back(std::move(item));
    }
    // The rows may have moved: index them again, the first row of an id winning.
    _dicItems = {};
    // Taken by reference, since the index keeps the address of the row in the list: a copy would
    // be gone after its turn of the loop.
    for (const ShopCfgItem& item : _listItems) {
        _dicItems.emplace(item.ID, &item);
    }
}

}  // namespace Game
