#pragma once

#include <optional>
#include <string_view>

#include "engine/ports/ClockPort.h"

namespace Host {

/// Reads the moment that a run starts at, as `--time` takes it: Unix seconds, or a date as a phone's settings show it,
/// "2026-12-24", "2026-12-24 18:30" or "2026-12-24T18:30:15", in the clock's own time zone. None for anything else.
std::optional<double> ParseStartTime(std::string_view text, const Engine::ClockPort& zone);

}  // namespace Host
