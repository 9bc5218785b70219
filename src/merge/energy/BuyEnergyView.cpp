/*
 * Runs the energy popup: picks its template, shows prices and turns button presses into events. A
 * pack press checks the coins here and leaves the charge and the grant to the event's subscriber.
 * The video path adds and saves the energy here, then raises an event so that the subscriber can
 * show the flight. Init has to follow opening, because the pay scene decides which of the two top
 * bars is shown and where energy flies.
 */
#include "merge/energy/BuyEnergyView.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/EventSystemHelper.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/DisPlayMergeEnergyData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "merge/config/MergeConstant.h"
#include "merge/state/MergeData.h"
#include "services/ads/AdData.h"
#include "services/ads/views/WatchAdsButton.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

constexpr const char* kHomeBar = "Top/TopNode";
constexpr const char* kMergeBar = "Top/MergeTopNode";
/// One of the templates has no video.
constexpr std::string_view kWatchButton = "Container/BuyItem2/WatchAD";

}  // namespace

// Having passed all levels decides first, so the video unlock level is compared for other players
// only. A current level equal to the unlock level already counts as having videos.
AlertType BuyEnergyView::TypeForPlayer() {
    if (DataManager::CurrentUser().IsPassedAllLevels()) {
        return AlertType::BuyEnergyViewMaxLevel;
    }
    const bool hasVideos =
        DataManager::CurrentUser().CurrentLevelID() >= AdData::Current().SpinVideoAdData.UnlockLevel();
    return hasVideos ? AlertType::BuyEnergyView : AlertType::BuyEnergyViewNoAds;
}

void BuyEnergyView::StartInit() {
    WatchAdsBaseView::StartInit();
    // The template without a video has no such button, so the lookup may be null;
    // UpdateVideoButton checks for the same reason.
    if (const auto watch = Find<WatchAdsButton>(kWatchButton)) {
        watch->WatchEvent += Bind(this, &BuyEnergyView::VideoButtonAction);
    }
    BindButton("Container/BuyItem1/BuyBtn", Bind(this, &BuyEnergyView::OnBuyEnergy100));
    BindButton("Container/BuyItem3/BuyBtn", Bind(this, &BuyEnergyView::OnBuyEnergy220));
    BindButton("Container/PlayItem/PlayBtn", Bind(this, [this] { LeaveFor(PlayGameEvent); }));
    for (const char* bar : {kHomeBar, kMergeBar}) {
        BindButton(fmt::format("{}/TopGold", bar), Bind(this, &BuyEnergyView::OnOpenShop));
    }
}

void BuyEnergyView::Init(TAPayScene payScene) {
    _payScene = payScene;
    Child(kHomeBar)->SetActive(IsOverHome());
    Child(kMergeBar)->SetActive(!IsOverHome());
}

Ref<GameObject> BuyEnergyView::EnergyBarIcon() const {
    return Child(IsOverHome() ? kHomeBar : kMergeBar)->Child("TopMergeEnergy/Icon");
}

void BuyEnergyView::ReinvokeInOnEnable() {
    WatchAdsBaseView::ReinvokeInOnEnable();
    SplashEnergyCost();
}

void BuyEnergyView::SplashEnergyCost() const {
    const MergeData& merge = MergeData::Current();
    Child("Container/BuyItem1/HalfPrice")->SetActive(merge.IsHaveHalfPriceEnergy());
    Child<Text>("Container/BuyItem1/BuyBtn/Num")->SetText(std::to_string(merge.GetEnergy100Price()));
    Child<Text>("Container/BuyItem3/BuyBtn/Num")->SetText(std::to_string(MergeConstant::Buy220MergeEnergyCost));
}

// Compares without taking coins. When they fall short the view leaves for the shop, and the caller
// must not raise its purchase event.
bool BuyEnergyView::CanPay(int price) {
    const bool hasEnough = DataManager::GetBagData().IsEnough(PropID::Gold, price);
    if (!hasEnough) {
        OnOpenShop();
    }
    return hasEnough;
}

void BuyEnergyView::OnBuyEnergy100() {
    MergeData& merge = MergeData::Current();
    if (CanPay(merge.GetEnergy100Price())) {
        // EnergyStore's handler asks for GetEnergy100Price again as it sells, so the half-price
        // time is moved on only after the event. Done earlier, the sum charged could differ from
        // the one checked above.
        OnBuyEnergyDid.Run();
        merge.SetNextHalfPriceTime();
        merge.Save();
        SplashEnergyCost();
    }
}

void BuyEnergyView::OnBuyEnergy220() {
    if (CanPay(MergeConstant::Buy220MergeEnergyCost)) {
        OnBuyMoreEnergyDid.Run();
    }
}

void BuyEnergyView::FreeBuyEnergy() {
    OnFreeEnergyDid.Run();
    SplashEnergyCost();
}

void BuyEnergyView::VideoButtonAction() {
    if (IsButtonEnable()) {
        ShowVideoAd({VideoAdType::EnergyStore});
    }
}

bool BuyEnergyView::ClaimVideoAdReward(VideoAdUserData userObject) {
    constexpr float kUntilVideoIsGone = 0.5f;
    // A reward for another placement is turned down before anything is counted or added.
    if (userObject.AdScene != VideoAdType::EnergyStore) {
        Log::Warning("BuyEnergyView ClaimVideoAdReward err adUserData");
        return false;
    }
    // The counter is to rise when the flight lands.
    DataManager::Instance().GetDisPlayMergeEnergyData().SetStopSplashDisplay(true);
    VideoAdData& placement = AdData::Current().EnergyStoreVideoAdData;
    placement.DidWatchCompleted();
    UpdateVideoButton(false);
    TAManager::VideoAdCompleted({TAVideoAdScene::FreeEnergy, placement.WatchedCount()});
    // The energy is added and saved before the pause below, so closing the view meanwhile costs
    // the player the flight and not the energy.
    DataManager::CurrentUser().GetMergeEnergyData().Add(MergeConstant::AdsFillMergeEnergy);
    DataManager::SaveUserData();

    EventSystemHelper::SetTouchEnable(false);
    // The callback holds its own reference and checks it, and is not bound to the view, because
    // touches must come back on after half a second even if the view has gone.
    Tween::After(kUntilVideoIsGone, SelfContained([view = Ref<BuyEnergyView>(this)] {
                     EventSystemHelper::SetTouchEnable(true);
                     if (view && view->IsButtonEnable()) {
                         view->OnAdsBuyEnergyDid.Run();
                     } else {
                         // No flight will land to release the counter, so it is released here;
                         // otherwise it would keep showing the old amount.
                         DataManager::Instance().GetDisPlayMergeEnergyData().SetStopSplashDisplay(false);
                     }
                 }));
    return WatchAdsBaseView::ClaimVideoAdReward(userObject);
}

void BuyEnergyView::UpdateVideoButton(bool) {
    if (const auto watch = Find<WatchAdsButton>(kWatchButton)) {
        watch->OnResetStatus();
    }
}

}  // namespace Game
