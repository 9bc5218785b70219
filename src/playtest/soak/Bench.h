#pragma once

#include "playtest/Driver.h"

namespace Playtest {

struct BenchOptions {
    /// Only the places whose name holds this.
    std::string Filter;
    /// Draws each frame on the GL driver off screen as well, and times that beside the floor.
    bool IsDrawn = false;
};

/// Plays each of the game's scenes and each event's main view for a while, and prints what its frames cost as a line of
/// JSON.
void RunBench(const Options& options, const BenchOptions& bench);

}  // namespace Playtest
