#pragma once

#include "engine/ports/ClockPort.h"

namespace Host {

/// The machine's own clocks and time zone.
class SystemClock final : public Engine::ClockPort {
public:
    double UnixSeconds() const override;
    double BootSeconds() const override;
    int UtcOffsetAt(int64_t unixSeconds) const override;
};

}  // namespace Host
