#pragma once

#include <map>
#include <set>

#include "playtest/Driver.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {

/// Follows one event's rounds from day to day, and tells what a player would take for a fault: a round that comes
/// back once another has run or it has closed (opened twice), a round that a new one replaces before its end or whose
/// progress falls or that forgets a claim (reset early), and a claim that a round pays twice.
class RoundWatch {
public:
    using Round = EventPlugin::Day::Round;

    /// What is wrong with the round that runs today, or with none running, after what ran before.
    std::vector<std::string> Check(const std::optional<Round>& running);

private:
    std::optional<Round> _current;
    /// The rounds that have ended, as they stood then.
    std::map<std::string, Round> _ended;
};

/// Plays one player through the days of a calendar: each day the journey's player plays levels and the merge board for
/// a while of game time, watches the shop's video and now and then buys coins, then the clock moves on to the next
/// morning. It prints a line of JSON a day, with the standing, the currencies, the coins that the day brought by where
/// they came from, and the events that ran and what they paid, and throws at the first day that went wrong: an
/// exception or a logged error (a content error, a popup task that stalled the queue or completed twice), a reward
/// that no event took or that an event paid twice, a round of an event that opened twice or was reset early, or a
/// saved record that grows without bound.
struct YearRun {
    /// Unix seconds of the first day's midnight, as UTC reads it; play starts at nine on the device's clock.
    double From = 0;
    int Days = 365;
    /// Of game time, each day.
    float MinutesADay = 60;
    /// The device's time zone, in seconds ahead of UTC.
    int Zone = 0;
    /// Halfway through, the device's zone moves eight hours west, as on a long flight; on the next day the player sets
    /// its clock a day back, and on the day after forward again.
    bool Jumps = false;
    /// Now and then, from the seed, the player sets the device's clock back a day, a week, 19 days or a month at the
    /// day's start, offline or not, and puts it right on the next day, or most of the way on the next and the rest on
    /// the one after; the game is started again after each move (`PlanClockMoves`).
    bool MovesClock = false;
    /// Prints each thing that the player does, with the time played and the standing, to the standard error.
    bool Traces = false;
    /// Where the screen is drawn when a day goes wrong; empty for nowhere.
    std::string ShotOfFault;

    void Play(const Options& options) const;
};

/// What the player does with the device's clock at the start of one day of `year`.
struct ClockMove {
    /// How far behind the world's the clock is left, in seconds; 0 for right.
    int Back = 0;
    /// Whether the time servers answer nothing until the clock is right again.
    bool IsOffline = false;
    /// Whether it puts right (or nearer right) a clock set back on an earlier day.
    bool IsCorrection = false;

    bool IsMove() const { return Back > 0 || IsCorrection; }
    std::string Describe() const;
};

/// A day's move for each of so many days, drawn from the seed: none on the first day, nor on those kept free (the
/// jump's), and every clock set back put right by the last day.
std::vector<ClockMove> PlanClockMoves(uint64_t seed, int days, const std::set<int>& keptFree);

/// Taps what a finger can reach there, as a player who sees it does; false where it is not there or is covered.
bool TapIfShown(Driver& driver, const std::string& path);

/// The shop's free coins, while a video is on offer. The shop asks for one as it opens.
void WatchVideo(Driver& driver);

/// Opens the shop from the home screen, as a player does, and buys its cheapest coins through the store's sheet. The
/// shop features the coins nearest to what the player has paid before: once the player has bought a dearer pack, the
/// cheapest are among its more offers, further down the list. Answers why it bought nothing where the shop does not
/// open or has no such coins, and empty once it has bought them; throws where they are there and out of reach.
std::string BuyCheapestCoins(Driver& driver);

/// A keen player's turn on the merge board, from the home screen: spends its energy there and buys more with coins as
/// it runs out, until the game counts 450 of it spent today (the air drop opens for 400 in a day) and 400 more once the
/// air drop's crate shows, two hours of game time have passed, the device's day is over, it is the driver's bedtime or
/// the coins run short.
/// Answers the energy that its moves took.
int PlayMergeBoardHard(Driver& driver);

class Journey;

/// The events' visits at the end of a day of `year`, from the home screen. Where a popup that the game puts up stands
/// in a visit's way, the journey answers it as a player does, back to the home screen, and the visit begins again;
/// each such popup is told in `interruptions`.
void VisitEvents(Driver& driver, Journey& journey, std::vector<std::string>& interruptions);

/// How long the game takes to start on a save, against a new one: each run starts on a copy of the save and on an
/// empty folder in turn, until the first scene after the title is open, and prints the times and the save's size.
struct StartRun {
    /// The folder of the save, which is not changed.
    std::string Save;
    int Runs = 7;

    void Play(const Options& options) const;
};

}  // namespace Playtest
