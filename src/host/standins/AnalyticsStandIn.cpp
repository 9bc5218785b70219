#include "host/standins/AnalyticsStandIn.h"

#include <fmt/chrono.h>

#include "engine/core/JsonData.h"
#include "engine/ports/Ports.h"

namespace Host {

using namespace Engine;

namespace {

/// Leaves a value as it is, but for a time, which becomes the local date and time as text.
struct Plain {
    const ClockPort& Clock;

    const auto& operator()(const auto& value) const { return value; }

    std::string operator()(const AnalyticsPort::LocalTime& time) const {
        const std::time_t local = time.UnixSeconds + Clock.UtcOffsetAt(time.UnixSeconds);
        return fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::gmtime(local));
    }
};

}  // namespace

void AnalyticsStandIn::Record(const std::string& call, const Properties& properties, const std::string& event) {
    const Plain plain{_clock};
    std::string line = "analytics " + call;
    JsonData json;
    json.Set("time", plain(LocalTime{static_cast<int64_t>(_clock.UnixSeconds())}));
    json.Set("call", call);
    if (!event.empty()) {
        line += ' ' + event;
        json.Set("event", event);
    }
    JsonData& members = json.Set("properties", JsonData::NewObject());
    for (const auto& [name, property] : properties) {
        const auto add = [&](const auto& value) {
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer loses the variant's alternative.
            line += fmt::format(" {}={}", name, plain(value));
            members.Set(name, plain(value));
        };
        std::visit(add, property);
    }
    _backstage.Record(std::move(line));
    Append(json.ToJson());
}

void AnalyticsStandIn::Append(const std::string& line) {
    constexpr size_t kKilobyte = 1024;
    const size_t limit = _settings.Int("analytics.file_kb") * kKilobyte;
    const std::string file = Ports::Files().DataDirectory() + "/standin-analytics.jsonl";
    const Engine::FileSystem::ReadResult read = Ports::Files().ReadSteadily(file);
    const std::optional<std::string>& before = read.Bytes;
    if (read.IsRefused) {
        // The lines it holds were never read, and are not lost to this one.
        return;
    }
    std::string lines = before.value_or("") + line + '\n';
    if (lines.size() > limit) {
        lines.erase(0, lines.find('\n', lines.size() - limit / 2 - 1) + 1);
    }
    Ports::Files().Write(file, lines);
}

}  // namespace Host
