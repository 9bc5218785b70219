/*
 * Drives the life store popup from two signals, the clock and the life bar event, which both lead
 * to Refresh. Refresh brings lives up to date, derives a status from them and has the container
 * rearranged when that status changes. The buttons either raise an event for the opener, start a
 * purchase, or play a video whose reward comes back through ClaimVideoAdReward. The opener's
 * handlers last for one showing, because the events are emptied once the view has been dismissed.
 */
#include "economy/shop/popups/BuyLifeView.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/views/EventSystemHelper.h"
#include "economy/purchases/IAPManager.h"
#include "economy/shop/BuyFlows.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/DisPlayLifeData.h"
#include "economy/wallet/LivesData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "services/ads/AdData.h"
#include "services/ads/views/WatchAdsButton.h"
#include "services/analytics/TAManager.h"

namespace Game {

void BuyLifeView::StartInit() {
    SellingView::StartInit();
    DataManager::CurrentUser().GetLivesData().UpdateLivesReal();
    Child<WatchAdsButton>("Container/WatchAD")->WatchEvent.Add(Bind(this, &BuyLifeView::VideoButtonAction));
    BindButton("Top/TopNode/TopGold", Bind(this, [this] { GiveWayTo(OnOpenShopAction); }));
    BindButton("Container/PlayBtn", Bind(this, [this] { GiveWayTo(PlayOnEvent); }));
    BindButton("Container/BuyBtn", Bind(this, &BuyLifeView::OnRefillClicked));
    BindButton("Container/Buy2HoursBtn", Bind(this, &BuyLifeView::OnBuy2HoursClicked));
    // Writes the price straight away if the product is known by now; otherwise the button keeps
    // the text it has.
    RequestPricesCompleted();
}

void BuyLifeView::OnEnable() {
    SellingView::OnEnable();
    SecClock::AddListener(Bind(this, &BuyLifeView::Refresh));
    ZDEventCenter::Instance().AddListener(DataConstant::UpdateLifeBar, Bind(this, &BuyLifeView::Refresh));
    Refresh();
}

void BuyLifeView::OnDisable() {
    // Takes back both subscriptions made in OnEnable, so that a disabled view is no longer
    // refreshed.
    SecClock::RemoveListener(Bind(this, &BuyLifeView::Refresh));
    ZDEventCenter::Instance().RemoveListeners(*this);
    SellingView::OnDisable();
}

void BuyLifeView::OnDismissCompleted() {
    // Without this, handlers added for one showing would still be there if the view were shown
    // again.
    for (Event<>* event : {&OnBuyRefillDid, &OnAdsRefillDid, &PlayOnEvent, &OnOpenShopAction}) {
        event->Clear();
    }
    SellingView::OnDismissCompleted();
}

void BuyLifeView::Refresh() {
    DisPlayLifeData& lives = DataManager::Instance().GetDisPlayLifeData();
    // The countdown has run out, so a life is due. The real lives are updated before the displayed
    // ones, so that the display does not take over a stale number.
    if (!lives.IsDisplayFull() && lives.GetDisplayNextLivesTime() <= 0) {
        DataManager::CurrentUser().GetLivesData().UpdateLivesReal();
        lives.UpdateDisplayLife();
    }
    // Unlimited is tested first, so a player who has full lives and unlimited time as well gets
    // the Unlimited layout.
    const LifeStatus status = lives.IsDisplayInUnlimited() ? LifeStatus::Unlimited
                              : lives.IsDisplayFull()      ? LifeStatus::Full
                                                           : LifeStatus::Normal;
    // _lifeStatus starts as None, which the choice above never yields, so the first Refresh is
    // sure to lay out the container.
    if (status != _lifeStatus) {
        EnterStatus(status);
    }
    Child<Text>("Container/LifeImg/NumText")->SetText(std::to_string(lives.DisPlayLife));
    if (status == LifeStatus::Normal) {
        Child<Text>("Container/NextLifeTxt/RemainTxt")
            ->SetText(TimeUtil::SecStringFormat_Activity(lives.GetDisplayNextLivesTime()));
    }
}

void BuyLifeView::EnterStatus(LifeStatus status) {
    constexpr float kRefillY = -305;
    constexpr float kLoneRefillY = -390;
    _lifeStatus = status;
    const bool isShort = status == LifeStatus::Normal;
    // Full or unlimited lives away from home grey the buttons out. In that case Full with videos
    // active shows FillText, NumText, BuyBtn-Ash and WatchBtn-Ash, and hides PlayBtn; at home
    // PlayBtn takes the place of the two grey buttons.
    const bool isGreyed = !isShort && !BuyFlows::IsAtHome();
    const bool hasVideos = AdData::IsVideoAdsActive();
    const std::pair<const char*, bool> parts[] = {
        {"NextLifeTxt", isShort},
        {"FillText", !isShort},
        {"LifeImg/Unlimited", status == LifeStatus::Unlimited},
        {"LifeImg/NumText", status != LifeStatus::Unlimited},
        {"BuyBtn", isShort},
        {"BuyBtn-Ash", isGreyed},
        {"WatchAD", isShort && hasVideos},
        {"WatchBtn-Ash", isGreyed && hasVideos},
        {"PlayBtn", !isShort && !isGreyed},
    };
    const Ref<GameObject> container = Child("Container");
    for (const auto& [path, isShown] : parts) {
        container->Child(path)->SetActive(isShown);
    }
    // The normal and the grey refill button move together, to -305 beside a video button or to
    // -390 without one.
    for (const char* refill : {"BuyBtn", "BuyBtn-Ash"}) {
        container->Child(refill)->SetLocalY(hasVideos ? kRefillY : kLoneRefillY);
    }
}

void BuyLifeView::RequestPricesCompleted() {
    if (const IAPProductPtr product = IAPManager::Instance().GetProduct(IAPProductID::UnlimitedLives2HR)) {
        Child<Text>("Container/Buy2HoursBtn/Text")->SetText(product->Price());
    } else {
        Log::Info("null!!!");
    }
}

void BuyLifeView::OnBuy2HoursClicked() {
    if (IAPManager::Instance().GetProduct(IAPProductID::UnlimitedLives2HR)) {
        Buy(IAPProductID::UnlimitedLives2HR);
    } else {
        Log::Error("NoFind product OnBuy2HoursClick");
    }
}

void BuyLifeView::OnRefillClicked() {
    // This checks the coins without taking them: 900 raises the refill event and leaves the view
    // open, 899 leads to the shop and closes it.
    if (DataManager::GetBagData().IsEnough(PropID::Gold, kRefillCoins)) {
        OnBuyRefillDid.Run();
    } else {
        OnOpenShopAction.Run();
        OnCloseClicked();
    }
}

void BuyLifeView::GiveWayTo(const Event<>& event) {
    // The style has to be set before closing, since the dismissal goes by it. The event runs
    // before closing too, because OnDismissCompleted empties it.
    _popupStyle = PopupStyle::None;
    event.Run();
    OnCloseClicked();
}

void BuyLifeView::VideoButtonAction() {
    if (IsButtonEnable()) {
        ShowVideoAd({VideoAdType::LifeStore});
    }
}

bool BuyLifeView::ClaimVideoAdReward(VideoAdUserData userObject) {
    constexpr float kPauseSeconds = 0.5f;
    // A video watched for another placement pays nothing here.
    if (userObject.AdScene != VideoAdType::LifeStore) {
        Log::Warning("BuyLifeView ClaimVideoAdReward err adUserData");
        return false;
    }
    VideoAdData& placement = AdData::Current().LifeStoreVideoAdData;
    // The watch is recorded before its count is read for analytics. The life is added and saved
    // before the pause below, so leaving the game during that half second does not lose it.
    placement.DidWatchCompleted();
    TAManager::VideoAdCompleted({TAVideoAdScene::FreeLife, placement.WatchedCount()});
    DataManager::CurrentUser().GetLivesData().Add(1);
    DataManager::SaveUserData();
    EventSystemHelper::SetTouchEnable(false);
    Tween::After(kPauseSeconds, Bind(this, [this] {
                     EventSystemHelper::SetTouchEnable(true);
                     OnAdsRefillDid.Run();
                     UpdateVideoButton(false);
                 }));
    return SellingView::ClaimVideoAdReward(userObject);
}

void BuyLifeView::UpdateVideoButton(bool) {
    if (const auto watch = Find<WatchAdsButton>("Container/WatchAD")) {
        watch->OnResetStatus();
    }
}

void BuyLifeView::PlayPopupAnimation() {
    // GiveWayTo may have left the style at None, so each showing sets it again.
    _popupStyle = PopupStyle::Bounce;
    if (BuyFlows::IsInLevel()) {
        PlaceTopBarsUnderPopup();
        TopGoldMoveIn();
        TopLifeMoveIn();
    }
    SellingView::PlayPopupAnimation();
}

void BuyLifeView::PlayDismissAnimaton() {
    // A dismissal asked for while the view is still animating does not start the bars moving.
    if (BuyFlows::IsInLevel() && !IsAnimating()) {
        TopGoldMoveOut();
        TopLifeMoveOut();
    }
    SellingView::PlayDismissAnimaton();
}

}  // namespace Game
