#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// Plays one player through the days of a calendar: each day the journey's player plays levels and the merge board for
/// a while of game time, then the clock moves on to the next morning. It prints a line of JSON a day, with the
/// standing, the currencies, and the events that ran and what they paid, and throws at the first day that went wrong:
/// an exception or a logged error (a content error, a popup task that stalled the queue or completed twice), a
/// reward that no event took or that an event paid twice, or a saved record that grows without bound.
struct YearRun {
    /// Unix seconds of the first day; play starts at its morning.
    double From = 0;
    int Days = 365;
    /// Of game time, each day.
    float MinutesADay = 60;

    void Play(const Options& options) const;
};

}  // namespace Playtest
