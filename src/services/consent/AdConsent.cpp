/*
 * Wraps the platform's consent port so that a missing or throwing port turns into an ordinary
 * answer. Init connects the listener to the port, Prepare starts the flow, and the remaining
 * instance calls reach the port only once connected. SetCallback belongs before Init, because the
 * listener is handed over on the call that connects.
 */
#include "services/consent/AdConsent.h"

#include "engine/ports/Ports.h"

namespace Game {

namespace {

/// A consent flow that is missing or fails answers as one that has nothing to offer.
template <class Result, class Call>
Result Ask(Result fallback, Call&& call) {
    // Finding the port happens inside the call as well, so a port lookup that throws a
    // std::exception also ends in the fallback.
    try {
        return call();
    } catch (const std::exception& failure) {
        Log::Warning("The consent flow failed: {}", failure.what());
        return fallback;
    }
}

}  // namespace

ConsentPort& AdConsent::Port() {
    return Ports::Get<ConsentPort>();
}

bool AdConsent::IsSupportAdmobMediation() {
    // The fallback is yes here, unlike the other support check: without an answer, mediation
    // through AdMob counts as supported.
    return Ask(true, [] { return Ports::Get<AdmobPort>().IsSupportAdmobMediation(); });
}

bool AdConsent::IsSupportUMPConsent() {
    return Ask(false, [] { return Port().IsSupported(); });
}

void AdConsent::Init(bool isUMPDisabled) {
    _isUMPConsentDisabled = isUMPDisabled;
    // A failed attempt leaves _isConnected false, so a later Init tries again; after a success the
    // port is not initialised twice.
    if (!isUMPDisabled && !_isConnected) {
        _isConnected = Ask(false, [this] {
            Port().Init(_listener);
            return true;
        });
    }
}

void AdConsent::Prepare() {
    if (_isUMPConsentDisabled) {
        // With the flow disabled nothing will come from the port, so completion is reported from
        // here, before Prepare returns.
        _listener.OnConsentCompleted();
    } else if (_isConnected) {
        Ask(true, [] {
            Port().Prepare();
            return true;
        });
    }
}

ConsentPort::State AdConsent::State() const {
    return _isConnected ? Ask(ConsentPort::State(), [] { return Port().GetState(); }) : ConsentPort::State();
}

AdUMPConsentStatus AdConsent::GetUMPConsentStatus(AdUMPConsentPlatformID platformID) const {
    // 0 is Unknow, which is the answer both without a connection and after a failure.
    const int status = _isConnected ? Ask(0, [platformID] { return Port().GetConsentStatus(ToInt(platformID)); }) : 0;
    return static_cast<AdUMPConsentStatus>(status);
}

bool AdConsent::ShowUMPConsentAlert(Action<> onShowFailed, Action<> onDidDismiss) const {
    return _isConnected &&
           Ask(false, [&] { return Port().ShowConsentAlert({std::move(onShowFailed), std::move(onDidDismiss)}); });
}

void AdConsent::ShowUMPOptionsUpdateConsentAlert(Action<> onShowFailed, Action<> onDidDismiss) const {
    // Without a connection the caller hears of it through onShowFailed; ShowUMPConsentAlert
    // instead returns false and calls neither callback.
    if (!_isConnected) {
        onShowFailed();
        return;
    }
    Ask(true, [&] {
        Port().ShowOptionsUpdateConsentAlert({std::move(onShowFailed), std::move(onDidDismiss)});
        return true;
    });
}

void AdConsent::EnableTestAndAddTestDevice(const std::string& deviceID) const {
    if (_isConnected) {
        Ask(true, [&] {
            Port().EnableTestAndAddTestDevice(deviceID);
            return true;
        });
    }
}

}  // namespace Game
