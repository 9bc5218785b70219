#pragma once

#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace Playtest {

/// Plays each of three deeds that save several files at once (a decoration's build, a weekly missions claim, a level
/// win) on the album save, quit as a player does or killed once its first journal went in, and then starts the game
/// after it once for each read, and once for each open, that such a start makes in the data folder, failing that one
/// call with an I/O error. Every start must hold, in memory and at the start after it, what the start without a fault
/// holds: no save split, nothing undone, nothing paid twice, and a journal never passed over.
struct ReadSweepRun {
    /// A folder of saves as `scripts/soak-saves` makes them; the album save is played.
    std::string Saves;
    /// The deeds to play: "build", "claim", "win"; all three when empty.
    std::vector<std::string> Deeds;
    /// Only every so many calls are failed, from the first: 1 fails each.
    int Every = 1;

    /// Prints a line of JSON for each fault found, and one for the whole run; throws when any was found.
    void Play(const Options& options) const;
};

}  // namespace Playtest
