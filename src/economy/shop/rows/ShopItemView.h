#pragma once

#include <optional>

#include "economy/shop/rows/ShopRow.h"
#include "economy/wallet/PropID.h"

namespace Game {

/// The row of a package, or of a pile of coins.
class ShopItemView final : public ShopRow {
public:
    void UpdatePrice() override;

private:
    void Init() override;
    void OnDestroy() override;
    void ShowContents();
    /// The bonus of a running coin raise beside the row's coins, or the row's badge without one.
    void ShowCoinRaise();
    void DressSlot(GameObject& slot, PropID prop, int count);
    /// A package's picture has coins of its own at its foot, where the struck amount stands while a coin raise runs:
    /// for that time it takes the smaller place that the template gives it above (`CouponIconPlace`).
    void PlaceIcon(bool isRaised);

    std::optional<Vec3> _iconHome;
};

}  // namespace Game
