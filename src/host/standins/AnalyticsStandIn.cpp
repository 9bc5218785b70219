#include "host/standins/AnalyticsStandIn.h"

#include <fmt/chrono.h>

namespace Host {
namespace {

struct ValueWriter {
    const Engine::ClockPort& Clock;

    std::string operator()(const auto& value) const { return fmt::format("{}", value); }

    std::string operator()(const Engine::AnalyticsPort::LocalTime& time) const {
        const std::time_t local = time.UnixSeconds + Clock.UtcOffsetAt(time.UnixSeconds);
        return fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::gmtime(local));
    }
};

}  // namespace

void AnalyticsStandIn::Record(const std::string& call, const Properties& properties) {
    std::string line = "analytics " + call;
    for (const auto& [name, value] : properties) {
        line += ' ' + name + '=' + std::visit(ValueWriter{_clock}, value);
    }
    _backstage.Record(std::move(line));
}

}  // namespace Host
