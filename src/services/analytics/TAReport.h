#pragma once

#include <type_traits>

#include "engine/ports/AnalyticsPort.h"
#include "engine/ports/Ports.h"
#include "services/analytics/TAManager.h"

namespace Game {

/// Gathers the properties of one call to the analytics service. Enumerations go as their numbers.
class TAReport {
public:
    template <class T>
    TAReport& With(const char* name, T value) {
        if constexpr (std::is_enum_v<T>) {
            _properties.emplace_back(name, static_cast<int>(value));
        } else {
            _properties.emplace_back(name, value);
        }
        return *this;
    }

    /// Leaves out false, None and numbers below 1.
    template <class T>
    TAReport& WithPositive(const char* name, T value) {
        return value > T{} ? With(name, value) : *this;
    }

    /// Adds the value when it is not the one last sent, or when forced, and remembers it as sent.
    template <class T>
    TAReport& WithChange(const char* name, T value, T& lastSent, bool force = false) {
        return std::exchange(lastSent, value) != value || force ? With(name, value) : *this;
    }

    bool IsEmpty() const { return _properties.empty(); }

    void Track(const char* event) const {
        if (TAManager::IsInited()) {
            Service().Track(event, _properties);
        }
    }

    void UserSet() const { Service().UserSet(_properties); }
    void UserSetOnce() const { Service().UserSetOnce(_properties); }
    void UserAdd() const { Service().UserAdd(_properties); }

    static Engine::AnalyticsPort& Service() { return Engine::Ports::Get<Engine::AnalyticsPort>(); }

private:
    Engine::AnalyticsPort::Properties _properties;
};

}  // namespace Game
