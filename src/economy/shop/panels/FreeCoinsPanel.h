#pragma once

#include "app/widgets/AlertVideoButton.h"
#include "economy/shop/panels/CoinShopPanel.h"

namespace Game {

/// A video button that can draw attention to itself.
class FreeCoinsVideoButton final : public AlertVideoButton {
public:
    void RunShowAction(float delay) { CaptionEdge::FadeIn(ButtonTitleText(), delay); }
    void RunDismissAction(float delay) { CaptionEdge::FadeOut(ButtonTitleText(), delay); }
    void ShowVideoReminder();
    void HiddenVideoReminder();
};

/// The panel that offers coins for a video.
class FreeCoinsPanel final : public CoinShopPanel {
public:
    void Init() override;
    void SetEnabled(bool enabled) override { _freeButton->SetEnabled(enabled); }
    void RunShowAction(float delay) override;
    void RunDismissAction(float delay) override;

private:
    Ref<FreeCoinsVideoButton> _freeButton;
};

}  // namespace Game
