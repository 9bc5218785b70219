#pragma once

#include <functional>

#include "services/ads/AdTypes.h"

namespace Game {

/// What the units of one mediation share: the state of its start, and its stall rating for this run.
class AdNetwork : public Trackable {
public:
    explicit AdNetwork(AdMediation mediation) : _mediation(mediation) {}

    bool IsInited() const { return _adMediationInited; }
    bool IsCritical() const { return _adUserANRRate == AdUserANRRate::Critical; }

    /// False when the network is starting or has started: it then keeps its first handlers.
    bool BeginInit(AdMediationHandlers handlers);

    // What to hand the platform.
    std::function<void(float)> InitCompletedListener();
    Action<float> BlockTimeListener() { return Bind(this, &AdNetwork::OnBlockTimeDetected); }
    Action<> InitFailedListener() { return Bind(this, &AdNetwork::OnInitFailed); }

private:
    void OnInitCompleted(float blockTime);
    void OnBlockTimeDetected(float blockTime);
    void OnInitFailed();

    AdMediation _mediation;
    AdMediationHandlers _handlers;
    AdUserANRRate _adUserANRRate = AdUserANRRate::Unknow;
    bool _adMediationIniting = false;
    bool _adMediationInited = false;
};

}  // namespace Game
