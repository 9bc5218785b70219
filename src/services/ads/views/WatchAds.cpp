/*
 * Carries a rewarded video through a view: ShowVideoAd locks the menu and starts it,
 * OnVideoCompleted pays the reward, and OnVideoClosed unlocks the menu shortly after. The
 * listeners live between OnEnable and OnDisable, and several views may hear the same completion.
 * The reward item's mark decides which one pays. A timer and the show-failed callback also release
 * the lock.
 */
#include "services/ads/views/WatchAds.h"

#include "app/data/AppInfo.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/runtime/ZDScheduler.h"
#include "services/ads/AdManager.h"
#include "services/ads/views/VideoAdAlert.h"
#include "services/ads/views/WatchAdsBaseNode.h"
#include "services/ads/views/WatchAdsBaseView.h"

namespace Game {

template <class Base>
bool WatchAds<Base>::ShowVideoAd(VideoAdUserData userObject) {
    DisableMenuForVideoAd();
    // Cleared before the show, so a reward from the previous video cannot pass for one from this
    // video when OnVideoClosed looks at it.
    VideoDidCompleted = false;
    VideoPlaying = AdManager::Instance().ShowVideo(true, userObject);
    if (VideoPlaying) {
        // The lock is released after five seconds even if the video is still playing; VideoPlaying
        // is left as it is.
        this->StartRoutine(DelayEnableMenu());
    } else {
        EnableMenuForVideoAd();
        UpdateVideoButton(true);
    }
    return VideoPlaying;
}

template <class Base>
Routine WatchAds<Base>::DelayEnableMenu() {
    // Frees the view should the network never say that the video is over.
    constexpr float kLongestLock = 5;
    co_await Seconds(kLongestLock);
    EnableMenuForVideoAd();
}

template <class Base>
bool WatchAds<Base>::ClaimVideoAdReward(VideoAdUserData) {
    ZDEventCenter::Instance().PostEvent(DataConstant::UpdateAdsBtnState);
    return true;
}

template <class Base>
void WatchAds<Base>::ForEachListener(auto visit) {
    visit(AdListenerType::VideoDidCache, Bind(this, &WatchAds::OnVideoDidCache));
    visit(AdListenerType::VideoCacheFailed, Bind(this, &WatchAds::OnVideoCacheFailed));
    visit(AdListenerType::VideoDidDismiss, Bind(this, &WatchAds::OnVideoClosed));
    visit(AdListenerType::VideoShowFailed, Bind(this, &WatchAds::OnVideoShowFailed));
}

template <class Base>
void WatchAds<Base>::AddAdListener() {
    ForEachListener(
        [](AdListenerType type, const Action<>& listener) { AdManager::Instance().AddListener(type, listener); });
    AdManager::Instance().AddListenerVideoCompleted(Bind(this, &WatchAds::OnVideoCompleted));
}

template <class Base>
void WatchAds<Base>::RemoveAdListener() {
    ForEachListener(
        [](AdListenerType type, const Action<>& listener) { AdManager::Instance().RemoveListener(type, listener); });
    AdManager::Instance().RemoveListener(Bind(this, &WatchAds::OnVideoCompleted));
}

namespace {

/// The phone has had a video to show once: features that live on videos open from then on.
void NoteVideoLoaded() {
    // Saves only the first time, so later videos cost no write.
    if (AppInfo& info = DataManager::SharedAppInfo(); !info.IsAdSuccessCached()) {
        info.SetIsAdSuccessCached(true);
        DataManager::SaveAppData();
    }
}

}  // namespace

template <class Base>
void WatchAds<Base>::OnVideoDidCache() {
    NoteVideoLoaded();
    UpdateVideoButton(false);
}

template <class Base>
void WatchAds<Base>::OnVideoShowFailed() {
    EnableMenuForVideoAd();
    UpdateVideoButton(true);
}

template <class Base>
void WatchAds<Base>::OnVideoCompleted(AdRewardItem* item) {
    // An item that another view has already paid for is ignored here.
    if (item == nullptr || item->IsRewarded) {
        return;
    }
    // A claim that throws may have paid already, so no other view gets to pay again.
    bool isAccepted = true;
    Log::Guard("a video's reward", [&] { isAccepted = ClaimVideoAdReward(item->UserObject); });
    // A declined item stays unmarked, which leaves it for the view whose placement it is.
    if (isAccepted) {
        item->MarkRewarded();
        VideoDidCompleted = true;
    }
}

template <class Base>
void WatchAds<Base>::OnVideoClosed() {
    // The reward may still be on its way.
    constexpr float kRewardGrace = 0.1f;
    // VideoDidCompleted is read when the delay ends, not at the close. A reward that arrives 0.05
    // seconds after the close still counts, and the button is then not asked to cache another
    // video.
    const Action<> finish = Bind(this, [this] {
        VideoPlaying = false;
        EnableMenuForVideoAd();
        if (!VideoDidCompleted) {
            UpdateVideoButton(true);
        }
    });
    ZDScheduler::Instance().PerformCallback(finish, kRewardGrace, true);
}

template <class Base>
void WatchAds<Base>::OnEnable() {
    Base::OnEnable();
    AddAdListener();
    // A video that loaded before the view opened is heard of no more.
    if (AdManager::Instance().IsVideoCached(true)) {
        // The load event may have passed before the listeners were added, so the cached state is
        // checked once by hand.
        NoteVideoLoaded();
    }
}

template <class Base>
void WatchAds<Base>::OnDisable() {
    // Reverses the order of OnEnable: the listeners go before the base class shuts down.
    RemoveAdListener();
    Base::OnDisable();
}

// The member bodies are in this source file, so each base needs an instantiation here; a view on a
// new base would otherwise fail to link.
template class WatchAds<BaseView>;
template class WatchAds<ZDNode>;
template class WatchAds<ZDAlertBase>;

}  // namespace Game
