#pragma once

#include <algorithm>

#include "framework/Prelude.h"

namespace Game {

/// The window of a timed event's round on its calendar, against a clock that a player can set back.
///
/// A round that opened at `Begin` runs until `Own`, the end its calendar gives a round that opened then. It never has
/// more than `Length` left, unless the clock was set back to before the round opened: the round then keeps its
/// progress and claims and runs until `Present`, the end of its calendar's window of the present, keeping its begin.
/// Once the clock is put right again (at or past its begin) it takes its own end back, so that nothing it earned in
/// its own window is lost, and ends when that window does.
struct SeasonWindow {
    int64_t Begin = 0;
    int64_t Own = 0;
    int64_t Present = 0;
    int64_t Length = 0;

    /// The longest season of a calendar that runs by months.
    static constexpr int64_t MonthLength = 31 * 86400;
    /// The longest round of an event that runs within a week.
    static constexpr int64_t WeekLength = 7 * 86400;

    /// The end that a round which now ends at `end` keeps at `now`.
    [[nodiscard]] int64_t EndAt(int64_t end, int64_t now) const;

    /// Whether a wait until `end` (a cool time, a lock until the next round) that lasts `length` at most still holds
    /// at `now`. One with more than its length left is one that the clock was set back across: it is over.
    static bool Waits(int64_t end, int64_t length, int64_t now) { return now < end && end - now <= length; }

    /// What the countdown of a round that ends at `end` and lasts `length` at most shows at `now`: never more than its
    /// length, however far back the clock was set, and below zero once the round is over (shown as finished). It is
    /// for the screen only: the round keeps the end it was given when it opened.
    static int64_t Left(int64_t end, int64_t length, int64_t now) { return std::min(end - now, length); }

    /// The end of a round that opened at `begin`, saved as `end`. An end before its begin is one that an earlier
    /// version moved to the window of a clock set back; the round's own end, `own`, stands for it. Any other end is
    /// the round's own.
    static int64_t OwnEnd(int64_t begin, int64_t end, int64_t own) { return end != 0 && end < begin ? own : end; }

    /// The end of a round that always runs `length` from its `begin`, saved as `end`. An earlier version moved the end
    /// of such a round that the clock was set back across to `length` after the present, so an end short of its
    /// length, before its begin or within it, is one so moved, and its own end stands for it. An end at its begin is
    /// a round made to be over, and stays.
    static int64_t OwnEndOf(int64_t begin, int64_t end, int64_t length) {
        return end != 0 && end != begin && end - begin < length ? begin + length : end;
    }
};

}  // namespace Game
