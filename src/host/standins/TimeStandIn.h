#pragma once

#include "engine/ports/ClockPort.h"
#include "engine/ports/HttpPort.h"
#include "engine/ports/Settings.h"

namespace Host {

/// Answers the server-time request from the local clock, and passes every other request on.
/// Energy and producers stand still until a server time has arrived, so a game without endpoints needs this.
class TimeStandIn final : public Engine::HttpPort {
public:
    /// Points the time endpoints here unless at least one of them is set.
    TimeStandIn(Engine::HttpPort& network, const Engine::ClockPort& clock, Engine::Settings& settings);

    /// How far the time servers are ahead of the device's clock. A player who set the device's clock ahead of the
    /// world's makes this negative.
    double ServerAhead = 0;
    /// While set, the servers do not answer; the questions wait for them.
    bool IsHeld = false;

    void Start(RequestId id, const Engine::HttpRequest& request) override;
    std::vector<Completion> Poll() override;
    bool IsReachable() const override { return _network.IsReachable(); }

private:
    Engine::HttpPort& _network;
    const Engine::ClockPort& _clock;
    std::vector<RequestId> _asked;
};

}  // namespace Host
