#pragma once

#include "app/views/BaseView.h"
#include "economy/shop/OfferCountdown.h"

namespace Game {

/// How the coupon ends when a countdown finds its time up, on the coupon's own clock.
OfferEnd CouponEnd();
/// "+" and the bonus percent of the running coupon.
std::string CouponBonusText();

/// The coupon's popup: its bonus, what it does, its countdown, and a button to the shop.
class CouponView final : public BaseView {
public:
    /// What the button does besides closing the popup; set by whoever opened it.
    Event<> OpenShopEvent;

    void UpdataTimeTxt();
    void ShowDiscount() const;
    void OnClickActivateBtn();

protected:
    void StartInit() override;
    void ReinvokeInOnEnable() override;
    bool IsOutSideClose() const override { return true; }

private:
    OfferCountdown _countdown;
};

/// The coupon's button on the home screen: its bonus on the coin, its countdown, an idle clip and a light sweep.
class CouponButton final : public OfferButton {
public:
    void ShowDiscount() const;
    void ShowLight() const;

protected:
    OfferEnd End() const override { return CouponEnd(); }
    std::string IdleClip() const override { return "Ani_UI_CouponButton_Idle"; }
    void OnStarted() override { ShowDiscount(); }
    void AfterIdleClip() override { ShowLight(); }
};

/// The coupon's row at the head of the shop's coin list, while it runs: its countdown and what it does.
class ShopCouponItem final : public OfferShopRow {
public:
    void ShowDiscount() const;

protected:
    OfferEnd End() const override { return CouponEnd(); }
    void ShowGoods() override;
    void OnEnable() override;
};

}  // namespace Game
