/*
 * Fills a panel with a product's coins and price and passes a press on its button to
 * OnPurchaseProduct. Init has to run before Reload, which writes into the labels that Init looks
 * up.
 */
#include "economy/shop/panels/ProductPanel.h"

#include "app/util/CommonUtil.h"
#include "economy/purchases/IAPManager.h"

namespace Game {

void ProductPanel::Init() {
    _icon = Child<ZDImage>("Icon");
    _coinsLabel = Child<ZDUILabel>("Coins");
    _buyButton = Child<ZDButton>("BuyButton");
    _priceLabel = _buyButton->Child<Text>("PriceLabel");
    _buyButton->OnClickedEvent += Bind(this, &ProductPanel::BuyAction);
}

void ProductPanel::Reload(IAPProductID productID) {
    _product = IAPManager::Instance().GetProduct(productID);
    if (_product) {
        // The label's font draws the dollar sign as a coin.
        _coinsLabel->SetText("$ " + CommonUtil::NumberFormatting(_product->CoinsCount()));
        UpdatePriceLabel();
    }
}

void ProductPanel::UpdatePriceLabel() {
    if (_product) {
        _priceLabel->SetText(_product->Price());
    }
}

void ProductPanel::BuyAction() {
    // A press before the first Reload, or after one with an unknown product, raises nothing.
    if (_product) {
        OnPurchaseProduct.Run(_product);
    }
}

}  // namespace Game
