#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// What the activity bot is to do: play one theme's week on its board by taps and drags, fed by the orders that a
/// week of the main board would deliver, and end it.
struct ActivityRun {
    /// 1 Sailing, 2 Mushroom.
    int Theme = 1;
    /// The orders the week delivers, each carrying the board's items for a power drawn as the main board's are.
    int Orders = 140;

    /// Plays, prints a line of JSON, and throws when the board strands the player or its end goes wrong.
    void Play(const Options& options) const;
};

}  // namespace Playtest
