#pragma once

#include <string>

#include "framework/Prelude.h"
#include "services/remote/FirebaseConfig.h"

namespace Game {

/// How badly a network's start held up the main thread. Critical switches advertisements off.
enum class AdUserANRRate { Unknow = 0, Normal = 1, Slow = 2, Suspected = 3, Critical = 4 };

/// All in seconds.
namespace AdConstant {
constexpr float AdCacheOutdatedInterval = 3000;
constexpr float AdPreparingTimeoutInterval = 120;
constexpr float AdANRTimeSlow = 0.8f;
constexpr float AdANRTimeSuspected = 2;
constexpr float AdANRTimeCritical = 5.1f;
constexpr int AdVideoExtraPrepareDelay = 15;
/// The game lets a network settle for this long before it believes that the network has started.
constexpr float InitCompletedDelay = 0.5f;
}  // namespace AdConstant

/// The places that offer a rewarded video.
NAMED_ENUM(VideoAdType, None = 0, LifeStore, PlayOn, FreeBooster, LuckySpin, FreeCoins, FreeCoinsDouble, PremiumSlot,
           LvCoinsDouble, PlayOnMore, TCPlayOn, TCPlayOnMore, EnergyStore, MergeShopSplash, MergeShopDailyGift,
           MergeSubCb, MergeOpenTreasure, MergeBubbleChess, PoolParty);

/// Travels with a video, and tells the view that offered it which placement to pay.
struct VideoAdUserData {
    VideoAdType AdScene = VideoAdType::None;
};

/// A video that was watched to its end. The listener that pays it marks it, so that it pays once.
struct AdRewardItem {
    /// Empty when the consent form stood in for the video.
    std::string VideoID;
    VideoAdUserData UserObject;
    bool IsRewarded = false;

    void MarkRewarded() { IsRewarded = true; }
};

/// The ad manager's handlers for what a network says about its start.
struct AdMediationHandlers {
    Action<AdMediation, AdUserANRRate> OnInitComplete;
    Action<AdMediation, AdUserANRRate> OnANRRateChanged;
    Action<> OnInitFailed;
};

}  // namespace Game
