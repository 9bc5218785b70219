#pragma once

#include "economy/purchases/IAPProduct.h"
#include "economy/shop/panels/CoinShopPanel.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/pictures/ZDImage.h"
#include "framework/widgets/text/ZDUILabel.h"

namespace Game {

/// A panel that shows a product's coins and price, and leaves the purchase to its owner.
class ProductPanel : public CoinShopPanel {
public:
    Event<IAPProductPtr> OnPurchaseProduct;

    void Init() override;
    void SetEnabled(bool enabled) override { _buyButton->SetEnabled(enabled); }
    /// An unknown product leaves the panel as it looks, with nothing to buy.
    virtual void Reload(IAPProductID productID);
    virtual void BuyAction();
    void UpdatePriceLabel();

protected:
    IAPProductPtr _product;
    Ref<ZDImage> _icon;

private:
    Ref<ZDUILabel> _coinsLabel;
    Ref<ZDButton> _buyButton;
    Ref<Text> _priceLabel;
};

/// The panel of a pile of coins.
class CoinsProductPanel final : public ProductPanel {};

}  // namespace Game
