#pragma once

#include "framework/Prelude.h"
#include "framework/runtime/OrderedHooks.h"
#include "framework/util/ZDVersion.h"

namespace Game {

class DataManager;
class UserData;

/// Where features join in the life of the saved data. Add to these from a feature's `Register…()`.
struct DataHooks {
    /// The user and application records are read, and migration has not begun.
    OrderedHooks<DataManager&> Loaded;
    /// The version has changed from the given one, and the A/B groups are still the old ones.
    OrderedHooks<DataManager&, const ZDVersion&> Migrating;
    /// A level that was cut short during a video is forgiven.
    OrderedHooks<> LevelForgiven;
    /// A level that was cut short counts as lost.
    OrderedHooks<> LevelAbandoned;
    /// The last step of `InitFinished`. Set the flag to have the user record saved.
    OrderedHooks<bool&> Settled;
    /// The servers have told the time, in a run whose records are loaded. Set the flag to have the user record saved.
    OrderedHooks<bool&> ServersAnswered;
    /// The user and application records have been saved, on pause or quit.
    OrderedHooks<DataManager&> Saved;
    /// The user and application records have been replaced by new ones.
    OrderedHooks<DataManager&> WasReset;
    OrderedHooks<UserData&> DailyReset;
    /// The first save file that the disk refuses to read in this run has just been met, at the start or later: from now
    /// on nothing is saved. Runs once a run.
    OrderedHooks<> SavesHeld;

    static DataHooks& Instance() { return Global<DataHooks>(); }
};

}  // namespace Game
