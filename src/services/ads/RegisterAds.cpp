#include "services/ads/RegisterAds.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/ads/views/AdsButtons.h"

namespace Game {

void RegisterAds() {
    RegisterComponents<DoubleCoinsAdsButton, ExtraMovesButton, PlayOnAdsButton, VideoBuildingAdsButton,
                       AdFreeGoldButton, BuyEnergyAdsButton, BuyLifeAdsButton, GameStartAdsButton, GameSuccessAdsButton,
                       MergeBubbleChessAdsButton, MergeOpenTreasureAdsButton, MergeSubCdAdsButton,
                       MergeShopDailyGiftAdsButton, SplashMergeShopAdsButton>();
}

}  // namespace Game
