#pragma once

#include "app/views/BaseView.h"
#include "economy/wallet/PropID.h"

namespace Game {

/// Offers a booster for coins. The opener charges and grants.
class BuyPropView final : public BaseView {
public:
    /// Raised when the player can pay. Both are emptied when the view has gone.
    Event<> OnBuyPropAction;
    Event<> OnOpenShopAction;

    void Init(PropID propId, int num);

    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;

private:
    void StartInit() override;
    void OnDismissCompleted() override;
    bool IsOutSideClose() const override { return true; }
    void OnBuyClicked();
    void OnClickGoldBar();

    PropID _propId = PropID::None;
};

}  // namespace Game
