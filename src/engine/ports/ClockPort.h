#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// The device's clocks and time zone.
class ClockPort {
public:
    virtual ~ClockPort() = default;

    /// Seconds since 1970-01-01 00:00:00 UTC. The player can set this clock, so it may jump either way.
    virtual double UnixSeconds() const = 0;

    /// Seconds since the device booted, sleep included. It never goes back.
    virtual double BootSeconds() const = 0;

    /// What tells this boot of the device from every other; empty where the device does not say.
    virtual std::string BootId() const { return {}; }

    /// How many seconds local time is ahead of UTC at the given instant.
    virtual int UtcOffsetAt(int64_t unixSeconds) const = 0;
};

}  // namespace Engine
