#pragma once

#include "engine/ports/RemoteConfigPort.h"
#include "engine/ports/Settings.h"
#include "host/standins/Backstage.h"

namespace Host {

/// A remote-configuration service that publishes the "remote_config.values" of the settings file. The setting
/// "remote_config.fetch" is succeeds, fails or no_answer.
class RemoteConfigStandIn final : public Engine::RemoteConfigPort {
public:
    RemoteConfigStandIn(Backstage& backstage, const Engine::Settings& settings)
        : _backstage(backstage), _settings(settings) {}

    void CheckDependencies(std::function<void(bool)> done) override;
    void Fetch(std::function<void(bool)> done) override;
    void Activate(std::function<void()> done) override;
    std::optional<std::string> GetValue(const std::string& key) const override;

private:
    Backstage& _backstage;
    const Engine::Settings& _settings;
    Engine::Settings::Table _fetched;
    Engine::Settings::Table _active;
};

}  // namespace Host
