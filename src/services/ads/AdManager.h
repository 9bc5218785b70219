#pragma once

#include "services/ads/AdCallback.h"
#include "services/ads/AdRatings.h"
#include "services/ads/units/AdInterstitialGroup.h"
#include "services/ads/units/AdVideoGroup.h"
#include "services/consent/AdConsent.h"

namespace Game {

/// The game's one front to advertising. It starts when an advertisement is first wanted: consent is settled, and then
/// one of two networks is chosen by how badly each has stalled the game before. Until then the consent form may
/// stand in for an advertisement, and pays like one.
class AdManager final : public Singleton<AdManager>, public AdCallback {
public:
    AdManager();

    /// A repeated call retries the step that is pending.
    void Init();
    /// Waits a while for remote configuration, and then starts and asks for a video if the player is offered any.
    void WarmUp(int triesLeft = kWarmUpTries);
    bool IsInited() const { return _stage == Stage::Started; }
    bool IsIniting() const { return _stage == Stage::AwaitingConsent || _stage == Stage::StartingNetwork; }
    bool IsAdDisabled() const { return _adUserANRRate == AdUserANRRate::Critical; }
    AdUserANRRate GetAdUserANRRate() const { return _adUserANRRate; }
    AdMediation CurrentAdMediation() const { return _adMediation; }
    bool IsAdMobANR() const { return HasStalled(AdMediation::Admob); }
    bool IsIronSourceANR() const { return HasStalled(AdMediation::IronSource); }
    bool IsMute() const { return _isMute; }
    void SetIsMute(bool isMute);

    bool IsInterstitialLoading() const;
    bool IsInterstitialCached(bool includeConsent = true) const;
    void PrepareInterstitial();
    bool ShowInterstitial(bool includeConsent = true);

    bool IsVideoLoading() const;
    bool IsVideoCached(bool includeConsent = true) const;
    void PrepareVideo();
    /// Unless one is cached or loading.
    void PrepareVideoIfNeeded();
    /// When the player is offered videos at all: starts advertising if it has not started, and asks for a video.
    void PrepareVideoIfOffered();
    bool ShowVideo(bool includeConsent, VideoAdUserData userObject);

    static bool IsSupportUMPConsent() { return AdConsent::IsSupportUMPConsent(); }
    void ForceAllAdsIncludeConsent(bool includeConsent) { _forceAdsIncludeConsent = includeConsent; }
    bool IsUMPConsentCompleted() const { return _adConsent.IsUMPConsentCompleted(); }
    bool IsUMPConsentRequiredAndReady() const {
        return _stage <= Stage::AwaitingConsent && _adConsent.IsUMPConsentRequiredAndReady();
    }
    bool IsUMPConsentObtainedAndAccepted() const { return _adConsent.IsUMPConsentObtainedAndAccepted(); }
    bool IsUMPConsentObtainedAndRejected() const { return _adConsent.IsUMPConsentObtainedAndRejected(); }
    bool IsUMPConsentRejectedAndReadyAgain() const {
        return IsInited() && _adConsent.IsUMPConsentRejectedAndReadyAgain();
    }
    bool IsUMPConsentOptionsRequired() const { return _adConsent.IsUMPOptionsRequired(); }
    void ShowUMPConsentAlert();
    void ShowUMPConsentOptionsAlert();
    /// There is no tracking-permission prompt on this platform.
    bool IsATTConsentRequiredAndMainSceneReady() const { return false; }
    bool IsATTConsentRequired() const { return false; }
    void ShowATTConsentAlert() {}

private:
    enum class Stage { NotStarted, AwaitingConsent, StartingNetwork, Started };

    static constexpr int kWarmUpTries = 10;

    void DoMediationInit();
    void ChooseNetwork();
    void StartAdmob();
    void StartIronSource();
    AdMediationHandlers Handlers();
    void InitCompleted(AdMediation mediation, AdUserANRRate rate);
    void InitFailed() { _stage = Stage::NotStarted; }
    void ANRRateChanged(AdMediation mediation, AdUserANRRate rate);
    bool HasStalled(AdMediation mediation) const;

    bool CanFormStandIn(bool includeConsent) const;
    void OnConsentFormDidCache();
    void OnUpdateFormDidCache();

    Stage _stage = Stage::NotStarted;
    AdConsent& _adConsent = AdConsent::Instance();
    std::unique_ptr<Ads::AdData> _adData;
    AdMediation _adMediation = AdMediation::Admob;
    AdUserANRRate _adUserANRRate = AdUserANRRate::Unknow;
    std::optional<AdInterstitialGroup> _interstitialGroup;
    std::optional<AdVideoGroup> _videoGroup;
    bool _isUMPConsentDisabled = false;
    bool _forceAdsIncludeConsent = true;
    bool _isMute = false;
    // What came before the network had started.
    bool _isUMPConsentUpdateDidCacheWaitingForInit = false;
    bool _isInterstitialRequestWaiting = false;
    bool _isVideoRequestWaiting = false;
};

}  // namespace Game
