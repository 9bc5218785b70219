#pragma once

#include "engine/ports/AdPorts.h"
#include "framework/Prelude.h"
#include "framework/runtime/Singleton.h"

namespace Game {

enum class AdUMPConsentStatus { Unknow = 0, Consent = 1, NotConsent = 2 };
enum class AdATTConsentStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authroized = 3 };
enum class AdUMPConsentPlatformID {
    None = 0,
    Google,
    IronSource,
    UnityAds,
    Meta,
    Mintegral,
    Liftoff,
    FyberDT,
    Pangle,
    Inmobi
};

/// The game's side of the platform's consent flow. With the flow off it is ready and completed by itself, and
/// every other answer is no.
class AdConsent final : public Singleton<AdConsent> {
public:
    static bool IsSupportAdmobMediation();
    static bool IsSupportUMPConsent();

    void SetCallback(ConsentPort::Listener listener) { _listener = std::move(listener); }
    void Init(bool isUMPDisabled);
    /// May be called any number of times.
    void Prepare();

    bool IsUMPConsentCompleted() const { return _isUMPConsentDisabled || State().IsCompleted; }
    bool IsReadyForAds() const { return _isUMPConsentDisabled || State().IsReadyForAds; }
    bool IsUMPConsentObtained() const { return State().IsAccepted || State().IsRejected; }
    bool IsUMPConsentObtainedAndAccepted() const { return State().IsAccepted; }
    bool IsUMPConsentObtainedAndRejected() const { return State().IsRejected; }
    bool IsUMPConsentRequiredAndReady() const { return State().IsRequiredAndReady; }
    bool IsUMPConsentRejectedAndReadyAgain() const { return State().IsRejectedAndReadyAgain; }
    bool IsUMPConsentUpdateAlertCached() const { return State().IsUpdateFormCached; }
    bool IsUMPOptionsRequired() const { return State().IsOptionsRequired; }
    std::string GetUMPConsentString() const { return State().ConsentString; }
    AdUMPConsentStatus GetUMPConsentStatus(AdUMPConsentPlatformID platformID) const;

    /// Answers whether the form is being shown.
    bool ShowUMPConsentAlert(Action<> onShowFailed, Action<> onDidDismiss) const;
    void ShowUMPOptionsUpdateConsentAlert(Action<> onShowFailed, Action<> onDidDismiss) const;
    void EnableTestAndAddTestDevice(const std::string& deviceID) const;
    /// There is no tracking-permission prompt on this platform.
    bool IsATTConsentRequired() const { return false; }
    void ShowATTConsentAlert(const Action<>& /*onDidDismiss*/) const {}
    AdATTConsentStatus GetATTConsentStatus() const { return AdATTConsentStatus::NotDetermined; }

private:
    static ConsentPort& Port();
    ConsentPort::State State() const;

    ConsentPort::Listener _listener;
    bool _isUMPConsentDisabled = false;
    bool _isConnected = false;
};

}  // namespace Game
