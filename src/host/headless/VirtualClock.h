#pragma once

#include <functional>

#include "engine/ports/ClockPort.h"

namespace Host {

/// A clock that moves only when told to.
class VirtualClock final : public Engine::ClockPort {
public:
    explicit VirtualClock(double unixSeconds) : _unixSeconds(unixSeconds) {}

    /// The time zone: seconds ahead of UTC at an instant. Unset means UTC.
    std::function<int(int64_t unixSeconds)> Zone;

    /// Lets time pass.
    void Advance(double seconds) {
        _unixSeconds += seconds;
        _bootSeconds += seconds;
    }

    /// Sets the wall clock as a player could; the boot clock takes no notice.
    void SetUnixSeconds(double unixSeconds) { _unixSeconds = unixSeconds; }

    double UnixSeconds() const override { return _unixSeconds; }
    double BootSeconds() const override { return _bootSeconds; }
    int UtcOffsetAt(int64_t unixSeconds) const override { return Zone ? Zone(unixSeconds) : 0; }

private:
    static constexpr double kUptimeAtStart = 1000;

    double _unixSeconds;
    double _bootSeconds = kUptimeAtStart;
};

}  // namespace Host
