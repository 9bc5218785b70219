#pragma once

#include "engine/ports/AdPorts.h"
#include "engine/ports/Settings.h"
#include "host/standins/Backstage.h"

namespace Host {

/// A consent flow with a form of its own, whose answer is kept between runs. The setting "consent.state" is what holds
/// until then: not_required, undecided, accepted or rejected. "consent.form" is works, no_load or no_show.
class ConsentStandIn final : public Engine::ConsentPort {
public:
    ConsentStandIn(Backstage& backstage, const Engine::Settings& settings)
        : _backstage(backstage), _settings(settings) {}

    bool IsSupported() override { return _settings.Bool("consent.supported", true); }
    void Init(Listener listener) override;
    void Prepare() override;
    State GetState() override;
    int GetConsentStatus(int platformID) override;
    bool ShowConsentAlert(AlertListener listener) override;
    void ShowOptionsUpdateConsentAlert(AlertListener listener) override { ShowForm(listener); }
    void EnableTestAndAddTestDevice(const std::string& deviceID) override {
        _backstage.Record("consent test " + deviceID);
    }
    void TellNetwork(const std::string& network, bool throughAdmob, const Terms& terms) override;

private:
    void ShowForm(const AlertListener& listener);

    Backstage& _backstage;
    const Engine::Settings& _settings;
    Listener _listener;
    std::string _state;
    bool _isFormCached = false;
};

}  // namespace Host
