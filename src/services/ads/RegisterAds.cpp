/*
 * Ties advertising into startup by registering the ad buttons and the advertise view as
 * components, and by passing on obtained consent to the app's stored information.
 */
#include "services/ads/RegisterAds.h"

#include "app/data/AppInfo.h"
#include "app/data/DataManager.h"
#include "app/startup/AppLifeCycle.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/ads/AdManager.h"
#include "services/ads/views/AdsButtons.h"
#include "services/consent/AdvertiseView.h"

namespace Game {

namespace {

void ListenForConsent() {
    // The app information is looked up when the event comes, not when the listener is added.
    AdManager::Instance().AddListener(AdListenerType::UMPConsentDidObtain,
                                      [] { DataManager::SharedAppInfo().DidUMPConsentObtain(); });
}

}  // namespace

void RegisterAds() {
    RegisterComponents<DoubleCoinsAdsButton, ExtraMovesButton, PlayOnAdsButton, VideoBuildingAdsButton,
                       AdFreeGoldButton, BuyEnergyAdsButton, BuyLifeAdsButton, GameStartAdsButton, GameSuccessAdsButton,
                       MergeBubbleChessAdsButton, MergeOpenTreasureAdsButton, MergeSubCdAdsButton,
                       MergeShopDailyGiftAdsButton, SplashMergeShopAdsButton, AdvertiseView>();
    // The listener is added only when the game's data is ready, because it writes to that data.
    AppLifeCycle::Instance().OnDataReady.Add(0, &ListenForConsent);
}

}  // namespace Game
