/*
 * Runs one AdMob unit through load, show and close. Prepare starts a load, OnLoaded keeps the ad,
 * and Show moves it aside for display so that the unit can load the next one meanwhile. AdMob's
 * events are passed to the main thread with a short delay before they change the unit's state or
 * reach its listeners. The network's start is shared by all units and goes through one global
 * AdNetwork.
 */
#include "services/ads/units/AdAdmob.h"

#include "engine/ports/Ports.h"
#include "framework/runtime/ZDThread.h"
#include "services/ads/units/AdNetwork.h"
#include "services/ads/units/AdPaidEvent.h"

namespace Game {

namespace {

constexpr float kEventDelay = 0.1f;

struct AdmobNetwork : AdNetwork {
    AdmobNetwork() : AdNetwork(AdMediation::Admob) {}
};

AdmobPort& Admob() {
    return Ports::Get<AdmobPort>();
}

}  // namespace

void AdAdmob::AdMediationInit(AdUserANRRate userANRRate, AdMediationHandlers handlers) {
    AdNetwork& network = Global<AdmobNetwork>();
    // The handlers are handed over before AdMob is started, so they are in place when its
    // listeners are called.
    if (!network.BeginInit(std::move(handlers))) {
        return;
    }
    try {
        Admob().Init(ToInt(userANRRate), network.InitCompletedListener(), network.BlockTimeListener());
    } catch (const std::exception&) {
        // The network then stays starting, with no ads, for the rest of the run.
    }
}

std::string AdAdmob::ID() const {
    return Ports::GetSettings().Text(_format == AdmobPort::Format::Rewarded ? "admob.rewarded" : "admob.interstitial");
}

std::string AdAdmobHigh::ID() const {
    return Ports::GetSettings().Text("admob.rewarded_high");
}

std::string AdAdmobExtra::ID() const {
    return Ports::GetSettings().Text("admob.rewarded_extra");
}

bool AdAdmob::IsPreparingTimeout() const {
    return _loadingSince && Time::RealNow() - *_loadingSince > AdConstant::AdPreparingTimeoutInterval;
}

bool AdAdmob::IsCachedOutdated() const {
    // An ad of exactly 3000 seconds still counts as fresh. One that can no longer be shown is not
    // outdated, merely not ready.
    return _ad && _ad->CanShowAd() && Time::RealNow() - _cachedTime > AdConstant::AdCacheOutdatedInterval;
}

bool AdAdmob::Prepare(bool isMute) {
    // The result tells whether a load is under way, so a unit that already has an ad also answers
    // false.
    if (Global<AdmobNetwork>().IsCritical() || IsReady()) {
        return false;
    }
    _ad = nullptr;
    // A load that never answers must not block the unit for the whole run.
    if (IsLoading() && !IsPreparingTimeout()) {
        // A load begun 60 seconds ago is left to run and counts as success; after more than 120
        // seconds a new one is sent.
        return true;
    }
    Admob().SetApplicationVolume(isMute ? 0 : 1);
    _loadingSince = Time::RealNow();
    using Loaded = std::shared_ptr<AdmobPort::Ad>;
    Admob().Load(_format, ID(), Action<Loaded>(Bind(this, [this](const Loaded& ad) {
                     ZDThread::RunOnMainThread(Bind(this, [this, ad] { OnLoaded(ad); }), kEventDelay);
                 })));
    return true;
}

bool AdAdmob::Show(bool isMute) {
    if (IsCachedOutdated()) {
        _ad = nullptr;
    }
    if (!IsReady()) {
        return false;
    }
    _loadingSince.reset();
    Admob().SetApplicationVolume(isMute ? 0 : 1);
    // The member keeps the ad alive while it is on screen and its events are still to come.
    _adDisplaying = std::exchange(_ad, nullptr);
    // A reward or close left from the previous show must not pair up with an event of this one.
    _isVideoPlayFinished = _isVideoDidClose = false;
    _adDisplaying->Show({.Opened = Later(Bind(this, [this] { DidOpen.Run(); })),
                         .Closed = Later(Bind(this, &AdAdmob::OnClosed)),
                         .Failed = Later(Bind(this, [this] { OpenFailed.Run(); })),
                         .Rewarded = Later(Bind(this, &AdAdmob::OnRewarded)),
                         .Paid = Action<AdmobPort::AdValue>(Bind(this, [this](AdmobPort::AdValue value) {
                             ZDThread::RunOnMainThread(Bind(this, [value] { AdPaidEvent::OnPaidEventAdmob(value); }),
                                                       kEventDelay);
                         }))});
    return true;
}

std::function<void()> AdAdmob::Later(Action<> action) {
    return Action<>(Bind(this, [action = std::move(action)] { ZDThread::RunOnMainThread(action, kEventDelay); }));
}

void AdAdmob::OnLoaded(std::shared_ptr<AdmobPort::Ad> ad) {
    // The unit stops loading before any listener runs, so a listener to LoadFailed can call
    // Prepare again at once.
    _loadingSince.reset();
    if (!ad) {
        LoadFailed.Run();
        return;
    }
    _ad = std::move(ad);
    _cachedTime = Time::RealNow();
    DidLoad.Run();
}

void AdAdmob::OnRewarded() {
    _isVideoPlayFinished = true;
    CompleteIfBothCame();
}

void AdAdmob::OnClosed() {
    _isVideoDidClose = true;
    // If the reward came first, Completed runs before DidClose; if it comes after the close,
    // Completed follows DidClose.
    CompleteIfBothCame();
    if (_format == AdmobPort::Format::Interstitial) {
        // An interstitial is let go here without waiting for a reward. A rewarded ad closed early
        // is held until the next Show replaces it.
        _adDisplaying = nullptr;
    }
    DidClose.Run();
}

void AdAdmob::CompleteIfBothCame() {
    if (_isVideoPlayFinished && _isVideoDidClose) {
        // Both flags are cleared before the payout, so a repeated reward or close alone cannot
        // complete the video twice.
        _isVideoPlayFinished = _isVideoDidClose = false;
        _adDisplaying = nullptr;
        Completed.Run();
    }
}

}  // namespace Game
