/*
 * Sits in front of the given network and answers requests for one local address from the clock.
 * Start queues the ids of those requests and forwards the others; Poll returns the network's
 * completions with the queued answers added.
 */
#include "host/standins/TimeStandIn.h"

#include <algorithm>
#include <utility>

namespace Host {
namespace {

constexpr const char* kLocalUrl = "local://time";
constexpr const char* kEndpointSettings[] = {"kZDDateServerTimeUrl1", "kZDDateServerTimeUrl2", "kZDDateServerTimeUrl3",
                                             "kZDDateServerTimeUrl4"};
constexpr int kStatusOk = 200;

}  // namespace

TimeStandIn::TimeStandIn(Engine::HttpPort& network, const Engine::ClockPort& clock, Engine::Settings& settings)
    : _network(network), _clock(clock) {
    // One endpoint that is set leaves all four as they are.
    if (std::ranges::all_of(kEndpointSettings, [&](const char* name) { return settings.Text(name).empty(); })) {
        for (const char* name : kEndpointSettings) {
            settings.Set(name, kLocalUrl);
        }
    }
}

void TimeStandIn::Start(RequestId id, const Engine::HttpRequest& request) {
    if (request.Url == kLocalUrl) {
        _asked.push_back(id);
    } else {
        _network.Start(id, request);
    }
}

std::vector<TimeStandIn::Completion> TimeStandIn::Poll() {
    std::vector<Completion> completions = _network.Poll();
    // Held ids stay queued, and the first Poll after the hold answers them.
    if (IsHeld) {
        return completions;
    }
    for (const RequestId id : std::exchange(_asked, {})) {
        // Taken when polled, not when asked: a clock at 1000.5 with ServerAhead 2 gives 1002500.
        const auto milliseconds = static_cast<int64_t>((_clock.UnixSeconds() + ServerAhead) * 1000);
        completions.push_back({id, {kStatusOk, "{\"servertimestamp\":" + std::to_string(milliseconds) + "}", ""}});
    }
    return completions;
}

}  // namespace Host
