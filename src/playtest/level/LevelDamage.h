#pragma once

#include "engine/core/JsonData.h"

namespace Playtest {

/// A level file with a few random wounds: numbers and separators changed, stray elements, tiles and features put in,
/// members dropped or of another kind, and cells that turn or stop the fall. The same seed gives the same wounds.
Engine::JsonData DamageLevel(Engine::JsonData level, uint64_t seed);

}  // namespace Playtest
