/*
 * Sends each request for an interstitial or a video by stage. Once the network has started, the
 * two ad groups answer. Before that a waiting flag remembers a prepare call and Init is started,
 * or the consent form is shown in the ad's place. The form then raises the show and dismiss events
 * of the ad it replaces, and for a video also the completion that pays the player.
 */
#include "services/ads/AdManager.h"

#include "services/consent/NetworkConsent.h"

namespace Game {

void AdManager::SetIsMute(bool isMute) {
    // The value is kept even when no group exists yet; the groups take it here only once the video
    // group is there.
    _isMute = isMute;
    if (_videoGroup) {
        _interstitialGroup->IsMute = _videoGroup->IsMute = isMute;
    }
}

bool AdManager::IsInterstitialLoading() const {
    return IsInited() ? _interstitialGroup && _interstitialGroup->IsLoading() : _isInterstitialRequestWaiting;
}

bool AdManager::IsInterstitialCached(bool includeConsent) const {
    return IsInited() ? _interstitialGroup && _interstitialGroup->IsReady() : CanFormStandIn(includeConsent);
}

void AdManager::PrepareInterstitial() {
    if (IsAdDisabled()) {
        return;
    }
    if (IsInited()) {
        _interstitialGroup->PrepareInterstitial();
    } else {
        // Until the start is done, this flag is also what makes IsInterstitialLoading answer true.
        _isInterstitialRequestWaiting = true;
        Init();
    }
}

bool AdManager::ShowInterstitial(bool includeConsent) {
    if (IsInited()) {
        return _interstitialGroup && _interstitialGroup->ShowInterstitial();
    }
    if (!CanFormStandIn(includeConsent)) {
        // With no form to show, the call becomes a request for later and reports that nothing was
        // shown. ShowVideo does not do this.
        PrepareInterstitial();
        return false;
    }
    const Action<> onDismissed = Bind(this, [this] {
        Raise(AdListenerType::InterstitialDidDismiss);
        Raise(AdListenerType::UMPConsentDidObtain);
    });
    if (!_adConsent.ShowUMPConsentAlert(nullptr, onDismissed)) {
        return false;
    }
    Raise(AdListenerType::InterstitialDidShow);
    return true;
}

bool AdManager::IsVideoLoading() const {
    return IsInited() ? _videoGroup && _videoGroup->IsLoading() : _isVideoRequestWaiting;
}

bool AdManager::IsVideoCached(bool includeConsent) const {
    // Unlike an interstitial, a video is not offered through the form once consent is completed.
    return IsInited() ? _videoGroup && _videoGroup->IsReady()
                      : CanFormStandIn(includeConsent) && !IsUMPConsentCompleted();
}

void AdManager::PrepareVideo() {
    if (IsAdDisabled()) {
        return;
    }
    if (IsInited()) {
        _videoGroup->PrepareVideo();
    } else {
        _isVideoRequestWaiting = true;
        Init();
    }
}

void AdManager::PrepareVideoIfNeeded() {
    if (!IsVideoCached(false) && !IsVideoLoading()) {
        PrepareVideo();
    }
}

bool AdManager::ShowVideo(bool includeConsent, VideoAdUserData userObject) {
    if (IsInited()) {
        return _videoGroup && _videoGroup->ShowVideo(userObject);
    }
    const Action<> onFailed = Bind(this, [this] { Raise(AdListenerType::VideoShowFailed); });
    const Action<> onDismissed = Bind(this, [this, userObject] {
        // Closing the form pays whatever the answer was. The reward goes out before the dismissal,
        // so a listener that acts on the dismissal already has it.
        VideoCompleted({.UserObject = userObject});
        Raise(AdListenerType::VideoDidDismiss);
        Raise(AdListenerType::UMPConsentDidObtain);
    });
    if (!CanFormStandIn(includeConsent) || !_adConsent.ShowUMPConsentAlert(onFailed, onDismissed)) {
        return false;
    }
    Raise(AdListenerType::VideoDidShow);
    return true;
}

void AdManager::ShowUMPConsentAlert() {
    if (IsUMPConsentRequiredAndReady()) {
        _adConsent.ShowUMPConsentAlert(nullptr, Bind(this, [this] { Raise(AdListenerType::UMPConsentDidObtain); }));
    }
}

void AdManager::ShowUMPConsentOptionsAlert() {
    const Action<> onDismissed = Bind(this, [this] {
        if (IsInited()) {
            NetworkConsent::UpdateUMPConsentBeforeInit(_adMediation);
            NetworkConsent::UpdateUMPConsentAfterInit();
        }
        Raise(AdListenerType::UMPConsentDidObtain);
    });
    _adConsent.ShowUMPOptionsUpdateConsentAlert(nullptr, onDismissed);
}

bool AdManager::CanFormStandIn(bool includeConsent) const {
    // IsIniting covers two stages and the consent check allows nothing past AwaitingConsent, so
    // together they leave AwaitingConsent alone.
    return (includeConsent || _forceAdsIncludeConsent) && IsIniting() && IsUMPConsentRequiredAndReady();
}

void AdManager::OnConsentFormDidCache() {
    if (_forceAdsIncludeConsent && IsIniting()) {
        // One form can replace either kind of ad, so both are announced as cached.
        Raise(AdListenerType::InterstitialDidCache);
        Raise(AdListenerType::VideoDidCache);
    }
    Raise(AdListenerType::UMPConsentDidCache);
}

void AdManager::OnUpdateFormDidCache() {
    // Before the start the event is held back and only this flag records it.
    _isUMPConsentUpdateDidCacheWaitingForInit = !IsInited();
    if (IsInited()) {
        Raise(AdListenerType::UMPConsentUpdateAlertDidCache);
    }
}

}  // namespace Game
