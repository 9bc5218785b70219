#pragma once

#include "services/ads/VideoAdData.h"

namespace Game {

enum class LevelType : int;

/// The player's counters for every placement of a rewarded video, and the points that lead to an interstitial.
/// "TC" is the treasure challenge.
class AdData final : public IZDCoding {
public:
    VideoAdData LifeStoreVideoAdData{VideoAdType::LifeStore, "video_ad_life"};
    VideoAdData PlayOnVideoAdData{VideoAdType::PlayOn, "video_ad_play_on"};
    VideoAdData BoosterVideoAdData{VideoAdType::FreeBooster, "video_ad_booster"};
    Game::SpinVideoAdData SpinVideoAdData{VideoAdType::LuckySpin, "video_ad_spin"};
    Game::FreeCoinsAdData FreeCoinsAdData{VideoAdType::FreeCoins, "video_ad_free_coins"};
    VideoAdData LevelCoinsAdData{VideoAdType::LvCoinsDouble, "video_ad_double_coins"};
    Game::PlayOnMoreAdData PlayOnMoreAdData{VideoAdType::PlayOnMore, "video_ad_play_on_more"};
    VideoAdData TCPlayOnVideoAdData{VideoAdType::PlayOn, "video_ad_play_on_tc"};
    Game::PlayOnMoreAdData TCPlayOnMoreAdData{VideoAdType::PlayOnMore, "video_ad_play_on_more_tc"};
    VideoAdData TCBoosterVideoAdData{VideoAdType::FreeBooster, "video_ad_booster_tc"};
    VideoAdData EnergyStoreVideoAdData{VideoAdType::EnergyStore, "video_ad_energy"};
    VideoAdData MergeShopSplashVideoAdData{VideoAdType::MergeShopSplash, "video_ad_merge_shop_splash"};
    Game::MergeShopDailyGiftAdData MergeShopDailyGiftAdData{VideoAdType::MergeShopDailyGift,
                                                            "video_ad_merge_shop_daily_gift"};
    VideoAdData MergeSubCdAdData{VideoAdType::MergeSubCb, "video_ad_merge_sub_cd"};
    VideoAdData MergeBubbleChessAdData{VideoAdType::MergeBubbleChess, "video_ad_merge_bubble_chess"};
    VideoAdData PoolPartyAdData{VideoAdType::PoolParty, "video_ad_pool_party"};

    static AdData& Current();
    /// Whether the player has come far enough to be offered videos.
    static bool IsVideoAdsActive();
    /// Whether a continue is offered for one video, rather than for a sequence of them.
    bool IsOncePlayOn(LevelType levelType);

    static int GetInterstitialValue(LevelType levelType, int levelID, bool isWin);
    /// Collects the points of a level's result. A failure after a continue by video `isProtected`: it may be kept
    /// from earning an interstitial.
    void AddInterstitialValue(LevelType levelType, int levelID, bool isWin, bool isProtected);
    /// Shows an interstitial once enough points have been collected.
    bool ShowInterstitialAds();
    /// The developer's shortcut to the interstitial: its points are earned by levels only.
    void TestAddInterstitialValue() {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    // These last only for the run.
    int _interstitialValue = 0;
    bool _isInterstitialRequested = false;
};

}  // namespace Game
