#include "host/standins/StandIns.h"

namespace Host {

StandIns::StandIns(Engine::Settings& settings, const Engine::ClockPort& clock, Engine::HttpPort& network)
    : Time(network, clock, settings),
      Phone(Stage, settings),
      RemoteConfig(Stage, settings),
      Analytics(Stage, settings, clock),
      Ads(Stage, settings),
      Consent(Stage, settings),
      Store(Stage, settings) {}

void StandIns::ProvideTo(Engine::Ports& ports) {
    ports.Provide<Engine::HttpPort>(Time);
    ports.Provide<Engine::PhonePort>(Phone);
    ports.Provide<Engine::RemoteConfigPort>(RemoteConfig);
    ports.Provide<Engine::AnalyticsPort>(Analytics);
    // One object serves both ad ports, so they share its state.
    ports.Provide<Engine::AdmobPort>(Ads);
    ports.Provide<Engine::IronSourcePort>(Ads);
    ports.Provide<Engine::ConsentPort>(Consent);
    ports.Provide<Engine::StorePort>(Store);
}

}  // namespace Host
