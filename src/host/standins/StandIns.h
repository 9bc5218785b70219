#pragma once

#include "engine/ports/Ports.h"
#include "host/standins/AdsStandIn.h"
#include "host/standins/AnalyticsStandIn.h"
#include "host/standins/Backstage.h"
#include "host/standins/ConsentStandIn.h"
#include "host/standins/PhoneStandIn.h"
#include "host/standins/RemoteConfigStandIn.h"
#include "host/standins/StoreStandIn.h"
#include "host/standins/TimeStandIn.h"

namespace Host {

/// Local stand-ins for the services that a phone would reach. They use no network and no money.
struct StandIns {
    StandIns(Engine::Settings& settings, const Engine::ClockPort& clock, Engine::HttpPort& network);

    void ProvideTo(Engine::Ports& ports);

    Backstage Stage;
    TimeStandIn Time;
    PhoneStandIn Phone;
    RemoteConfigStandIn RemoteConfig;
    AnalyticsStandIn Analytics;
    AdsStandIn Ads;
    ConsentStandIn Consent;
    StoreStandIn Store;
};

}  // namespace Host
