#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// What the merge bot is to do.
struct MergeRun {
    int ToLevel = 15;
    int RestartEvery = 0;
    /// Where a picture of each guide step and each level goes; empty for none.
    std::string Pictures;

    /// Plays, and prints a line for each merge level reached.
    void Play(const Options& options) const;
};

}  // namespace Playtest
