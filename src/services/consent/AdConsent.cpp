#include "services/consent/AdConsent.h"

#include "engine/ports/Ports.h"

namespace Game {

ConsentPort& AdConsent::Port() {
    return Ports::Get<ConsentPort>();
}

bool AdConsent::IsSupportAdmobMediation() {
    return Ports::Get<AdmobPort>().IsSupportAdmobMediation();
}

void AdConsent::Init(bool isUMPDisabled) {
    _isUMPConsentDisabled = isUMPDisabled;
    if (!isUMPDisabled && !std::exchange(_isConnected, true)) {
        Port().Init(_listener);
    }
}

void AdConsent::Prepare() {
    if (_isUMPConsentDisabled) {
        _listener.OnConsentCompleted();
    } else if (_isConnected) {
        Port().Prepare();
    }
}

AdUMPConsentStatus AdConsent::GetUMPConsentStatus(AdUMPConsentPlatformID platformID) const {
    return static_cast<AdUMPConsentStatus>(_isConnected ? Port().GetConsentStatus(ToInt(platformID)) : 0);
}

bool AdConsent::ShowUMPConsentAlert(Action<> onShowFailed, Action<> onDidDismiss) const {
    return _isConnected && Port().ShowConsentAlert({std::move(onShowFailed), std::move(onDidDismiss)});
}

void AdConsent::ShowUMPOptionsUpdateConsentAlert(Action<> onShowFailed, Action<> onDidDismiss) const {
    _isConnected ? Port().ShowOptionsUpdateConsentAlert({std::move(onShowFailed), std::move(onDidDismiss)})
                 : onShowFailed();
}

void AdConsent::EnableTestAndAddTestDevice(const std::string& deviceID) const {
    if (_isConnected) {
        Port().EnableTestAndAddTestDevice(deviceID);
    }
}

}  // namespace Game
