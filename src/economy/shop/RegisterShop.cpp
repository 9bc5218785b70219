/*
 * Makes the shop's views, rows and panels known as components, and hooks the store's start to the
 * moment when the app's data is ready. Registration itself therefore asks for no prices.
 */
#include "economy/shop/RegisterShop.h"

#include "app/startup/AppLifeCycle.h"
#include "economy/purchases/IAPManager.h"
#include "economy/shop/ShopView.h"
#include "economy/shop/panels/BundleProductPanel.h"
#include "economy/shop/panels/FreeCoinsPanel.h"
#include "economy/shop/panels/LifeButtons.h"
#include "economy/shop/panels/MoreOfferPanel.h"
#include "economy/shop/panels/NoAdsBanner.h"
#include "economy/shop/popups/BuyLifeView.h"
#include "economy/shop/popups/BuyPropView.h"
#include "economy/shop/popups/BuyResultViews.h"
#include "economy/shop/popups/DoubleCoinsView.h"
#include "economy/shop/popups/GooglePlayView.h"
#include "economy/shop/rows/ShopItemView.h"

namespace Game {

namespace {

// Init comes first, since the other calls rely on a store that is set up. Prices are requested
// early so that a view may find them on opening; SellingView asks again if they have not been
// updated by then.
void StartStore() {
    IAPManager& store = IAPManager::Instance();
    store.Init();
    store.SetSystemAlert(ZDIAPSystemAlert::Failure);
    store.RequestAllPrices();
}

}  // namespace

void RegisterShop() {
    RegisterComponents<ShopView, ShopItemView, BuyLifeView, BuyPropView, BuySuccessView, BuyFailView, DoubleCoinsView,
                       GooglePlayView>();
    RegisterComponents<CoinsProductPanel, BundleProductPanel, BundleRewardNode, FreeCoinsPanel, FreeCoinsVideoButton,
                       MoreOfferPanel, NoAdsBanner, LifeRefillButton, LifeVideoButton>();
    AppLifeCycle::Instance().OnDataReady.Add(0, &StartStore);
}

}  // namespace Game
