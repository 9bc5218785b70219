/*
 * Runs the ad test panel: Start finds the buttons and their labels, hooks the clicks and
 * subscribes to AdManager. A click asks AdManager to show or load an ad, and the later callbacks
 * rewrite the two status labels by asking AdManager again, so the panel keeps no ad state of its
 * own. The one flag it holds says whether the listeners are registered, and it follows the panel
 * being enabled and disabled.
 */
#include "tools/testscene/TestAdsLayer.h"

#include "framework/platform/ZDSystemMessage.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "services/ads/AdManager.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {

void TestAdsLayer::Start() {
    _gdprButton = Child("GDPRTestBtn");
    _ironSourceButton = Child("IronSourceBtn");
    _videoButton = Child("VideoBtn");
    _videoText = _videoButton->Child<Text>("Text");
    _interstitialButton = Child("InterstitialBtn");
    _interstitialText = _interstitialButton->Child<Text>("Text");
    ButtonManager::AddListener(_ironSourceButton->Get<ZDButton>(), Bind(this, &TestAdsLayer::OnShowIronSouceTestSuite));
    ButtonManager::AddListener(_gdprButton->Get<ZDButton>(), Bind(this, &TestAdsLayer::OnGDPRTestButtonPressed));
    ButtonManager::AddListener(_videoButton->Get<ZDButton>(), Bind(this, &TestAdsLayer::OnVideoClicked));
    ButtonManager::AddListener(_interstitialButton->Get<ZDButton>(), Bind(this, &TestAdsLayer::OnInterstitialClicked));
    AddAdListener();
}

void TestAdsLayer::AddAdListener() {
    // OnEnable and Start both come here, in addition to outside callers, so the flag makes a
    // repeated call harmless until RemoveAdListener clears it.
    if (_isAdListenInited) {
        return;
    }
    _isAdListenInited = true;
    AdManager& ads = AdManager::Instance();
    ads.AddListener(AdListenerType::VideoDidCache, Bind(this, &TestAdsLayer::OnVideoDidCache));
    ads.AddListener(AdListenerType::VideoShowFailed, Bind(this, &TestAdsLayer::OnVideoShowFailed));
    ads.AddListener(AdListenerType::VideoDidDismiss, Bind(this, &TestAdsLayer::OnVideoDidDismiss));
    ads.AddListenerVideoCompleted(Bind(this, &TestAdsLayer::OnVideoCompleted));
    ads.AddListener(AdListenerType::InterstitialDidCache, Bind(this, &TestAdsLayer::OnInterstitialDidCache));
    ads.AddListener(AdListenerType::InterstitialDidDismiss, Bind(this, &TestAdsLayer::OnInterstitialDidDismiss));
}

// Mirrors AddAdListener registration by registration, with the same type and method; a listener
// added there needs its removal here, or it would stay registered after the panel is disabled.
void TestAdsLayer::RemoveAdListener() {
    if (!_isAdListenInited) {
        return;
    }
    _isAdListenInited = false;
    AdManager& ads = AdManager::Instance();
    ads.RemoveListener(AdListenerType::VideoDidCache, Bind(this, &TestAdsLayer::OnVideoDidCache));
    ads.RemoveListener(AdListenerType::VideoShowFailed, Bind(this, &TestAdsLayer::OnVideoShowFailed));
    ads.RemoveListener(AdListenerType::VideoDidDismiss, Bind(this, &TestAdsLayer::OnVideoDidDismiss));
    ads.RemoveListener(Bind(this, &TestAdsLayer::OnVideoCompleted));
    ads.RemoveListener(AdListenerType::InterstitialDidCache, Bind(this, &TestAdsLayer::OnInterstitialDidCache));
    ads.RemoveListener(AdListenerType::InterstitialDidDismiss, Bind(this, &TestAdsLayer::OnInterstitialDidDismiss));
}

void TestAdsLayer::UpdateVideoStatus() {
    const AdManager& ads = AdManager::Instance();
    // A cached video wins over one that is loading. The failed text stands for everything else, so
    // it also shows when no load is under way.
    _videoText->SetText(TestText(ads.IsVideoCached(true) ? "Ads.VideoCached"
                                 : ads.IsVideoLoading()  ? "Ads.VideoLoading"
                                                         : "Ads.VideoFailed"));
}

void TestAdsLayer::UpdateInterstitialStatus() {
    const AdManager& ads = AdManager::Instance();
    _interstitialText->SetText(TestText(ads.IsInterstitialCached(true) ? "Ads.InterstitialCached"
                                        : ads.IsInterstitialLoading()  ? "Ads.InterstitialLoading"
                                                                       : "Ads.InterstitialFailed"));
}

void TestAdsLayer::OnVideoClicked() {
    AdManager& ads = AdManager::Instance();
    if (ads.IsVideoCached(true)) {
        // Only a refused show refreshes the label here; after an accepted one the callbacks do it.
        // A click while a video is loading does nothing.
        if (!ads.ShowVideo(true, {})) {
            UpdateVideoStatus();
        }
    } else if (!ads.IsVideoLoading()) {
        ads.PrepareVideo();
        UpdateVideoStatus();
    }
}

void TestAdsLayer::OnInterstitialClicked() {
    // Unlike the video button, this one never asks for a load: a refusal only refreshes the label.
    if (!AdManager::Instance().ShowInterstitial(true)) {
        UpdateInterstitialStatus();
    }
}

void TestAdsLayer::OnVideoCompleted(AdRewardItem* item) {
    // A missing item, or one already marked as rewarded, is logged and gets no message.
    if (!item || item->IsRewarded) {
        Log::Error("[E]: 视频广告奖励丢失!");
        return;
    }
    item->MarkRewarded();
    ZDSystemMessage::ShowMessage(TestText("Ads.Rewarded"));
}

}  // namespace Game::Tests
