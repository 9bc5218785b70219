/*
 * Ties the interstitial and video units to the IronSource port. Start and stall callbacks go to
 * one shared network object, while load and show callbacks are raised again as events of the unit
 * for their format. Calls the other way pass through Ask, which answers false until the network
 * has started.
 */
#include "services/ads/units/AdIronSource.h"

#include "engine/ports/Ports.h"
#include "services/ads/units/AdNetwork.h"
#include "services/ads/units/AdPaidEvent.h"

namespace Game {

namespace {

// A type of its own gives this mediation its own Global instance, which AdMediationInit and Ask
// both reach.
struct IronSourceNetwork : AdNetwork {
    IronSourceNetwork() : AdNetwork(AdMediation::IronSource) {}
};

}  // namespace

void AdIronSource::AdMediationInit(AdIronSource& interstitial, AdIronSource& video, AdMediationHandlers handlers,
                                   bool isAutoCacheDisabled) {
    AdNetwork& network = Global<IronSourceNetwork>();
    // Claims the start before the port is touched, so a second call while starting or started
    // binds no new listener.
    if (!network.BeginInit(std::move(handlers))) {
        return;
    }
    IronSourcePort::Listener listener{
        .OnInitFailed = network.InitFailedListener(),
        .OnInitCompleted = network.InitCompletedListener(),
        .OnBlockTimeDetected = network.BlockTimeListener(),
        .OnInterstitialLoaded = interstitial.Raiser(&AdUnit::DidLoad),
        .OnInterstitialFailedToLoad = interstitial.Raiser(&AdUnit::LoadFailed),
        .OnInterstitialOpened = interstitial.Raiser(&AdUnit::DidOpen),
        .OnInterstitialClosed = interstitial.Raiser(&AdUnit::DidClose),
        .OnVideoLoaded = video.Raiser(&AdUnit::DidLoad),
        .OnVideoFailedToLoad = video.Raiser(&AdUnit::LoadFailed),
        .OnVideoOpened = video.Raiser(&AdUnit::DidOpen),
        .OnVideoFailedToOpen = video.Raiser(&AdUnit::OpenFailed),
        .OnVideoClosed = video.Raiser(&AdUnit::DidClose),
        .OnVideoCompleted = video.Raiser(&AdUnit::Completed),
        .OnPaidEvent = AdPaidEvent::OnPaidEventIronSource,
    };
    const Settings& settings = Ports::GetSettings();
    try {
        Ports::Get<IronSourcePort>().Init(settings.Text("ironsource.app_key"), settings.Text("ironsource.interstitial"),
                                          AdPaidEvent::Enabled, isAutoCacheDisabled, std::move(listener));
    } catch (const std::exception&) {
        // The network then stays starting, with no ads, until it calls back.
    }
}

// The member pointer lets one guard serve the four port calls, each made with this unit's format.
bool AdIronSource::Ask(bool (IronSourcePort::*operation)(IronSourcePort::Format)) const {
    const AdNetwork& network = Global<IronSourceNetwork>();
    if (!network.IsInited() || network.IsCritical()) {
        return false;
    }
    try {
        return (Ports::Get<IronSourcePort>().*operation)(_format);
    } catch (const std::exception&) {
        // A port that throws reads as a plain no: not loading, not ready, not started or not
        // shown.
        return false;
    }
}

}  // namespace Game
