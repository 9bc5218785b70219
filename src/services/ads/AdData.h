#pragma once

#include "services/ads/VideoAdData.h"

namespace Game {

enum class LevelType : int;

/// The player's counters for every placement of a rewarded video, and the points that lead to an interstitial.
/// "TC" is the treasure challenge.
class AdData final : public IZDCoding {
public:
    VideoAdData LifeStoreVideoAdData{"video_ad_life"};
    VideoAdData PlayOnVideoAdData{"video_ad_play_on"};
    VideoAdData BoosterVideoAdData{"video_ad_booster"};
    Game::SpinVideoAdData SpinVideoAdData{"video_ad_spin"};
    Game::FreeCoinsAdData FreeCoinsAdData{"video_ad_free_coins"};
    VideoAdData LevelCoinsAdData{"video_ad_double_coins"};
    Game::PlayOnMoreAdData PlayOnMoreAdData{"video_ad_play_on_more"};
    VideoAdData TCPlayOnVideoAdData{"video_ad_play_on_tc"};
    Game::PlayOnMoreAdData TCPlayOnMoreAdData{"video_ad_play_on_more_tc"};
    VideoAdData TCBoosterVideoAdData{"video_ad_booster_tc"};
    VideoAdData EnergyStoreVideoAdData{"video_ad_energy"};
    VideoAdData MergeShopSplashVideoAdData{"video_ad_merge_shop_splash"};
    Game::MergeShopDailyGiftAdData MergeShopDailyGiftAdData{"video_ad_merge_shop_daily_gift"};
    VideoAdData MergeSubCdAdData{"video_ad_merge_sub_cd"};
    VideoAdData MergeBubbleChessAdData{"video_ad_merge_bubble_chess"};
    VideoAdData PoolPartyAdData{"video_ad_pool_party"};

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
