#include "host/standins/RemoteConfigStandIn.h"

namespace Host {

RemoteConfigStandIn::RemoteConfigStandIn(Backstage& backstage, const Engine::Settings& settings)
    : IsAvailable(settings.Bool("remote_config.available", true)),
      FetchSucceeds(settings.Bool("remote_config.fetch_succeeds", true)),
      Published(settings.Section("remote_config.values")),
      _backstage(backstage) {}

void RemoteConfigStandIn::CheckDependencies(std::function<void(bool)> done) {
    _backstage.Record("remote check");
    _backstage.Defer([this, done] { done(IsAvailable); });
}

void RemoteConfigStandIn::Fetch(std::function<void(bool)> done) {
    _backstage.Record("remote fetch");
    _backstage.Defer([this, done] {
        if (FetchSucceeds) {
            _fetched = Published;
        }
        done(FetchSucceeds);
    });
}

void RemoteConfigStandIn::Activate(std::function<void()> done) {
    _backstage.Record("remote activate");
    _backstage.Defer([this, done] {
        _active = _fetched;
        done();
    });
}

std::optional<std::string> RemoteConfigStandIn::GetValue(const std::string& key) const {
    const auto found = _active.find(key);
    return found == _active.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace Host
