#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// Plays each of the game's scenes for a while, and prints what its frames cost as a line of JSON. With scene changes,
/// goes between the scenes that often instead, and prints the memory held after every tenth change.
void RunBench(const Options& options, int sceneChanges = 0);

}  // namespace Playtest
