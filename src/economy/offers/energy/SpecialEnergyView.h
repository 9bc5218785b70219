/*
 * Shows the energy gift as a popup with its own opening and closing animations, and leaves packs,
 * prices and countdown to the EnergyGiftPanel on its Container node.
 */
#pragma once

#include "economy/offers/energy/EnergyGiftPanel.h"
#include "economy/shop/SellingView.h"
#include "engine/animation/Animation.h"

namespace Game {

/// The energy gift as a popup, shown to a player who has run out of energy.
class SpecialEnergyView final : public SellingView {
public:
    void PlayPopupAnimation() override {
        SellingView::PlayPopupAnimation();
        Child<Animation>(".")->Play("Ani_UI_SpecialEnergyView_Open");
    }

    void PlayDismissAnimaton() override {
        // A close during an animation is ignored, so a second tap does not start the closing
        // again.
        if (!IsAnimating()) {
            SellingView::PlayDismissAnimaton();
            Child<Animation>(".")->Play("Ani_UI_SpecialEnergyView_Close");
        }
    }

private:
    void StartInit() override {
        SellingView::StartInit();
        BindButton("Container/TopBgroot/TopBg/Close", Bind(this, &SpecialEnergyView::OnCloseClicked));
        // The view is itself the seller, and the bundle's button is looked up directly under
        // Container.
        Child<EnergyGiftPanel>("Container")->Init(this, Child("Container/TopBgroot/TopBg/Time"));
    }

    void RequestPricesCompleted() override { Child<EnergyGiftPanel>("Container")->UpdateShopPrice(); }
};

}  // namespace Game
