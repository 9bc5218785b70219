#pragma once

#include "economy/shop/SellingView.h"

namespace Game {

/// The life store: a refill for coins, two unlimited hours for money, or one life for a video. The opener charges
/// for the refill and flies the lives.
class BuyLifeView final : public SellingView {
public:
    static constexpr int kRefillCoins = 900;

    /// Raised when the player can pay; the opener closes the view.
    Event<> OnBuyRefillDid;
    Event<> OnAdsRefillDid;
    Event<> PlayOnEvent;
    Event<> OnOpenShopAction;

    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;

private:
    enum class LifeStatus { None, Normal, Full, Unlimited };

    void StartInit() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDismissCompleted() override;
    void RequestPricesCompleted() override;
    void VideoButtonAction() override;
    bool ClaimVideoAdReward(VideoAdUserData userObject) override;
    void UpdateVideoButton(bool autoCacheVideo) override;

    void Refresh();
    void EnterStatus(LifeStatus status);
    void OnRefillClicked();
    void OnBuy2HoursClicked();
    /// Vanishes without an animation, for what the event opens.
    void GiveWayTo(const Event<>& event);

    LifeStatus _lifeStatus = LifeStatus::None;
};

}  // namespace Game
