#pragma once

#include "economy/shop/OfferCountdown.h"
#include "economy/shop/SellingView.h"
#include "economy/shop/rows/ShopRow.h"

namespace Game {

class WeekendGiftData;

/// How the weekend deal ends when a countdown finds its time up: it closes and posts its finish event.
OfferEnd WeekendGiftEnd();

/// What the deal's popup, shop row and panel show alike: the reward block of its kind and set ("RewardRoot1" to
/// "RewardRoot4"), its theme's ground on "Bg", and its goods and discount in the block.
struct WeekendGiftLook {
    /// `prefix` is "Container/" in the popup.
    static Ref<GameObject> ShowRewardRoot(const GameObject& root, std::string_view prefix,
                                          const Ref<GameObject>& shown);
    /// `normalPairsOnly` leaves the slots of the timed pairs as they are (the shop's row and the continue offer's
    /// panel); the popup writes their durations in them.
    static void ShowRewards(const GameObject& block, const WeekendGiftData& deal, bool normalPairsOnly);
};

/// The weekend deal's popup: its countdown, its theme's ground, its goods and price, and one buy button.
class WeekendGiftView final : public SellingView {
public:
    WeekendGiftData& WeekendGiftData() const;
    IAPProductID GetCurWeekendGiftProductId() const;

    void UpdatePropPanel();
    void OnBuyWeekendGiftClick();

protected:
    bool IsNeedRecycle() const override { return true; }
    bool IsOutSideClose() const override { return true; }
    void StartInit() override;
    void ReinvokeInOnEnable() override;
    void OnShowCompleted() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RequestPricesCompleted() override { UpdateShopPrice(); }
    void Present(const IAPTransactionPtr& transaction) override;

private:
    void UpdateViewType();
    void ReleaseBackground();
    void UpdateShopPrice();

    OfferCountdown _countdown;
    Ref<GameObject> _rewardRoot;
    /// The theme whose ground the popup holds, in a pooled texture; 0 for none.
    int _bgTheme = 0;
};

/// The deal's goods on a panel of another screen, `Panel`: its ground and rewards under the countdown and price.
template <class Panel>
class WeekendGiftGoods : public Panel {
public:
    void UpdateShopBuyItem() { ShowGoods(); }

protected:
    OfferEnd End() const override { return WeekendGiftEnd(); }
    void ShowGoods() override;

private:
    Ref<GameObject> _rewardRoot;
};

/// The deal's row in the shop: its countdown, ground, goods and price, and a buy button.
class ShopWeekendGiftItem final : public WeekendGiftGoods<OfferShopRow> {};

/// The deal's panel under the continue offer, whose buy button the offer wires.
class PlayOnWeekendGiftIUp final : public WeekendGiftGoods<OfferPlayOnPanel> {};

/// The deal's button on the home screen, one template a theme.
class WeekendGiftButton final : public OfferButton {
protected:
    OfferEnd End() const override { return WeekendGiftEnd(); }
};

}  // namespace Game
