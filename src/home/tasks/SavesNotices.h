#pragma once

#include "engine/core/Callback.h"

namespace Game {

/// Tells the player when their progress is not saved: when a save file cannot be read (nothing is saved in the run),
/// and when the disk has refused the progress for a few tries in a row, with why (no room, a folder that cannot be
/// written, a disk error), again when they try to leave while it lasts, and once it is saved again. A notice shows as
/// soon as a scene is on and the player can answer it, over whatever is there: over a level, which it holds still as
/// the level's own alerts do, over a guide's step, over other popups.
class SavesNotices {
public:
    /// Watches the disk from start-up on, and hears of saves held later in the run.
    static void Register();

    /// Whether the home screen's first queue is still to tell that the saves cannot be read.
    static bool IsUnreadableDue();
    /// The queue's telling, before anything else.
    static void TellUnreadable(const Action<>& complete);

    /// At the player's ask to leave: where the disk holds their progress back, tells them so, and answers true; they
    /// quit from the notice or play on. Answers false where they may go.
    static bool TellAtLeaving();
};

}  // namespace Game
