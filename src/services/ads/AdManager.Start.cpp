/*
 * Starts advertising in stages: consent first, then the choice of a network, then the network's
 * own start. Init may be called repeatedly, and the stage decides what is left to do.
 * DoMediationInit is reached from Init or from the consent callback, and fills the interstitial
 * and video groups for the chosen network. The network answers through the handlers, where
 * InitCompleted releases the requests that were waiting and the ANR rates are recorded for the
 * next choice.
 */
#include "services/ads/AdManager.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "assets/Device.h"
#include "framework/runtime/ZDThread.h"
#include "services/ads/AdData.h"
#include "services/ads/units/AdAdmob.h"
#include "services/ads/units/AdIronSource.h"
#include "services/consent/NetworkConsent.h"

namespace Game {

AdManager::AdManager() {
    _adConsent.SetCallback({Action<>(Bind(this, &AdManager::DoMediationInit)),
                            Action<>(Bind(this, &AdManager::OnConsentFormDidCache)),
                            Action<>(Bind(this, &AdManager::OnUpdateFormDidCache))});
}

void AdManager::Init() {
    if (_stage == Stage::NotStarted) {
        // Set before consent is prepared, because DoMediationInit ignores a consent answer that
        // arrives in any other stage.
        _stage = Stage::AwaitingConsent;
        if (!_adData) {
            // This is the manager's own record of ANR rates, a different type from the AdData that
            // holds the placements' counters. ChooseNetwork reads it, so it must be loaded before
            // mediation starts.
            _adData = Ads::AdData::Load();
        }
        _isUMPConsentDisabled = !IsSupportUMPConsent() || FirebaseConfig::IsAdConsentDisabled();
        _adConsent.Init(_isUMPConsentDisabled);
        _adConsent.Prepare();
    } else if (IsIniting() && !_adConsent.IsReadyForAds()) {
        _adConsent.Prepare();
    }
    if (_adConsent.IsReadyForAds()) {
        DoMediationInit();
    }
}

void AdManager::WarmUp(int triesLeft) {
    constexpr float kRetrySeconds = 3;
    // Waits for the remote configuration, but not forever: with two tries left it goes on after
    // about six seconds with the values it has.
    if (!FirebaseConfig::IsUpdated() && triesLeft > 0) {
        ZDThread::RunOnMainThread(Bind(this, [this, triesLeft] { WarmUp(triesLeft - 1); }), kRetrySeconds);
        return;
    }
    if (AdData::IsVideoAdsActive()) {
        Init();
        PrepareVideoIfNeeded();
    }
}

void AdManager::PrepareVideoIfOffered() {
    if (!AdData::IsVideoAdsActive()) {
        return;
    }
    if (!IsInited()) {
        Init();
    }
    PrepareVideoIfNeeded();
}

void AdManager::DoMediationInit() {
    // Consent may be reported by the callback and also found ready by Init; only the first of the
    // two gets past this check.
    if (_stage != Stage::AwaitingConsent) {
        return;
    }
    ChooseNetwork();
    if (IsAdDisabled()) {
        // With advertising disabled the start counts as finished, though no groups are made here
        // and no network is started.
        _stage = Stage::Started;
        return;
    }
    // The stage moves on before the network starts, so that an InitCompleted arriving during the
    // start is not overwritten.
    _stage = Stage::StartingNetwork;
    _isUMPConsentDisabled ? NetworkConsent::AssumeConsent() : NetworkConsent::UpdateUMPConsentBeforeInit(_adMediation);
    _interstitialGroup.emplace(*this);
    _videoGroup.emplace(*this);
    _adMediation == AdMediation::Admob ? StartAdmob() : StartIronSource();
}

void AdManager::ChooseNetwork() {
    const auto isUsable = [this](AdMediation network) {
        return _adData->RateInForce(network) != AdUserANRRate::Critical;
    };
    const AdMediation preferred = FirebaseConfig::GetAdMediation();
    const AdMediation other = preferred == AdMediation::Admob ? AdMediation::IronSource : AdMediation::Admob;
    // A network whose rate is Critical gives way to the other only if that one is usable; when
    // both are Critical the preferred one stays.
    _adMediation = !isUsable(preferred) && isUsable(other) ? other : preferred;
    if (isUsable(_adMediation) && !AdConsent::IsSupportAdmobMediation()) {
        _adMediation = AdMediation::IronSource;
    }
    // Read last, since the lines above may have changed the network.
    _adUserANRRate = _adData->RateInForce(_adMediation);
}

// The video group always gets one standard unit. A second comes from the high unit if it is
// configured, or else from another standard unit unless the device is low on memory. With fill set
// to All and both special units configured, the group holds three: standard, high and extra.
void AdManager::StartAdmob() {
    const auto addIfConfigured = [this](std::unique_ptr<AdUnit> unit) {
        const bool isConfigured = !unit->ID().empty();
        if (isConfigured) {
            _videoGroup->Add(std::move(unit));
        }
        return isConfigured;
    };
    _interstitialGroup->Add(std::make_unique<AdAdmob>(AdmobPort::Format::Interstitial));
    _videoGroup->Add(std::make_unique<AdAdmob>());
    const bool fillsAll = FirebaseConfig::GetAdMediationFill() == AdMediationFill::All;
    const bool hasHighUnit = fillsAll && addIfConfigured(std::make_unique<AdAdmobHigh>());
    if (!hasHighUnit && !Device::IsLowMem2500()) {
        _videoGroup->Add(std::make_unique<AdAdmob>());
    }
    if (fillsAll) {
        addIfConfigured(std::make_unique<AdAdmobExtra>());
    }
    AdAdmob::AdMediationInit(_adUserANRRate, Handlers());
}

void AdManager::StartIronSource() {
    auto interstitial = std::make_unique<AdIronSource>(IronSourcePort::Format::Interstitial);
    auto video = std::make_unique<AdIronSource>(IronSourcePort::Format::Rewarded);
    // The units are handed over by reference before the groups take ownership. Moving the pointers
    // leaves the units where they are, but dereferencing them after the move would fail.
    AdIronSource::AdMediationInit(*interstitial, *video, Handlers(), FirebaseConfig::IsAdAutoCacheDisabled());
    _interstitialGroup->Add(std::move(interstitial));
    _videoGroup->Add(std::move(video));
}

AdMediationHandlers AdManager::Handlers() {
    return {Bind(this, &AdManager::InitCompleted), Bind(this, &AdManager::ANRRateChanged),
            Bind(this, &AdManager::InitFailed)};
}

void AdManager::InitCompleted(AdMediation mediation, AdUserANRRate rate) {
    _stage = Stage::Started;
    _adUserANRRate = rate;
    // The rate reported at the start replaces the saved one, even if it is lower; ANRRateChanged
    // can only raise it.
    _adData->SetUserANRRate(mediation, rate);
    _adData->Save();
    if (!_isUMPConsentDisabled) {
        NetworkConsent::UpdateUMPConsentAfterInit();
    }
    // Each waiting flag is cleared before its request is made, so a request that has to wait again
    // can set it anew.
    if (std::exchange(_isInterstitialRequestWaiting, false)) {
        PrepareInterstitial();
    }
    if (std::exchange(_isVideoRequestWaiting, false)) {
        PrepareVideo();
    }
    if (std::exchange(_isUMPConsentUpdateDidCacheWaitingForInit, false) && _adConsent.IsUMPConsentUpdateAlertCached()) {
        Raise(AdListenerType::UMPConsentUpdateAlertDidCache);
    }
}

void AdManager::ANRRateChanged(AdMediation mediation, AdUserANRRate rate) {
    // The saved rate and the one in use are raised separately, as they may differ; a milder report
    // changes neither.
    if (_adData->UserANRRate(mediation) < rate) {
        _adData->SetUserANRRate(mediation, rate);
        _adData->Save();
    }
    _adUserANRRate = std::max(_adUserANRRate, rate);
}

bool AdManager::HasStalled(AdMediation mediation) const {
    // Before Init has loaded the record this answers false. It reads the recorded rate, whereas
    // ChooseNetwork goes by RateInForce.
    return _adData && _adData->UserANRRate(mediation) == AdUserANRRate::Critical;
}

}  // namespace Game
