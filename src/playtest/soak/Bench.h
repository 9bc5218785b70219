#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// Plays each of the game's scenes for a while, and prints what its frames cost as a line of JSON.
void RunBench(const Options& options);

}  // namespace Playtest
