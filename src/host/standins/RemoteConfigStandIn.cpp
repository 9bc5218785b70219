/*
 * Plays a remote-configuration service out of the settings. Fetch copies the configured values
 * into a holding table, Activate makes them the table that GetValue reads, and every callback goes
 * through Defer instead of being called directly. Until Activate's deferred step has run, GetValue
 * still answers from the earlier table.
 */
#include "host/standins/RemoteConfigStandIn.h"

namespace Host {

void RemoteConfigStandIn::CheckDependencies(std::function<void(bool)> done) {
    _backstage.Record("remote check");
    _backstage.Defer([this, done] { done(_settings.Bool("remote_config.available", true)); });
}

void RemoteConfigStandIn::Fetch(std::function<void(bool)> done) {
    _backstage.Record("remote fetch");
    const std::string outcome = _settings.Text("remote_config.fetch", "succeeds");
    const bool succeeds = outcome == "succeeds";
    if (succeeds) {
        _fetched = _settings.Section("remote_config.values");
    }
    // With "no_answer" the callback is never called; "fails" answers false and leaves what was
    // fetched before.
    if (outcome != "no_answer") {
        _backstage.Defer([=] { done(succeeds); });
    }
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
