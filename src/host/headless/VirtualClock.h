#pragma once

#include <functional>
#include <string>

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

    /// Goes on with a boot of the same device, as a game started again on it finds the boot clock where it was.
    void ContinueBoot(double bootSeconds, std::string bootId) {
        _bootSeconds = bootSeconds;
        _bootId = std::move(bootId);
    }

    double UnixSeconds() const override { return _unixSeconds; }
    double BootSeconds() const override { return _bootSeconds; }
    std::string BootId() const override { return _bootId; }
    int UtcOffsetAt(int64_t unixSeconds) const override { return Zone ? Zone(unixSeconds) : 0; }

    static constexpr double kUptimeAtStart = 1000;

private:
    double _unixSeconds;
    double _bootSeconds = kUptimeAtStart;
    std::string _bootId = "1";
};

}  // namespace Host
