#pragma once

#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace Playtest {

/// Plays each of three deeds that save several files at once (a decoration's build, a weekly missions claim, a level
/// win) on the album save, quit as a player does or killed once its last journal went in, and then starts the game
/// after it once for each call of the kinds asked for (reads, opens, renames, syncs) that such a start makes in the
/// data folder, failing that one call with an I/O error; renames and syncs are also failed one at a time in the deed's
/// own session that is quit, which the player plays on after and starts again. Every start must hold, in memory and at
/// the start after it, what the start without a fault holds, and a session what the session without one holds: no
/// save split, nothing undone, nothing paid twice, and a journal never passed over.
struct ReadSweepRun {
    /// A folder of saves as `scripts/soak-saves` makes them; the album save is played.
    std::string Saves;
    /// The deeds to play: "build", "claim", "win"; all three when empty.
    std::vector<std::string> Deeds;
    /// The kinds of call to fail: "read", "open", "rename", "sync".
    std::vector<std::string> Calls = {"read", "open"};
    /// Only every so many calls are failed, from the first: 1 fails each.
    int Every = 1;

    /// Prints a line of JSON for each fault found, and one for the whole run; throws when any was found.
    void Play(const Options& options) const;
};

}  // namespace Playtest
