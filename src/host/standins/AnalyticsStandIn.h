#pragma once

#include "engine/ports/AnalyticsPort.h"
#include "engine/ports/ClockPort.h"
#include "engine/ports/Settings.h"
#include "host/standins/Backstage.h"

namespace Host {

/// An analytics service that sends nothing: each call becomes a journal line, "analytics track NAME key=value …", and a
/// line of JSON in a local file, which sheds its older half when it outgrows the setting "analytics.file_kb".
class AnalyticsStandIn final : public Engine::AnalyticsPort {
public:
    AnalyticsStandIn(Backstage& backstage, const Engine::Settings& settings, const Engine::ClockPort& clock)
        : _backstage(backstage), _settings(settings), _clock(clock) {}

    void Start(const std::string&, const std::string&) override { Record("start", {}); }
    void Track(const std::string& event, const Properties& values) override { Record("track", values, event); }
    void UserSet(const Properties& values) override { Record("set", values); }
    void UserSetOnce(const Properties& values) override { Record("once", values); }
    void UserAdd(const Properties& values) override { Record("add", values); }
    std::string GetDistinctId() override { return "local"; }

private:
    void Record(const std::string& call, const Properties& properties, const std::string& event = {});
    void Append(const std::string& line);

    Backstage& _backstage;
    const Engine::Settings& _settings;
    const Engine::ClockPort& _clock;
};

}  // namespace Host
