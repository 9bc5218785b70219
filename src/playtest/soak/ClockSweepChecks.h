#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "playtest/Driver.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/soak/ClockSweepCases.h"
#include "playtest/soak/Year.h"

/// What the clock sweep reads at each start, and what it holds the readings to: shared by its listed paths and by its
/// walks, so that both read the records and judge them alike.
namespace Playtest::ClockSweepCases {

/// What a start of the game holds of a thing: its facts and the wallet's, its events' rounds, and the clocks.
struct Reading {
    std::map<std::string, std::string> Facts;
    /// The other things' facts, which tell where what the wallet gained came from.
    std::map<std::string, std::string> Others;
    std::map<std::string, std::optional<EventPlugin::Day::Round>> Rounds;
    double World = 0;
    double Device = 0;
    /// What the events' buttons count down to, in seconds, by the button's place.
    std::map<std::string, int64_t> Countdowns;
    std::vector<std::string> Errors;
};

/// What one move of the clock or the servers left for the checks to know, across the starts of a case.
struct Watch {
    std::map<std::string, RoundWatch> Rounds;
    /// The rounds that the device's clock went back before the opening of, which their rules expire.
    std::set<std::string> Expired;
    /// The round that the last start found running, of each event.
    std::map<std::string, EventPlugin::Day::Round> Last;
};

/// Whether a fact of the holdings is the wallet's: a currency or a prop, or the time a prop is unlimited until.
bool IsWalletFact(const std::string& name);

/// Plays script lines, as a script file would.
void PlayLines(Driver& driver, const std::string& lines, const std::string& name);

/// Makes the thing's save in `folder`: the common player, the thing's `lines`, its stage and `more` (what a walk plays
/// first).
void StageThing(const Options& options, const Thing& thing, const std::filesystem::path& folder,
                const std::string& lines, const std::string& more);

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

/// Starts the game again (after a restart of the device, where it `reboots`) and lets the home screen settle; in a run
/// whose servers come back, they do two seconds in. Then the thing's visit and answer, and the records are read.
Reading StartAndRead(Driver& driver, const Thing& thing, bool serversComeBack, bool reboots = false);

/// Marks the rounds of the first start that the device's clock has gone behind the opening of, where the thing's rules
/// expire them then: their end is not one ended early.
void NoteExpiry(const Thing& thing, const Reading& staged, double device, bool movedRules, Watch& watch);

/// What is wrong with one start, against the first start: an error logged, a countdown below zero or past its round, a
/// round opened twice, one whose progress fell or that paid twice, and one ended before its end.
void CheckStart(const Thing& thing, const Reading& staged, const Reading& now, bool pastEnd, bool movedRules,
                Watch& watch, std::vector<std::string>& faults);

/// Holds a start against the same play without a move: a fact that differs is a fault, unless the thing's rules ask
/// for that change under a moved clock (told in `notes`), or it is the wallet's while other events moved too.
void HoldAgainst(const Thing& thing, const Reading& against, const Reading& now, bool movedRules,
                 const std::string& label, std::vector<std::string>& faults, std::vector<std::string>& notes);

/// A running round of the thing whose end at `now` is not the end that it had at the first start.
void CheckEnds(const Reading& first, const Reading& now, std::vector<std::string>& faults);

/// The least time from the staged start to the end of one of the thing's rounds; a week where none tells its end.
double UntilEnd(const Reading& staged);

}  // namespace Playtest::ClockSweepCases
