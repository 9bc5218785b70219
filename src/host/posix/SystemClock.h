#pragma once

#include "engine/ports/ClockPort.h"

namespace Host {

/// The machine's own clocks and time zone.
class SystemClock final : public Engine::ClockPort {
public:
    /// How far the wall clock is set ahead of the machine's, as a player sets a phone's date.
    double Shift = 0;

    double UnixSeconds() const override;
    double BootSeconds() const override;
    /// The kernel's name for this boot.
    std::string BootId() const override;
    int UtcOffsetAt(int64_t unixSeconds) const override;
};

}  // namespace Host
