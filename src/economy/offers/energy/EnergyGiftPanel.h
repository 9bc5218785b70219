#pragma once

#include "economy/purchases/IAPProductID.h"
#include "framework/Prelude.h"

namespace Game {

class SellingView;

/// Three packs of energy, and then all three together.
constexpr ProductRange kEnergyGiftProducts{IAPProductID::EnergyGift1, 4};

/// The energy gift's packs and countdown, which are the same in its popup and in the shop.
class EnergyGiftPanel final : public Component {
public:
    void Init(const Ref<SellingView>& seller, const Ref<GameObject>& countdown);
    void UpdateShopPrice() const;

    /// Colours what stands between pairs of '#'.
    static std::string Highlighted(const std::string& text);

private:
    /// The node that holds a product's button.
    Ref<GameObject> Pack(int index) const;
    void UpdateDiscount(int index) const;
    void UpdateBuyItem4TxtContent() const;
    void UpdataTimeTxt() const;

    Ref<GameObject> _timeClockTF;
};

}  // namespace Game
