/*
 * Runs the shop popup from opening to reuse, and pays out its video rewards. StartInit finds the
 * two lists and makes the fixed rows; each enabling then goes back to the short coin list, and
 * ShowShopListMove picks the tab and slides its rows in. A watched video comes back through
 * ClaimVideoAdReward, which pays free coins here or hands the reward to a row of the merge list.
 * The view is recycled, so state from one opening has to be reset before the next.
 */
#include "economy/shop/ShopView.h"

#include "app/data/AppInfo.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/views/AlertManager.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/shop/BuyFlows.h"
#include "economy/shop/popups/DoubleCoinsView.h"
#include "economy/wallet/BagData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/state/MergeHelper.h"
#include "services/ads/AdData.h"
#include "services/ads/AdManager.h"
#include "services/ads/views/WatchAdsButton.h"
#include "services/analytics/TAManager.h"

namespace Game {

bool ShopView::IsActiveFreeGold() {
    return DataManager::SharedAppInfo().IsAdSuccessCached() && AdData::Current().FreeCoinsAdData.CanWatchVideoAd();
}

void ShopView::StartInit() {
    SellingView::StartInit();
    _popupStyle = PopupStyle::TimeOut;
    _plContent = Child("Scroll View/Viewport/Content");
    _mergeContent = Child("MergeScroll/Viewport/Content");
    BindButton("Title/Close", Bind(this, &ShopView::OnCloseClicked));
    BindButton("Title/PlShopGray", Bind(this, &ShopView::ShowPlShopList));
    BindButton("Title/MergeShopGray", Bind(this, &ShopView::ShowMergeShopList));

    // These three rows stay for the life of the view and are only shown or hidden. _freeGoldItem
    // also marks the place where ShowHeadRows puts its rows, so it must exist before the first
    // display.
    _removeAbsItem = NewRow("RemoveAbs", _plContent);
    _freeGoldItem = NewRow("AdFreeGold", _plContent);
    _freeGoldItem->Child<WatchAdsButton>("WatchAD")->WatchEvent.Add(Bind(this, &ShopView::VideoButtonAction));
    _moreOfferItem = NewRow("MoreOffersItem", _plContent);
    _moreOfferItem->Get<ZDButton>()->OnClickedEvent.Add(Bind(this, &ShopView::OnMoreOffersClicked));
}

void ShopView::Init(const PayOrigin& origin) {
    Log::Info("Init");
    SellingView::Init(origin);
    // A bar from an earlier opening must not receive this one's coins, so SetFromAlert has to be
    // called after Init.
    _fromTopbar = nullptr;
}

void ShopView::ReinvokeInOnEnable() {
    SellingView::ReinvokeInOnEnable();
    // The coin coupon's row comes and goes with the coupon.
    ZDEventCenter::Instance().AddListener(DataConstant::SplashCouponUI, Bind(this, &ShopView::ShowHeadRows));
    SetEnabled(true);
    // Must come before UpdateShopDisplay, which picks the short or the full list by it.
    _isExpanded = false;
    ShowPlShopList();
    UpdateShopDisplay();
    RequestPricesCompleted();
}

void ShopView::ShowShopListMove(ShopType shopType) {
    // The tab asked for is kept also while the merge shop is closed: the next opening's show phase follows it.
    _shopType = shopType;
    if (!MergeHelper::IsOpenMergeShop()) {
        Log::Info("No Open MergeShop");
        ShowPlShopList();
        SlideIn(ShopType::Parlow);
        return;
    }
    if (shopType == ShopType::Merge) {
        ShowMergeShopList();
        Log::Info("PlayMergeListMoveIn");
    } else {
        ShowPlShopList();
        Log::Info("PlayPLListMoveIn");
    }
    // Comes after the tab is shown, because SlideIn moves only the rows that are active by then.
    SlideIn(shopType);
}

void ShopView::OnDisable() {
    SellingView::OnDisable();
    // Undoes the AddListener of ReinvokeInOnEnable, so that enabling again does not leave two
    // listeners.
    ZDEventCenter::Instance().RemoveListener(DataConstant::SplashCouponUI, Bind(this, &ShopView::ShowHeadRows));
    DynamicAtlasMgr::Instance().TryDestroyGameAtlas();
}

void ShopView::OnRecycle() {
    // SlideIn keeps the list's layout off until its sequence completes, so a slide still under way
    // is finished before the view is used again.
    _slideIn.Complete();
    _plContent->GetRectTransform()->SetAnchoredPosition({0, 0});
}

void ShopView::RequestPricesCompleted() {
    for (const Ref<ShopRow>& row : Node().GetAllInChildren<ShopRow>(Search::All)) {
        row->UpdatePrice();
    }
}

void ShopView::WatchVideo(VideoAdType placement) {
    if (IsButtonEnable()) {
        // An order that completes behind the video must not close the shop.
        CleanIAP();
        ShowVideoAd({placement});
    }
}

void ShopView::EnableMenuForVideoAd() {
    SellingView::EnableMenuForVideoAd();
    // Takes up the purchases that WatchVideo let go, but not for a shop that is hidden or still
    // moving.
    if (Node().IsActive() && !IsAnimating()) {
        InitIAP();
    }
}

bool ShopView::ClaimVideoAdReward(VideoAdUserData userObject) {
    const auto pays = [userObject](const Ref<ShopRow>& row) { return row->ClaimVideoAdReward(userObject); };
    if (userObject.AdScene == VideoAdType::FreeCoins) {
        ClaimFreeCoins();
    } else if (!std::ranges::any_of(_mergeContent->GetAllInChildren<ShopRow>(), pays)) {
        return false;
    }
    UpdateVideoButton(false);
    return SellingView::ClaimVideoAdReward(userObject);
}

void ShopView::ClaimFreeCoins() {
    VideoAdData& placement = AdData::Current().FreeCoinsAdData;
    DataManager::GetBagData().Add(PropID::Gold, kFreeCoins, false);
    // The watch is recorded before the save, and before WatchedCount is read for the analytics.
    placement.DidWatchCompleted();
    DataManager::SaveUserData();
    TAManager::CoinsChanged({TACoinBonus::FreeCoinsVideo, kFreeCoins});
    TAManager::VideoAdCompleted({TAVideoAdScene::FreeCoins, placement.WatchedCount()});

    const bool staysOpen = !BuyFlows::IsAtHome();
    // The bar is chosen now and held by the lambda, which may run only after the shop has been
    // dismissed. The coins are already in the bag, so without a popup only the show is skipped.
    const auto showCoins = [goldBar = staysOpen ? Child<TopBar>("TopNode/TopGold") : _fromTopbar] {
        if (const auto result = AlertManager::Instance().PopView<DoubleCoinsView>(AlertType::DoubleCoins)) {
            result->ShowCoin50View();
            result->SetJumpGoldShow(goldBar);
        }
    };
    if (staysOpen) {
        showCoins();
        return;
    }
    if (_fromTopbar) {
        // The popup that opened this shop comes back as the shop closes; the coins go over it, into its coin bar.
        OnAlertDidDismiss += SelfContained([showCoins](BaseView*) { showCoins(); });
    } else {
        showCoins();
    }
    // Comes last, so that the dismissal handler is in place before the shop starts to close.
    PlayDismissAnimaton();
}

void ShopView::UpdateVideoButton(bool) {
    for (const Ref<WatchAdsButton>& button : Node().GetAllInChildren<WatchAdsButton>()) {
        button->OnResetStatus();
    }
}

}  // namespace Game
