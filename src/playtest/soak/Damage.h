#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// Damages the records of saves made in the middle of the events, one record and one wound at a time, and starts the
/// game on each: every start must begin without an error and hold what the undamaged save holds, since a damaged
/// record is read from its backup. The wounds: a byte changed, another record's file in its place, the file cut short,
/// a folder in its place, and a number in the place of a nested record with the sums gone.
struct DamageRun {
    /// A folder of saves as `scripts/soak-saves` makes them: each in a folder of its own, its moment in `<name>.time`.
    std::string Saves;
    /// Only the saves whose names have this in them.
    std::string Filter;

    /// Prints a line of JSON for each fault found, and one for the whole run; throws when any was found.
    void Play(const Options& options) const;
};

}  // namespace Playtest
