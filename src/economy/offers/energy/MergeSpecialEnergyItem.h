#pragma once

#include "economy/offers/energy/EnergyGiftPanel.h"
#include "economy/shop/ShopView.h"

namespace Game {

/// The energy gift as the first section of the merge shop, for as long as it runs.
class MergeSpecialEnergyItem final : public ShopRow {
public:
    void UpdatePrice() override { Get<EnergyGiftPanel>()->UpdateShopPrice(); }

private:
    void Init() override { Get<EnergyGiftPanel>()->Init(_shopView, Child("Time")); }
};

}  // namespace Game
