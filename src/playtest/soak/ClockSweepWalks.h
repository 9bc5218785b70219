#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/Driver.h"
#include "playtest/soak/ClockSweepCases.h"
#include "playtest/soak/ClockSweepChecks.h"
#include "playtest/soak/ClockWalk.h"

/// What the files of the clock walks share: the things' own plays (ClockSweep.Plays.cpp), the walk's clocks read from
/// its row (ClockSweep.Steps.cpp, beside the rows), the walker that plays a walk's steps (ClockSweep.Walker.cpp), what
/// the things' rules allow a walk against the same play without the moves (ClockSweep.Allowances.cpp, and by subject
/// the days shown offline, ClockSweep.DaysOffline.cpp, and the device's zones, ClockSweep.Zones.cpp) and the walk
/// walked on to the day that a clock ahead paid early (ClockSweep.WalkOn.cpp); the walks' run is ClockSweep.Walks.cpp.
namespace Playtest::ClockWalks {
using namespace ClockSweepCases;

/// A step's or a row's text without the spaces around it.
std::string Trimmed(std::string_view text);

/// What a walk of a thing starts from, and what its player does between the moves.
struct WalkPlay {
    /// In place of the thing's own lines, where the sweep's stage would stand in the way of its play.
    std::optional<std::string> Lines;
    /// Plays the thing's round to its pay after its save is made, so that the walk starts from a round already paid.
    std::string Paid;
    /// The thing's own plays, by their number in a row from 1. One that the game does not offer at that moment (its
    /// button gone, its round closed) is passed over, as a player would.
    std::vector<std::string> Plays;
    /// The end of the thing's first run to end, where no round of its events tells it: past it, as past the end of a
    /// round, the thing may end its run. None where its events' rounds tell all.
    std::function<std::optional<double>()> Ends;
    /// The opening of the thing's run, where its rules end the run once the device's clock is set back before it:
    /// before it, as past an end, the thing may end its run. None where its rules keep a run on a clock set back.
    std::function<std::optional<double>()> Begins = {};
};

/// What the player plays of the thing: a level won where it has no plays of its own, nothing where it is no round.
const WalkPlay& PlayOf(const std::string& thing);

/// The thing of the sweep by its name; throws std::runtime_error for one it does not know.
const Thing& ThingNamed(const std::string& name);

/// A walk's clocks as its row moves them, read from the row alone: the world's time as it passes, how far the device's
/// clock stands ahead of it, whether the servers are held, and whether they have answered in the device's boot (the
/// walk's first start is online). What each reader makes of a step besides is its own.
class WalkClock {
public:
    explicit WalkClock(double world = 0) : _world(world) {}

    /// Moves the clocks as the step does: `ahead`, `back`, `right` and `halfway` the device's, `pass` the world's,
    /// `hold`, `answer` and `start returning` the servers; a start or a reboot tells whether its boot has heard them.
    void Apply(const ClockWalkStep& step);

