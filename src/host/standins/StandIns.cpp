#include "host/standins/StandIns.h"

namespace Host {

StandIns::StandIns(Engine::Settings& settings, const Engine::ClockPort& clock, Engine::HttpPort& network)
    : Time(network, clock, settings), Phone(Stage, settings), RemoteConfig(Stage, settings), Analytics(Stage, clock) {}

void StandIns::ProvideTo(Engine::Ports& ports) {
    ports.Provide<Engine::HttpPort>(Time);
    ports.Provide<Engine::PhonePort>(Phone);
    ports.Provide<Engine::RemoteConfigPort>(RemoteConfig);
    ports.Provide<Engine::AnalyticsPort>(Analytics);
}

}  // namespace Host
