#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine {

/// A remote-configuration service. Callbacks arrive on the main thread, and never inside the call.
class RemoteConfigPort {
public:
    virtual ~RemoteConfigPort() = default;

    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void Fetch(std::function<void(bool succeeded)> done) = 0;

    /// Makes the fetched values the ones that GetValue answers with.
    virtual void Activate(std::function<void()> done) = 0;

    /// The active value as text; nothing for a key that is not published.
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
};

}  // namespace Engine
