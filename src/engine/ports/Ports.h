#pragma once

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/ports/ClockPort.h"
#include "engine/ports/DeviceFacts.h"
#include "engine/ports/FileSystem.h"
#include "engine/ports/PhonePort.h"
#include "engine/ports/Settings.h"

namespace Engine {

/// The game's only way out of the process: what the host provides, by interface.
/// The host owns the implementations, and keeps them alive for as long as this is installed.
class Ports {
public:
    /// Makes a set of ports the one that the static accessors answer from, for its own lifetime.
    class Installation {
    public:
        explicit Installation(const Ports& ports);
        ~Installation();
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

    private:
        const Ports* _previous;
    };

    /// Provides a port, in place of any earlier one. Name the interface: `Provide<ClockPort>(clock)`.
    template <class Port>
    void Provide(std::type_identity_t<Port>& port) {
        _ports[typeid(Port)] = &port;
    }

    /// Throws std::logic_error when the host has no such port.
    template <class Port>
    static Port& Get() {
        return *static_cast<Port*>(Require(typeid(Port)));
    }

    static ClockPort& Clock() { return Get<ClockPort>(); }
    static FileSystem& Files() { return Get<FileSystem>(); }
    static PhonePort& Phone() { return Get<PhonePort>(); }
    static const DeviceFacts& Device() { return Get<DeviceFacts>(); }
    static const Settings& GetSettings() { return Get<Settings>(); }

private:
    static void* Require(std::type_index port);

    std::unordered_map<std::type_index, void*> _ports;
};

}  // namespace Engine
