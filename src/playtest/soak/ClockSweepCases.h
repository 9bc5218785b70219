#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace Playtest {
struct ClockWalk;
}  // namespace Playtest

/// What the clock sweep plays: the timed things that it moves the clock over (ClockSweep.Things.cpp), and the paths
/// that the clock takes (ClockSweep.Paths.cpp). A namespace of their own keeps them apart from the level bot's moves.
namespace Playtest::ClockSweepCases {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

/// What a play pays offline after a reboot on a day the game had not seen: that day's round is won and its pot paid.
struct UnseenDayPot {
    /// The wallet's fact that the pot is paid into, and the fact that counts the wins.
    std::string Wallet;
    std::string Wins;
    /// The fact of the round, and the pot that a round paid, read from it; none where it tells no round paid.
    std::string Round;
    std::function<std::optional<int64_t>(const std::string& round)> Pot;
    /// Facts of the round kept on the record, which may be that day's round rather than the same play's.
    std::set<std::string> OfTheRound;
    /// The fact that names the day of the round kept: a round paid early stands only for the same play's round of
    /// that day, never for one of another day, which drew another field. None where the record tells no day.
    std::string Day;
};

/// A timed thing: the moment its save is made at, and the lines that put progress in it, the events whose records and
/// rounds are its own, and what else it keeps that the events' holdings do not tell.
/// A fact of a thing that is a share of the coins that a won level pays into the wallet, such as the piggy bank's.
struct CoinShare {
    std::string Fact;
    /// The share's factor, read from the thing's facts; 0 where they tell none that holds.
    std::function<int64_t(const std::map<std::string, std::string>& facts)> Factor;
};

/// The rounds that a clock far ahead opens in windows that the world has not reached (see `Thing::OpenedAhead`).
struct LeftToItsWindow {
    /// The fact that counts the rounds opened.
    std::string Count;
    /// The thing's longest window, in seconds: a clock ahead by more opens a window that the world has not reached.
    double Longest = 0;
};

/// The fact that lists the windows that a thing's count has begun, each by its first second, "A,B,...", as its ledger
/// holds them run.
struct WindowsRun {
    std::string Dates;
    /// Once the servers answer, a round that a clock ahead began in a day of its own ends, and the present window,
    /// though it has run, is begun again: the count may stand one higher for each such day than its windows tell.
    bool BegunAgainAfterADayAhead = false;
    /// The fact that counts the rounds won, where a won round's close begins the next window on its own day, which
    /// has run: the count may stand one higher for each window that the walk ran and the same play did not, in which
    /// the walk won one more round than the same play won.
    std::string Wins;
    /// Whether a window runs on to the device's midnight of its day where the servers have answered and the device's
    /// clock is behind theirs: the world's day is then passed over as it is offline behind.
    bool RunsOnTheDevicesClockBehind = false;
};

/// The facts of a thing that waits for the servers' answer (see `Thing::WaitsForTheServersAnswer`): the rewards
/// claimed, whether the round is open ("1" or "0"), how long a reward may be claimed once its wait is over, and the
/// absence from the last start that the servers answered after which the next that they answer opens a new round (0
/// where none opens so).
struct WaitsForTheServers {
    std::string Claimed;
    std::string Open;
    double Window = 0;
    double Absence = 0;
};

struct Thing {
    std::string Name;
    std::string Moment;
    std::string Lines;
    std::vector<std::string> Events;
    /// Puts progress in the thing where no counter does, after its lines; it saves.
    std::function<void()> Stage;
    /// Facts of its own, besides the events' holdings.
    std::function<void(std::map<std::string, std::string>& facts)> Facts;
    /// What the player does after each start, before the records are read, such as a visit to the merge board.
    std::string Visit;
    /// What the path of its button on the home screen holds, whose countdown never shows more than its round lasts;
    /// empty for a thing without one there (the merge board shows the air drop's, the dig's, the duel's and the hairy
    /// orders'), or whose round does not tell its begin.
    std::string Button;
    /// Changes of its facts that its rules ask for under a moved clock, by the fact: told, and not taken for a fault.
    std::map<std::string, std::function<bool(const std::string& from, const std::string& to)>> Kept;
    /// How long before its begin a round may open, so that its button may show that much more than the round lasts: a
    /// weekly mission is followed by the next form from three hours before its end, and counts from then.
    int64_t Early = 0;
    /// Its rules expire its round once the device's clock is behind the round's opening: the round ending then is not
    /// one ended early, but no other round may open in its window.
    bool ExpiresBehindItsOpening = false;
    /// What the player answers after the visit to a view that the thing opened, as a player who goes on would.
    std::function<void(Driver& driver)> Answer;
    /// Its rules read the servers' clock, which a move of the device's does not move once the servers have told the
    /// time: what `Kept` and `ExpiresBehindItsOpening` allow holds only in the runs where they are held, not online.
    bool OnTheServersClock = false;
    /// Facts of the present day or week, which a later one that the clock past the end drew takes the place of only
    /// while the clock is ahead: once it is back they are held to the same starts without a move, not to what the
    /// thing held past the end.
    std::set<std::string> OfThePresent;
    /// For a thing whose round no event tells, the most that its button's countdown may show.
    int64_t Longest = 0;
    /// Facts that count the windows begun: offline after a reboot the latest time seen stands as the world's, so a
    /// clock ahead may begin a later window there, and once the servers answer the thing closes it with a window of its
    /// own. A clock behind offline after a reboot, no later than the latest time seen, keeps the game on that day while
    /// the world's goes on, and a world's day that it so passes over, and that no later start reaches, is never begun.
    /// A count whose windows a fact lists (`WindowsOfCount`) is held by those windows' dates; one without, by the days
    /// alone: two higher for each such reboot, one lower for each day passed over (see `AllowDaysOffline`).
    std::set<std::string> BegunOfflineAhead;
    /// Facts that hold a midnight of the device's zone, in Unix seconds: a walk that moves the zone may find one at the
    /// midnight of a zone that it was in, less than a day from the same play's without the moves.
    std::set<std::string> OfTheZone;
    /// Where a walk moved the device's zone (to these zones), what the thing's rules let the zone change in its facts
    /// at the walk's end against the same play without the moves: told in `notes`, and then made the same play's.
    std::function<void(const ClockWalk& walk, const std::set<int>& zones,
                       const std::map<std::string, std::string>& against, std::map<std::string, std::string>& now,
                       std::vector<std::string>& notes)>
        ZoneRules;
    /// Its share of a won level's coins: a level won where other events moved under the clock may end with other
    /// pieces on its board and pay other coins, and the share moves with them. Where other events moved, its change is
    /// told beside the wallet's, as long as it is the factor times the wallet's change of coins; any other fails.
    std::optional<CoinShare> ShareOfCoins;
    /// Facts of what a round gathered, "N of TARGET, claimed ...": a play made offline after a reboot with the clock
    /// behind the world's counts in the round of the device's day, which the game cannot tell from the world's, and
    /// that day, gone by, ends once the servers answer. Such a fact may then stand at nothing gathered where the same
    /// play without the moves gathered, with the same target and claims.
    std::set<std::string> GatheredOfflineBehind;
    /// Changes of a fact that its rules ask for because other facts changed as `Kept` allows, read from the whole
    /// record against the same play without the moves: told, and not taken for a fault.
    std::function<bool(const std::string& fact, const std::map<std::string, std::string>& against,
                       const std::map<std::string, std::string>& now)>
        KeptBeside;
    /// Facts of the round kept on its record after it was paid: walked on to the day that a clock ahead paid early
    /// offline, the round of that day was played before the days between, and the record keeps the last of those. The
    /// fact is held as the same play's where the walk read that very round at one of its starts.
    std::set<std::string> PaidEarly;
    /// Facts of a set of tasks, "KIND:DONE/TARGET,...", drawn from the table that the parity of a count of
    /// `BegunOfflineAhead` picks: where that count stands higher by an odd number, the set may be the other table's, as
    /// long as each task is of the same kind and holds the progress that the same play made, up to its own target.
    std::set<std::string> OfTheRefreshTable;
    /// Offline after a reboot on a day the game had not seen, a play there is paid that day's pot once, and wins: the
    /// wallet may stand higher by at most that pot, and the wins by one, for each such day.
    std::optional<UnseenDayPot> PaidOnAnUnseenDay;
    /// A clock ahead of the world's by more than the thing's longest window opens its round in a window that the world
    /// has not reached: that window is left to be run when it comes, and once the clock is back the present window, if
    /// it had none, opens its own. So the fact that counts the rounds opened may stand higher than the same play's by
    /// one for each such window that the walk found a round running in, each counted once, where the round running at
    /// the walk's end is the same play's.
    std::optional<LeftToItsWindow> OpenedAhead;
    /// Counts of what a rival gains by catching up with the servers' time since its last turn, at most a few levels at
    /// once: a start that knows no servers' time (offline after a reboot, before they answer) lets it catch up with
    /// none, and the next start that knows their time counts the whole time since as one span. Where a walk made such
    /// a start, such a count may stand lower than the same play's without the moves, never below the walk's first.
    std::set<std::string> CaughtUpByTheServers;
    /// The windows that each count of `BegunOfflineAhead` counts, by the fact that lists them: a count is held by the
    /// dates of its windows, and a count without them is held as any fact is.
    std::map<std::string, WindowsRun> WindowsOfCount;
    /// Whether the thing names its windows by days of the device's zone at the moment it begins one, in place of the
    /// zone that the player's record keeps.
    bool WindowsInTheDevicesZone = false;
    /// Nothing of it runs at a start whose servers have not answered by the time the home screen's queue is built,
    /// whatever the world's clock knows: a reward due then waits for the next start that they have answered, and each
    /// of the rewards after it comes a day later; a reward whose window goes by with none but such starts in it is
    /// missed, and the round closes at the next start that they have answered.
    std::optional<WaitsForTheServers> WaitsForTheServersAnswer;
    /// The prefix of the facts of a race's lanes, whose rivals earn levels for the time passed only by the servers'
    /// time as the running game has heard it: a start with the servers held hears none, so until a start that they
    /// answer, a rival plays only its own level at the end of one of the player's. Where a walk made such a start, a
    /// rival's lane may hold fewer levels than the same play's without the moves, the player's holding its own (see
    /// `AllowRivalsWithoutTheServersTime`).
    std::string RivalsOnTheServersTime;
    /// Its round, once ended with rewards waiting, asks at a visit home whether to leave them, and the home's queue
    /// decides by the time that the game knows when it is built: at a start whose servers had not answered by then, a
    /// round that the world has ended but the latest time seen has not asks only at the next visit home that knows
    /// the time, and the next round opens a visit after the player has left. For its close such a start is as if the
    /// player had not come (see `WalkOnToAnAnsweredVisit`).
    bool AsksAtAVisitThatKnowsTheTime = false;
    /// What a round won and not yet claimed pays when it is claimed, by the wallet's names (nothing where its window
    /// has paid it already); none where no such round waits. A prize won while the clock was off and claimed once it
    /// is right counts as gained while it was off.
    std::function<std::optional<std::map<std::string, int64_t>>()> WaitingPrize;
    /// The fact that counts the spins of the day, and the play that spins: each spin counts for the day that the game
    /// stands on as it is made, from the midnight of the zone the device is in then (offline after a reboot the later
    /// of the device's clock and the latest time seen, so a clock ahead spins that later day's), and the count at the
    /// end is the spins of the day it stands on (see `AllowSpinsOfTheirOwnDays`).
    std::string SpinsOfTheDay;
    int SpinPlay = 0;
    /// The fact of the lights that the spins fill, five to a gift box (see `AllowRestPassedAhead`).
    std::string SpinLights;
};

/// A lane of a race as its fact tells it: "3 levels, place 2", and ", the player's" for the player's own.
struct RaceLane {
    int64_t Levels = 0;
    int64_t Place = 0;
    bool Players = false;
};

/// The lane that a fact tells, none for another fact.
std::optional<RaceLane> ReadRaceLane(const std::string& fact);

const std::vector<Thing>& AllThings();

/// One move of the clocks, after which the game is started again.
struct Move {
    std::string Name;
    std::function<void(Driver& driver, double untilEnd)> Make;
};

/// A path of moves. One that goes past the round's end is held against what the round held once past it.
struct Path {
    std::string Name;
    std::vector<Move> Moves;
    bool GoesPastEnd = false;
};

const std::vector<Path>& AllPaths();

}  // namespace Playtest::ClockSweepCases
