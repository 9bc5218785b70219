// The clock walks judged and run: a walk held to the same play without the moves, under what the things' rules allow,
// shrunk where it fails, and the walks of a run drawn on processes side by side.
#include "playtest/soak/ClockSweepWalks.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <map>
#include <ranges>
#include <set>

#include "engine/core/Strings.h"

namespace Playtest {
using namespace ClockWalks;
namespace {

std::vector<std::string> FaultsOf(const Options& options, const ClockWalk& walk, std::vector<std::string>* told,
                                  bool walksOn, const ClockWalk* without = nullptr);

/// The longest that a walk is walked on to the next round's opening: a week's round and a day.
constexpr double kLongestOn = 8 * kDay;

/// The walk and the same play without its moves, each walked on past the end of the first round that the same play
/// runs at its end: the round that opens next runs in both.
void HoldTheNextOpening(const Options& options, const Thing& thing, const ClockWalk& walk, const Reading& plainEnd,
                        std::vector<std::string>& faults) {
    double next = 0;
    for (const auto& [event, running] : plainEnd.Rounds) {
        if (running && running->Ends > 0 && double(running->Ends) > plainEnd.World) {
            const double left = double(running->Ends) - plainEnd.World;
            next = next == 0 ? left : std::min(next, left);
        }
    }
    // A round that the clock set back before its opening has expired, as its rules ask, and the next waits for the end
    // of the window it opened in: its opening is held by its own rules.
    if (next == 0 || next > kLongestOn || thing.ExpiresBehindItsOpening) {
        return;
    }
    ClockWalk on = walk;
    for (const char* word : {"right", "answer"}) {
        on.Steps.push_back({word});
    }
    on.Steps.push_back({"zone", 0});
    on.Steps.push_back({"pass", std::ceil(next / kHour) * kHour + kHour});
    on.Steps.push_back({"start"});
    on.Steps.push_back({"start"});
    static std::map<std::string, Walked> unmoved;
    const ClockWalk plain = on.WithoutMoves();
    if (!unmoved.contains(plain.ToRow())) {
        unmoved[plain.ToRow()] = Walk(options, plain);
    }
    const Walked& against = unmoved.at(plain.ToRow());
    const Walked moved = Walk(options, on);
    if (moved.Starts.empty() || against.Starts.empty()) {
        return;
    }
    for (const auto& [event, running] : against.Starts.back().Rounds) {
        const auto found = moved.Starts.back().Rounds.find(event);
        if (running && (found == moved.Starts.back().Rounds.end() || !found->second)) {
            faults.push_back(
                fmt::format("walked on past the end of the round of the same play ({}), {} runs no round "
                            "where the same play walked on alike runs {}",
                            on.ToRow(), event, running->Id));
        }
    }
}

}  // namespace

std::vector<std::string> WalkFaults(const Options& options, const ClockWalk& walk, std::vector<std::string>* told) {
    return FaultsOf(options, walk, told, true);
}

namespace {

/// The walk held to the same play without its moves, or, walked on past the starts that the servers did not answer, to
/// the play `without` those starts (and without the moves).
std::vector<std::string> FaultsOf(const Options& options, const ClockWalk& walk, std::vector<std::string>* told,
                                  bool walksOn, const ClockWalk* without) {
    const Thing& thing = ThingNamed(walk.Thing);
    Walked moved = Walk(options, walk);
    // The same play without the moves, once for each that walks need.
    static std::map<std::string, Walked> unmoved;
    const ClockWalk plain = (without ? *without : walk).WithoutMoves();
    if (!unmoved.contains(plain.ToRow())) {
        unmoved[plain.ToRow()] = Walk(options, plain);
    }
    const Walked& against = unmoved.at(plain.ToRow());
    // What the same play meets without the moves is no fault of the moves: a round that its play finishes ends early
    // in both. It is told beside the walk.
    std::vector<std::string> faults;
    for (const std::string& fault : moved.Faults) {
        if (std::ranges::find(against.Faults, fault) == against.Faults.end()) {
            faults.push_back(fault);
        }
    }
    std::vector<std::string> notes = moved.Notes;
    for (const std::string& fault : against.Faults) {
        notes.push_back("without the moves too: " + fault);
    }
    if (moved.Starts.empty() || against.Starts.empty()) {
        return faults;
    }
    const size_t ofTheStarts = faults.size();
    Reading end = moved.Starts.back();
    const Reading& plainEnd = against.Starts.back();
    const bool movedRules = !thing.OnTheServersClock || std::ranges::any_of(walk.Steps, [](const ClockWalkStep& step) {
        return step.Word == "hold" || step.Word == "start returning";
    });
    // Whether the game offered the walk a play that it did not offer without the moves (a round run again), or left
    // out one that it offered there.
    bool offeredMore = false;
    bool offeredLess = false;
    for (size_t play = 0; play < std::min(moved.Offered.size(), against.Offered.size()); ++play) {
        offeredMore = offeredMore || (moved.Offered[play] && !against.Offered[play]);
        offeredLess = offeredLess || (!moved.Offered[play] && against.Offered[play]);
    }
    // Walked on to the day that it paid early, the play there that the walk has made already is held in full: what it
    // paid early stands for what the same play is paid on that day, and nothing may be lost.
    if (offeredLess && !offeredMore && walksOn) {
        // The progress that the play left out made, and the time it took, are not the moves' to hold: only that it
        // was paid no more than the same play without the moves.
        notes.emplace_back("a play that the same play without the moves made was not offered: only the pay is held");
        Walked welcomed = moved;
        AllowWelcomedBackUnanswered(walk, moved, against, welcomed.Starts.back(), notes);
        HoldPay(thing, welcomed, against, faults, notes);
    } else if (!moved.WentPastEnd && !(movedRules && WentPastPlainEnd(moved, against))) {
        AllowDaysOffline(thing, walk, plainEnd, end, notes);
        AllowOpenedAhead(thing, moved, plainEnd, end, notes);
        AllowPaidOnAnUnseenDay(thing, walk, moved.Starts, plainEnd, end, notes);
        AllowGatheredOfflineBehind(thing, walk, plainEnd, end, notes);
        AllowCaughtUpByTheServers(thing, walk, moved.Starts.front(), plainEnd, end, notes);
        AllowRivalsWithoutTheServersTime(thing, walk, plainEnd, end, notes);
        if (!walksOn || DaysOfflineOf(walk).Reboots > 0) {
            AllowPaidEarly(thing, moved.Starts, plainEnd, end, notes);
            AllowFieldPaidEarly(thing, moved.Starts, against.Starts, plainEnd, end, notes);
        }
        AllowMovedZones(thing, walk, moved.Starts, plainEnd, end, notes);
        AllowSpinsOfTheirOwnDays(thing, walk, moved, against, plainEnd, end, notes);
        AllowRestPassedAhead(thing, walk, moved, against, plainEnd, end, notes);
        AllowMissedUnanswered(thing, walk, moved.Starts, plainEnd, end, notes);
        AllowTimedPropsOnTheDevicesClock(moved, plainEnd, end, notes);
        AllowTasksDrawnOnTheDevicesClock(moved, plainEnd, end, notes);
        AllowWelcomedBackUnanswered(walk, moved, against, end, notes);
        std::set<int> zones;
        for (const ClockWalkStep& step : walk.Steps) {
            if (step.Word == "zone" && step.Amount != 0) {
                zones.insert(static_cast<int>(step.Amount));
            }
        }
        if (thing.ZoneRules && !zones.empty()) {
            thing.ZoneRules(walk, zones, plainEnd.Facts, end.Facts, notes);
        }
        HoldAgainst(thing, plainEnd, end, movedRules, "against the same play without the moves", faults, notes);
        CheckEnds(moved.Starts.front(), end, faults);
    } else {
        // Past a round's end the thing may hold less, as the clock ended the round; it may never have been paid more
        // than the same play without the moves, beyond what its play while the clock was off brought.
        Walked welcomed = moved;
        AllowWelcomedBackUnanswered(walk, moved, against, welcomed.Starts.back(), notes);
        HoldPay(thing, welcomed, against, faults, notes);
    }
    // Walked on so, a day for each start that the servers did not answer and one more, with a start that they answered
    // each day, a round has paid all its days or missed one and closed: a round still open pays beyond its days, in the
    // same play too.
    if (without && thing.WaitsForTheServersAnswer) {
        const std::string& open = thing.WaitsForTheServersAnswer->Open;
        if (const auto is = end.Facts.find(open); is != end.Facts.end() && is->second != "0") {
            faults.push_back(
                fmt::format("{}: {}, its days paid and the servers answering each day since", open, is->second));
        }
    }
    // A thing that runs only once the servers have answered in the run does nothing at a start that they did not
    // answer, and notes no visit there: what was due comes at the next start that they answer, and what follows it a
    // day later, and the time from the last answered start is an absence, though the player came between. That is no
    // fault as long as the walk walked on by those days, with the clock right and the servers answering, holds all
    // against the same play without those starts walked on alike.
    // So, too, a thing whose ended round asks at a visit home whether to leave it: at such a start the home's queue
    // knew no later time than the latest seen, and the round asks at the next visit that knows the world's. Walked on
    // to a start that they answered and a play, at which the player leaves, it holds all against the same play without
    // those starts walked on alike.
    const bool waits = thing.WaitsForTheServersAnswer || thing.AsksAtAVisitThatKnowsTheTime;
    const int unanswered = waits ? StartsUnanswered(walk) : 0;
    if (walksOn && faults.size() > ofTheStarts && ofTheStarts == 0 && unanswered > 0) {
        std::vector<std::string> onNotes;
        const ClockWalk on =
            thing.WaitsForTheServersAnswer ? WalkOnPastTheUnanswered(walk, unanswered) : WalkOnToAnAnsweredVisit(walk);
        const ClockWalk without = WithoutTheUnanswered(on);
        const std::vector<std::string> onFaults = FaultsOf(options, on, &onNotes, false, &without);
        if (onFaults.empty()) {
            notes.push_back(fmt::format(
                "as its rules ask, {}: {}; held on past it ({}) against the same play without those starts ({})",
                thing.WaitsForTheServersAnswer
                    ? "nothing of it runs at a start that the servers have not answered, so what was due there "
                      "comes later"
                    : "an ended round asks whether to leave it at a visit home that knows the servers' time, so at "
                      "a start that they had not answered as the home lined up its popups it asks at the next visit",
                Strings::Join(faults, "; "), on.ToRow(), without.WithoutMoves().ToRow()));
            faults.clear();
        } else {
            faults.push_back(fmt::format(
                "walked on past the starts that the servers did not answer ({}), against the same play without them "
                "({}): {}",
                on.ToRow(), without.WithoutMoves().ToRow(), Strings::Join(onFaults, "; ")));
        }
    }
    // Offline after a reboot, a clock ahead stands as the world's: a later day's window may open, and pay, a day early.
    // That is the trade-off offline, and no fault as long as nothing is paid again, nor lost, once that day has come:
    // the walk walked on to it, with the clock right and the servers answering, holds all against the same play
    // walked on alike. A fault of a start is held as ever.
    const OfflineAhead ahead = OfflineAheadOf(walk);
    if (walksOn && faults.size() > ofTheStarts && ofTheStarts == 0 && ahead.Ahead > 0) {
        std::vector<std::string> onNotes;
        const ClockWalk on = WalkOnToTheDayPaid(walk, ahead);
        const std::vector<std::string> onFaults = FaultsOf(options, on, &onNotes, false);
        if (onFaults.empty()) {
            notes.push_back(
                fmt::format("early offline after a reboot with the clock ahead, as that costs: {}; held on to "
                            "its day ({})",
                            Strings::Join(faults, "; "), on.ToRow()));
            faults.clear();
        } else {
            faults.push_back(
                fmt::format("walked on to the day it paid early ({}): {}", on.ToRow(), Strings::Join(onFaults, "; ")));
        }
    }
    // A round that a walk ends, or that the same play without the moves ends, past its end is held only to be paid no
    // more, and so are the rounds of a walk that went before an opening: what it lost is told by the next round's
    // opening. Walked on, with the clock right and the servers answering, past the end of the first round that the same
    // play runs at its end, with two starts (the second a visit later, where a round opens by the home's queue), the
    // thing runs a round wherever the same play walked on alike runs one: no day or week on the way is lost.
    if (walksOn && faults.empty()) {
        HoldTheNextOpening(options, thing, walk, plainEnd, faults);
    }
    if (told) {
        *told = notes;
    }
    return faults;
}

}  // namespace

namespace {

/// The shortest walk that still fails, from one that fails: steps left out and moves made shorter while it fails.
ClockWalk Shrink(const Options& options, ClockWalk walk) {
    for (bool shrunk = true; shrunk;) {
        shrunk = false;
        for (const ClockWalk& shorter : walk.Shorter()) {
            if (!WalkFaults(options, shorter).empty()) {
                walk = shorter;
                shrunk = true;
                break;
            }
        }
    }
    return walk;
}

struct Tally {
    int Passed = 0;
    int Failed = 0;
    int Skipped = 0;
};

/// Walks one, prints its line and, where it fails, its shortest failing row.
void WalkAndTell(const Options& options, const std::string& label, const ClockWalk& walk, bool shrinks, Tally& tally) {
    std::vector<std::string> notes;
    const std::vector<std::string> faults = WalkFaults(options, walk, &notes);
    const std::string noted = notes.empty() ? "" : " (" + Strings::Join(notes, "; ") + ")";
    if (faults.empty()) {
        ++tally.Passed;
        fmt::print("{}{}: holds{}\n", label, walk.ToRow(), noted);
    } else {
        ++tally.Failed;
        fmt::print("{}{}: {}{}\n", label, walk.ToRow(), Strings::Join(faults, "; "), noted);
        if (shrinks) {
            const ClockWalk shortest = Shrink(options, walk);
            fmt::print("  shortest: {}: {}\n", shortest.ToRow(), Strings::Join(WalkFaults(options, shortest), "; "));
        }
    }
    std::fflush(stdout);
}

}  // namespace

void ClockWalkRun::Play(const Options& options) const {
    Tally tally;
    if (!Rows.empty()) {
        for (const std::string& row : Rows) {
            const ClockWalk walk = ClockWalk::FromRow(row);
            if (std::ranges::find(Without, walk.ToRow()) != Without.end()) {
                ++tally.Skipped;
                fmt::print("{}: skipped, a known failure\n", walk.ToRow());
                continue;
            }
            WalkAndTell(options, "", walk, Shrinks, tally);
        }
    } else {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                   std::chrono::duration<double>(Minutes > 0 ? Minutes * 60 : 1e9));
        const int jobs = std::max(1, Jobs);
        const int count = Count > 0 ? Count : (Minutes > 0 ? 1 << 30 : 1);
        std::vector<std::pair<pid_t, int>> children;
        for (int job = 0; job < jobs; ++job) {
            int tell[2];
            if (jobs > 1 && pipe(tell) != 0) {
                throw std::runtime_error("cannot make a pipe for the walks' processes");
            }
            const pid_t child = jobs > 1 ? fork() : 0;
            if (child < 0) {
                throw std::runtime_error("cannot start a process for the walks");
            }
            if (child > 0) {
                close(tell[1]);
                children.emplace_back(child, tell[0]);
                continue;
            }
            Tally mine;
            for (int walked = job; walked < count && std::chrono::steady_clock::now() < until; walked += jobs) {
                const uint64_t seed = options.Seed + static_cast<uint64_t>(walked);
                WalkAndTell(options, fmt::format("seed {} ", seed), ClockWalk::Draw(seed, Things), true, mine);
            }
            if (jobs == 1) {
                tally = mine;
                break;
            }
            close(tell[0]);
            const std::string told = fmt::format("{} {}\n", mine.Passed, mine.Failed);
            [[maybe_unused]] const ssize_t written = write(tell[1], told.data(), told.size());
            std::fflush(stdout);
            _exit(0);
        }
        for (const auto& [child, from] : children) {
            char text[64] = {};
            [[maybe_unused]] const ssize_t read = ::read(from, text, sizeof(text) - 1);
            close(from);
            int status = 0;
            waitpid(child, &status, 0);
            const std::vector<std::string> counts = Strings::SplitNonEmpty(text, ' ');
            if (counts.size() != 2 || !WIFEXITED(status)) {
                ++tally.Failed;
                fmt::print("a process of the walks ended without its count\n");
                continue;
            }
            tally.Passed += static_cast<int>(Strings::ParseInt64(counts[0]).value_or(0));
            tally.Failed += static_cast<int>(Strings::ParseInt64(Trimmed(counts[1])).value_or(0));
        }
    }
    fmt::print("{} walks held, {} failed{}\n", tally.Passed, tally.Failed,
               tally.Skipped > 0 ? fmt::format(", {} skipped", tally.Skipped) : "");
    if (tally.Failed > 0) {
        throw std::runtime_error(fmt::format("{} walks of the clock failed", tally.Failed));
    }
}
}  // namespace Playtest
