/*
 * Adds a button and an optional caption to the animated panel, fading the caption's edges with the
 * same delay as the panel.
 */
#pragma once

#include "economy/shop/panels/CoinShopPanel.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game {

/// The panel whose button asks for the whole list.
class MoreOfferPanel final : public CoinShopPanel {
public:
    void Init() override {
        _moreOffers = Child<ZDLocalizedText>("MoreOffers");
        // Needed before the first show or dismiss action, as the base class calls SetEnabled from
        // both.
        _moreButton = Child<ZDButton>("MoreButton");
    }

    void SetEnabled(bool enabled) override { _moreButton->SetEnabled(enabled); }

    void RunShowAction(float delay) override {
        CoinShopPanel::RunShowAction(delay);
        // The caption may be absent, and the panel then animates alone.
        if (_moreOffers) {
            CaptionEdge::FadeIn(_moreOffers, delay);
        }
    }

    void RunDismissAction(float delay) override {
        CoinShopPanel::RunDismissAction(delay);
        if (_moreOffers) {
            CaptionEdge::FadeOut(_moreOffers, delay);
        }
    }

private:
    Ref<ZDLocalizedText> _moreOffers;
    Ref<ZDButton> _moreButton;
};

}  // namespace Game
