#pragma once

#include "economy/shop/OfferCountdown.h"
#include "economy/shop/SellingView.h"
#include "economy/shop/rows/ShopRow.h"

namespace Game {

class SpecialOfferData;

/// How the special pack ends when a countdown finds its time up: it closes and posts its finish event.
OfferEnd SpecialPackEnd();

/// The special pack's popup: the cake of its level, its goods, discount and price, and one buy button.
class SpecialPackView final : public SellingView {
public:
    SpecialOfferData& SpecialOfferData() const;
    IAPProductID GetCurSpecialProductId() const;

    void UpdatePropPanel();
    void OnBuySpecialPackClick();

protected:
    bool IsOutSideClose() const override { return true; }
    void StartInit() override;
    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;
    void RequestPricesCompleted() override { UpdateShopPrice(); }
    void Present(const IAPTransactionPtr& transaction) override;

private:
    void UpdateShopPrice();
    void UpdateNoAdsImg();

    OfferCountdown _countdown;
};

/// The pack's row in the shop.
class ShopSpecialPackItem final : public OfferShopRow {
public:
    void UpdateShopBuySpecialPack() { ShowGoods(); }

protected:
    OfferEnd End() const override { return SpecialPackEnd(); }
    void ShowGoods() override;
};

/// The pack's panel under the continue offer, whose goods, price and button the offer fills.
class PlayOnSpecialPack final : public OfferPlayOnPanel {
protected:
    OfferEnd End() const override { return SpecialPackEnd(); }
};

/// The pack's button on the home screen.
class SpecialPackButton final : public OfferButton {
protected:
    OfferEnd End() const override { return SpecialPackEnd(); }
    std::string IdleClip() const override { return "SpecialPackBtn"; }
    std::pair<float, float> IdleWait() const override { return {3, 3}; }
};

/// Writes a pack row's goods: coins on `gold`, the first four pairs' counts on `count` + 1 to 4 with their icons on
/// `icon` + 1 to 4, and the last number, a time, on `count` + 5. A row with fewer pairs leaves the rest hidden.
void ShowSpecialPackGoods(const GameObject& root, const ShopCfgItem& row, std::string_view gold, std::string_view count,
                          std::string_view icon);

}  // namespace Game
