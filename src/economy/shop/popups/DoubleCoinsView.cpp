/*
 * Shows a coin reward in two stages, first the coins from a closed box and then, after a second
 * video, the doubled pile. ShowCoin50View resets the state and starts the first Reveal; a claimed
 * video puts the extra coins in the bag, sets _isDoubled and starts the second. Closing picks the
 * amount and the route of the flight from _isDoubled and _goldBar. Since ShowCoin50View clears the
 * bar, SetJumpGoldShow has to be called after it.
 */
#include "economy/shop/popups/DoubleCoinsView.h"

#include "app/data/DataManager.h"
#include "app/data/RuntimeData.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/RewardHome.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/shop/ShopView.h"
#include "economy/wallet/BagData.h"
#include "engine/animation/Animation.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "services/ads/AdData.h"
#include "services/ads/views/WatchAdsButton.h"
#include "services/analytics/TAManager.h"

namespace Game {

void DoubleCoinsView::StartInit() {
    WatchAdsBaseView::StartInit();
    Child<WatchAdsButton>("Container/WatchAD")->WatchEvent += Bind(this, &DoubleCoinsView::VideoButtonAction);
    // Both collect buttons close the view; ShowButtons keeps one of them visible at a time.
    BindButton("Container/CollectBtn", Bind(this, &DoubleCoinsView::OnCloseClicked));
    BindButton("Container/CollectBtn100", Bind(this, &DoubleCoinsView::OnCloseClicked));
}

void DoubleCoinsView::ShowCoin50View() {
    constexpr float kClosedSeconds = 0.5f;
    _isDoubled = false;
    _goldBar = nullptr;
    ShowButtons();
    Child("Container/CoinBox")->SetActive(true);
    for (const char* path :
         {"Container/50CoinRoot", "Container/100CoinRoot", "Container/Eff_Box", "Container/Eff_Coins"}) {
        Child(path)->SetActive(false);
    }
    StartRoutine(Reveal("FreeCoin.FreeCoinMessage1", kClosedSeconds, "CoinBox", "50CoinRoot"));
}

void DoubleCoinsView::ShowButtons() {
    Child("Container/CollectBtn")->SetActive(!_isDoubled);
    Child("Container/WatchAD")->SetActive(!_isDoubled);
    Child("Container/CollectBtn100")->SetActive(_isDoubled);
}

Routine DoubleCoinsView::Reveal(std::string message, float delay, std::string hidden, std::string shown) {
    // While this is set IsButtonEnable is false, so neither collecting nor a video can begin in
    // the middle of a swap.
    _isAni = true;
    Child<ZDLocalizedText>("Container/Text")->SetLocalized(message, LocalizedFileTag::FreeCoins);
    co_await RealSeconds(delay);
    _container->Child(hidden)->SetActive(false);
    _container->Child(shown)->SetActive(true);
    // _isDoubled tells the two stages apart: the first plays the box effect and waits 0.5 and then
    // 0.1 seconds in all before its animation, the second plays the coin effect after 0.3.
    _container->Child("Eff_Box")->SetActive(!_isDoubled);
    _container->Child("Eff_Coins")->SetActive(_isDoubled);
    if (!_isDoubled) {
        // The box bursts first, and the coins spring out of it a moment later.
        constexpr float kBurstSeconds = 0.1f;
        co_await RealSeconds(kBurstSeconds);
    }
    _container->Child<Animation>(shown)->Play("Ani_DoubleCoins");
    _isAni = false;
}

void DoubleCoinsView::VideoButtonAction() {
    if (IsButtonEnable()) {
        ShowVideoAd({VideoAdType::FreeCoinsDouble});
    }
}

bool DoubleCoinsView::ClaimVideoAdReward(VideoAdUserData userObject) {
    constexpr float kSwapSeconds = 0.3f;
    // Data without a placement is logged as an error and another placement's as a warning; neither
    // pays.
    if (userObject.AdScene == VideoAdType::None) {
        Log::Error("DoubleCoinsView ClaimVideoAdReward not userObject");
        return false;
    }
    if (userObject.AdScene != VideoAdType::FreeCoinsDouble) {
        Log::Warning("DoubleCoinsView ClaimVideoAdReward err adUserData");
        return false;
    }
    FreeCoinsAdData& placement = AdData::Current().FreeCoinsAdData;
    // Added without notifying, and saved before the coins are seen to arrive, so the reward does
    // not depend on the player collecting it.
    DataManager::GetBagData().Add(PropID::Gold, ShopView::kFreeCoins, false);
    placement.DidDoubleWatchCompleted();
    DataManager::SaveUserData();
    TAManager::CoinsChanged({TACoinBonus::FreeCoinsVideo, ShopView::kFreeCoins});
    TAManager::VideoAdCompleted({TAVideoAdScene::FreeCoinsDouble, placement.WatchedDoubleCount});
    // Set before the next two calls, which both read it to choose the buttons and the effects.
    _isDoubled = true;
    ShowButtons();
    StartRoutine(Reveal("FreeCoin.FreeCoinMessage", kSwapSeconds, "50CoinRoot", "100CoinRoot"));
    return WatchAdsBaseView::ClaimVideoAdReward(userObject);
}

void DoubleCoinsView::UpdateVideoButton(bool) {
    Child<WatchAdsButton>("Container/WatchAD")->OnResetStatus();
}

void DoubleCoinsView::OnCloseClicked() {
    if (IsButtonEnable()) {
        // Once doubled, one flight carries both payments. It starts before the view closes, as it
        // takes its starting point from a picture in this view.
        FlyCoins(ShopView::kFreeCoins * (_isDoubled ? 2 : 1));
        WatchAdsBaseView::OnCloseClicked();
    }
}

void DoubleCoinsView::FlyCoins(int amount) const {
    constexpr float kJumpTimeout = 3;
    const Vec3 start = Child("Container/50CoinRoot")->Position();
    // Without a bar the coins fly to the home screen. With one they jump into it where there is a
    // current RewardHome, and otherwise take the in-game flight.
    if (!_goldBar) {
        EffectMgr::Instance().FlyCoinsHome(start, amount);
    } else if (RewardHome::Current()) {
        // Touch is blocked with a limit of 3 seconds, and the end of the jump turns it back on.
        // The callback captures nothing of this view, which is closing by then.
        EventSystemHelper::SetTouchEnable(false, kJumpTimeout);
        RewardsEffect::Instance().PlayJumpGold(_goldBar, amount, SelfContained([] {
                                                   DataManager::Instance().GetRuntimeData().UpdateDisplayCoins();
                                                   EventSystemHelper::SetTouchEnable(true);
                                               }));
    } else {
        EffectMgr::Instance().PlayFlyCoinInGame(amount, _goldBar->Node(), _goldBar->Child("Icon")->Position(), start);
    }
}

}  // namespace Game
