/*
 * Tracks the start of one mediation through idle, starting and started, and rates its stalls. A
 * failed start goes back to idle, so BeginInit can succeed again. The rating is set when the start
 * completes, and block times reported separately can only raise it.
 */
#include "services/ads/units/AdNetwork.h"

#include "framework/runtime/ZDThread.h"
#include "services/ads/AdRatings.h"

namespace Game {

bool AdNetwork::BeginInit(AdMediationHandlers handlers) {
    if (_adMediationInited || _adMediationIniting) {
        return false;
    }
    _adMediationIniting = true;
    _handlers = std::move(handlers);
    return true;
}

std::function<void(float)> AdNetwork::InitCompletedListener() {
    return Action<float>(Bind(this, [this](float blockTime) {
        // IsInited stays false until this delayed main-thread call has run, although the platform
        // has already reported success.
        ZDThread::RunOnMainThread(Bind(this, [this, blockTime] { OnInitCompleted(blockTime); }),
                                  AdConstant::InitCompletedDelay);
    }));
}

void AdNetwork::OnInitCompleted(float blockTime) {
    _adUserANRRate = Ads::AdData::ConvertToANRRate(blockTime);
    _adMediationIniting = false;
    _adMediationInited = true;
    _handlers.OnInitComplete(_mediation, _adUserANRRate);
}

void AdNetwork::OnBlockTimeDetected(float blockTime) {
    // Depends on the ratings being declared from mild to severe; an equal or milder one is not
    // passed on.
    if (const AdUserANRRate rate = Ads::AdData::ConvertToANRRate(blockTime); rate > _adUserANRRate) {
        _adUserANRRate = rate;
        _handlers.OnANRRateChanged(_mediation, rate);
    }
}

void AdNetwork::OnInitFailed() {
    _adMediationIniting = _adMediationInited = false;
    _handlers.OnInitFailed();
}

}  // namespace Game
