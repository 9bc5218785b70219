#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace Playtest {

/// Moves the device's clock over each timed thing of the game while it holds progress, as players do: set back a day,
/// a week, 19 days or a month and put right, in one step or in two (most of the way, then the rest), set forward past
/// the round's end and back, and the zone moved across the date line; each with the time servers answering, held the
/// whole way, or coming back during the first start. The game is quit and started again after each move, and every
/// record is read at each start: the thing's rounds must neither open twice, nor end before their end, nor lose their
/// progress or claims, nor pay one twice, and at the end, with the clock right, the thing must hold what the same
/// starts without a move hold (or, past its end, what it held once the clock was past it).
struct ClockSweepRun {
    /// Only these things; all when empty.
    std::vector<std::string> Things;
    /// Only these paths; all when empty.
    std::vector<std::string> Paths;
    /// Only these of "online", "offline" and "returning"; all when empty.
    std::vector<std::string> Networks;
    /// Cases left out, each as "THING PATH NETWORK" (any of them "*"): counted as skipped, and told.
    std::vector<std::string> Without;

    /// Prints a line for each case and a closing one; throws when any case failed.
    void Play(const Options& options) const;
};

/// A countdown as an event's button shows it ("47:59:10", "2d 13h", "5d"), in seconds, below zero with a sign before
/// it; none for a text without a number.
std::optional<int64_t> ParseCountdown(const std::string& text);

/// The names of the things and paths that the sweep knows, in its order.
std::vector<std::string> ClockSweepThings();
std::vector<std::string> ClockSweepPaths();

}  // namespace Playtest