    double World() const { return _world; }
    double Device() const { return _world + _ahead; }
    double Ahead() const { return _ahead; }
    bool Held() const { return _held; }
    bool BootKnows() const { return _bootKnows; }

private:
    double _world = 0;
    double _ahead = 0;
    bool _held = false;
    bool _bootKnows = true;
};

/// What one walk read: its starts in order, the last of them with the clock put right, what its starts and plays
/// gained while the clock was off, and whether the device's clock went past the end of one of the thing's rounds (or
/// before the opening of a run that its rules end there).
struct Walked {
    std::vector<Reading> Starts;
    std::map<std::string, int64_t> GainedOff;
    bool WentPastEnd = false;
    /// Whether each play was offered.
    std::vector<bool> Offered;
    /// What each play paid, from before its popups were closed to the return home after it.
    std::vector<std::map<std::string, int64_t>> PaidAtPlay;
    std::vector<std::string> Faults;
    std::vector<std::string> Notes;
    /// The ends of the rounds that the walk found running in windows that the world had not reached, opened by a clock
    /// ahead of it by more than the thing's longest window (see `Thing::OpenedAhead`).
    std::set<int64_t> WindowsAhead;  /// The timed props (their `_until` facts) that a start or a play paid, or ran on,
                                     /// while the device's clock stood off
    /// the world's, each with how far it stood ahead of it then (behind where negative), in whole seconds.
    std::vector<std::pair<std::string, int64_t>> TimedPaidOff;
    /// How many of the plays offered were made while a round of the thing ran, by the round's end: the round read at
    /// the last start or at the return home from the play before.
    std::map<int64_t, int> PlaysInRound;
    /// What the days that the welcome back's record held claimed at the walk's end paid, by its table: each count by
    /// the prop's name.
    std::map<std::string, int64_t> WelcomeBackPaid;
};

/// One walk as it goes (ClockSweep.Walker.cpp), which a step's kind makes its move on.
struct Walker;

/// A kind of step: its word, how often a walk draws it, the amounts it draws from, whether it moves the clocks or the
/// servers (which the same play without the moves leaves out), whether it may pay (a start or a play, whose gains
/// while the clock is off are the moved clock's), and what it does.
struct StepKind {
    const char* Word;
    int Weight;
    std::vector<double> Amounts;
    bool IsMove;
    bool MayPay;
    void (*Make)(Walker& walker, double amount);
};

/// The kinds of step, in the order that a walk draws them by.
const std::vector<StepKind>& StepKinds();

/// The kind of a step's word; throws std::runtime_error for a word that no step has.
const StepKind& KindOf(const std::string& word);

/// Plays the walk from the thing's staged save and reads every start, the last with the clock put right.
Walked Walk(const Options& options, const ClockWalk& walk);

/// Whether a start of the walk found the device's clock past the end of a round that the same start without the moves
/// ran, while the world's clock was before it: a day's round that a play opened on the way, which the clock ahead ends.
bool WentPastPlainEnd(const Walked& moved, const Walked& against);

/// A walk's end paid no more than the same play without the moves, beyond what its starts and plays brought while the
/// clock was off.
void HoldPay(const Thing& thing, const Walked& moved, const Walked& against, std::vector<std::string>& faults,
             std::vector<std::string>& notes);

/// The days that a walk, with the servers held since a reboot, shows the game in place of the world's, which it
/// cannot tell from them, on a thing's calendar.
struct DaysOffline {
    /// The boots that show it a day of their own: each reboot with the device's clock ahead of the world's; a later
    /// start in such a boot with the clock ahead, on a day no reboot counted, the start that hears the servers come
    /// back included, whose window is begun before their answer, or a play there, whose return home reads the clock as
    /// a start does; and a reboot, or a later start in a boot whose servers have not answered since one, with the
    /// clock behind the world's but past the latest time the game has seen, on a day that it has not seen. Each may
    /// begin a window of that day, and the servers' answer one more.
    int Reboots = 0;
    /// Of those, the ones with the clock behind the world's.
    int UnseenBehind = 0;
    /// The world's days that a start found while the game, offline since a reboot, stood on another day: an earlier
    /// one (the latest time it had seen, or the device's clock past it, behind the world), or a later one (the latest
    /// time seen, raised by a clock ahead), and that no later start stood on, the walk's last with the clock right
    /// included: the game never begins a window of such a day.
    int PassedOver = 0;
    /// Those days, each by its first second.
    std::set<int64_t> PassedOverDays;
    /// Of those, the days passed over while the game stood on a later day.
    std::set<int64_t> PassedOverAhead;
    /// The days that those boots showed, each by its first second: a window of one may be begun that the same play
    /// never begins.
    std::set<int64_t> Shown;
    /// Of those, the days that a clock ahead showed.
    std::set<int64_t> ShownAhead;
    /// Of those, the days whose window was begun by the close of a round won on an earlier day, and that a start
    /// heard the servers answer after (the start that showed the day, or the walk's last, included): the answer ends
    /// that day's window and begins the present one again.
    std::set<int64_t> AnsweredAhead;
};

/// The days of a walk on the calendar of the zone that the player's record keeps (the walk's first), or of the
/// device's zone at each start.
/// Where `runsBehind`, a window runs on to the device's midnight of its day online with the device's clock behind.
DaysOffline DaysOfflineOf(const ClockWalk& walk, bool inTheDevicesZone = false, bool runsBehind = false);

/// What a round gathered may stand at nothing where the walk played offline after a reboot with the clock behind (see
/// `Thing::GatheredOfflineBehind`): told, and then held as the same play's. What was paid is held as ever.
void AllowGatheredOfflineBehind(const Thing& thing, const ClockWalk& walk, const Reading& against, Reading& now,
                                std::vector<std::string>& notes);

/// What a rival caught up with by the servers' time may stand lower where a start of the walk knew no servers' time
/// (see `Thing::CaughtUpByTheServers`): told, and then held as the same play's.
void AllowCaughtUpByTheServers(const Thing& thing, const ClockWalk& walk, const Reading& first, const Reading& against,
                               Reading& now, std::vector<std::string>& notes);

/// A race's rivals may stand short of the same play's without the moves where the walk made a start with the servers
/// held, which hears no servers' time to earn the time passed by (see `Thing::RivalsOnTheServersTime`): the player's
/// lane holds its levels, and each lane stands where the race's rules place it by its levels. Told, and then held as
/// the same play's.
void AllowRivalsWithoutTheServersTime(const Thing& thing, const ClockWalk& walk, const Reading& against, Reading& now,
                                      std::vector<std::string>& notes);

/// A count of rounds opened may stand higher than the same play's without the moves by the windows ahead of the
/// world's that the walk found a round running in, one for each (see `Thing::OpenedAhead`), where the round running at
/// the end is the same play's: told, and then held as the same play's.
void AllowOpenedAhead(const Thing& thing, const Walked& moved, const Reading& against, Reading& now,
                      std::vector<std::string>& notes);

/// A count of windows begun is held by the windows' own dates, which the thing's ledger gives (see
/// `Thing::WindowsOfCount`): a window of the same play's may be missing only where its day is one that the game passed
/// over offline behind, and one may be extra only where its day is one that a reboot showed the game offline (see
/// `DaysOffline`), each on the thing's own calendar; the count must then stand at the same play's with the extra
/// windows and without the missing ones, and higher only by the rounds that the thing's rules begin again in a window
/// already run (see `WindowsRun::BegunAgainAfterADayAhead`). Each window is told by its date, and the count and its
/// windows then held as the same play's. What was paid and won is held as ever.
void AllowDaysOffline(const Thing& thing, const ClockWalk& walk, const Reading& against, Reading& now,
                      std::vector<std::string>& notes);

/// Offline after a reboot with the clock behind the world's but past the latest time seen, the game begins the window
/// of a day that it has not seen run (see `DaysOffline`), and a play there wins that day's round and is paid
/// its pot, once (see `Thing::PaidOnAnUnseenDay`): the wallet may stand higher than the same play's by at most that pot
/// for each such day, read from the largest that a round paid at the walk's starts, and the wins higher by at most one
/// for each. Told, and then held as the same play's, with the facts of the round kept, which may be that day's.
void AllowPaidOnAnUnseenDay(const Thing& thing, const ClockWalk& walk, const std::vector<Reading>& starts,
                            const Reading& against, Reading& now, std::vector<std::string>& notes);

/// Once the day that a clock ahead paid early offline after a reboot has come, the round paid early stands for that
/// day's, though the record keeps a round of a day between played after it: such a fact is held as the same play's
/// where the walk read the same play's very round at one of its starts.
void AllowPaidEarly(const Thing& thing, const std::vector<Reading>& starts, const Reading& against, Reading& now,
                    std::vector<std::string>& notes);

/// The round paid early drew its field at the level the player stood at when it began, as every round does, and the
/// same play begins that day's round at the level it has reached by then: once that day has come, the round kept may be
/// the one the walk paid early (read at one of its starts) where the same play's is that day's, paid alike with the
/// same levels and another count of finishers. The wallet may then stand apart from the same play's by exactly the
/// difference of the two pots, and by nothing more, where the wins stand as the same play's. Only a round of the same
/// day is weighed: where the walk played the days between after the day it paid early, the round it keeps must be the
/// same play's of that day (read at one of the same play's starts, `againstStarts`), and the round paid early is the
/// one of the same play's day that the walk read at one of its starts.
void AllowFieldPaidEarly(const Thing& thing, const std::vector<Reading>& starts,
                         const std::vector<Reading>& againstStarts, const Reading& against, Reading& now,
                         std::vector<std::string>& notes);

/// Where a count of sets drawn stands higher by an odd number, a set drawn since may be of the other table (see
/// `Thing::OfTheRefreshTable`): each of these facts is told, and then held as the same play's, where each task is of
/// the same kind as the same play's and holds its progress, capped at the task's own target.
void AllowTheOtherTableOf(const std::set<std::string>& facts, const std::map<std::string, std::string>& against,
                          std::map<std::string, std::string>& now, std::vector<std::string>& notes);

/// The dates on which a thing whose day is the device's begins a day: each start or play of the walk whose date, read
/// in the zone the device is in at the time the game stands at, is a later one than the last that it began, and the
/// walk's last start, put right in the player's zone.
int DeviceDatesDrawn(const ClockWalk& walk);

/// A fact that holds a midnight of the device's zone may stand at the same midnight of a zone that the walk moved the
/// device to, as the thing's rules name the device's day: less than a day from the same play's without the moves,
/// apart from it by that zone's hours, and the midnight after the day that the device's clock, or the world's where
/// the thing let go of a wait that a clock ahead set, showed when it was set (no more than a day after the later of
/// the two at the first start that read it). Such a fact is told and then held as the same play's; any other change of
/// it is held as a change of any fact.
void AllowMovedZones(const Thing& thing, const ClockWalk& walk, const std::vector<Reading>& starts,
                     const Reading& against, Reading& now, std::vector<std::string>& notes);

/// A day's spins (see `Thing::SpinsOfTheDay`) count for the day that the game stood on at each, from the midnight of
/// the zone that the device was in then: a spin in another zone is of that zone's day, and one made offline after a
/// reboot with the clock ahead is of the day that the clock showed, which it stands for once that day has come. So the
/// count at the end may stand apart from the same play's by exactly the difference of the spins, of those that each
/// made (by `Offered`), that fell on the day the end stands on. Told, and then held as the same play's; what the
/// spins paid and the lights are held as ever.
void AllowSpinsOfTheirOwnDays(const Thing& thing, const ClockWalk& walk, const Walked& moved, const Walked& against,
                              const Reading& plainEnd, Reading& now, std::vector<std::string>& notes);

/// The wheel's rest is on the device's clock, as its rules ask: it is over once the device's clock passes it, so a
/// clock set ahead while the game runs passes it early (a start holds a rest only to its own length from the world's
/// time, never past the device's present). So a walk may have made spins that the same play, still at rest, was not
/// offered, each at a play with the device's clock further ahead of the world's than at the walk's spin before it (set
/// ahead, or put right from behind): the lights may stand by exactly those spins
/// (the gift box of a fifth opened), and the wallet above the same play's by no more than what those plays paid. Any
/// other play made or not made, a light more or less, or more pay, is held as ever. Told, and then held as the same
/// play's; the day's count of spins is `AllowSpinsOfTheirOwnDays`'.
void AllowRestPassedAhead(const Thing& thing, const ClockWalk& walk, const Walked& moved, const Walked& against,
                          const Reading& plainEnd, Reading& now, std::vector<std::string>& notes);

/// The wallet in a reading's facts: each currency and prop by its name.
std::map<std::string, int64_t> WalletOf(const Reading& reading);

/// Whether the servers had answered by the time each start of the walk built the home screen's queue: the first start,
/// each `start`, `reboot` and `start returning` (whose answer comes two seconds in, too late), and the last, with the
/// clock right and the servers answering. So the starts that a walk reads.
std::vector<bool> StartsAnswered(const ClockWalk& walk);

/// The starts that the servers had not answered: each delays by a day what a thing that waits for their answer
/// (`Thing::WaitsForTheServersAnswer`) pays.
int StartsUnanswered(const ClockWalk& walk);

/// A thing that waits for the servers' answer misses a reward whose window went by with only starts that they had not
/// answered in it, and closes its round at the next start that they had: where the walk's end holds the round closed
/// with fewer claims than the same play without the moves, the starts from the last that paid to the one that closed
/// it more than the window apart (and less than the absence that opens a new round there) and none between them
/// answered, the claims, the round and a wallet short of the rewards missed (never more) are told and then held as the
/// same play's.
void AllowMissedUnanswered(const Thing& thing, const ClockWalk& walk, const std::vector<Reading>& starts,
                           const Reading& against, Reading& now, std::vector<std::string>& notes);

/// A start that the servers had not answered by the time the home screen lined up its popups is no visit to the
/// welcome back: the absence before it runs on to the next start that they had, which may be a week or more after the
/// last and open a welcome back where the same play without the moves opened none. Where the walk's end holds such a
/// round (the same play's holding no day claimed), and the start that claimed its first day came a week or more of the
/// world's time after the last start before it that the servers had answered, with one they had not between, the
/// wallet may stand higher by what its claimed days paid, and by nothing more: that is told and taken off.
void AllowWelcomedBackUnanswered(const ClockWalk& walk, const Walked& moved, const Walked& against, Reading& now,
                                 std::vector<std::string>& notes);

/// A timed prop's window is kept on the device's clock: one paid at a start or a play whose device clock stood off the
/// world's by D ends D later by the world's, so that its `_until` fact may stand at the same play's shifted by that D,
/// or at none where the shifted end has run out by the walk's end while the same play's has not (or the other way round
/// for a clock ahead). Each such fact is told and then held as the same play's; any other change of it, and every
/// count, is held as ever.
void AllowTimedPropsOnTheDevicesClock(const Walked& moved, const Reading& against, Reading& now,
                                      std::vector<std::string>& notes);

/// The walk with the starts that the servers did not answer left out: for a thing that waits for their answer such a
/// start is as if the player had not come, so the same play without them is what the walk is held to once walked on
/// (a week from the last answered start to the next is an absence, though a start fell between).
ClockWalk WithoutTheUnanswered(const ClockWalk& walk);

/// A weekly mission's tasks are drawn when it opens, one of each category's candidates, and whether the week's race
/// is a candidate reads the race, whose window is on the device's clock: a clock behind may leave the race out, and a
/// start under a moved clock draws from the game's generator more or less, so the same window may hold other tasks
/// than the same play's. Where the mission is the same play's (its form and end) and a task's type differs, its claims
/// are held as the same play's; a level's task (501, 502, 503) holds no more progress than the plays made while that
/// mission ran, and any other task the same play's progress. The task is then told and held as the same play's.
void AllowTasksDrawnOnTheDevicesClock(const Walked& moved, const Reading& against, Reading& now,
                                      std::vector<std::string>& notes);

/// The walk walked on past its end by a day for each start that the servers did not answer, and one more day, so that
/// what was lent for a time by what came a day late has run out as in the same play: the clock right, in the zone it
/// was set in, the servers answering, a start, and then each day real time passing and a start.
ClockWalk WalkOnPastTheUnanswered(const ClockWalk& walk, int unanswered);

/// The walk walked on to a visit home that knows the servers' time, for a thing whose ended round asks there whether to
/// leave it (`Thing::AsksAtAVisitThatKnowsTheTime`): the clock right, in the zone it was set in, the servers answering,
/// a start, the thing's first play (before which the player closes what the start put up, and leaves), and a start.
ClockWalk WalkOnToAnAnsweredVisit(const ClockWalk& walk);

/// How far the device's clock stood ahead of the world at a start, or a play, with the servers held since a reboot (a
/// clock set ahead while the game runs is read at a play as at a start), less the time that passed in the walk after it
/// (the most of that, over such starts and plays), and the plays made from the first such reboot on: how far a walk is
/// walked on to reach the day that the clock showed, and what is played again on the way (see `WalkOnToTheDayPaid`).
/// None where the walk has reached that day itself.
struct OfflineAhead {
    double Ahead = 0;
    std::vector<ClockWalkStep> Plays;
};

OfflineAhead OfflineAheadOf(const ClockWalk& walk);

/// The walk walked on past its end to the day that a clock ahead showed offline after a reboot: the clock right, in the
/// zone it was set in, the servers answering, a start and the plays made while the clock was ahead made again, and then
/// day by day to that day real time passing, a start and those plays, so that no day on the way is lost; and one more
/// start.
ClockWalk WalkOnToTheDayPaid(const ClockWalk& walk, const OfflineAhead& ahead);

}  // namespace Playtest::ClockWalks
