/*
 * Takes a game through moves of its clock, with the servers answering, held back or coming back,
 * and faults what differs from the same game without the moves. Play stages one save for a thing,
 * copies it for a case, and reads the game after each start of that case. CheckStart judges those
 * readings against the first one, in the order of the starts, since a Watch carries the rounds
 * seen from one start to the next. HoldAgainst and CheckEnds then judge the last reading. Faults
 * fail a case, while notes are just printed beside its result.
 */
#include "playtest/soak/ClockSweep.h"

#include <fmt/core.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "app/scenes/SceneType.h"
#include "economy/wallet/BagData.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "host/headless/VirtualClock.h"
#include "host/posix/StartTime.h"
#include "host/posix/TemporaryDirectory.h"
#include "playtest/Script.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/soak/ClockSweepCases.h"
#include "playtest/soak/ClockSweepChecks.h"
#include "playtest/soak/Holdings.h"
#include "playtest/soak/Year.h"

namespace Playtest {
using namespace Game;
using namespace ClockSweepCases;
namespace {

namespace fs = std::filesystem;

/// Rounds that turn on the hour in another zone than the one they were read in meet within this.
constexpr double kSlackSeconds = kHour;
/// After the home screen opens, before the servers come back in a run that has them come back, and after.
constexpr float kFirstWait = 2;
constexpr float kSecondWait = 3;

/// A player past every unlock, with money to spend, as the soak's saves make one.
constexpr const char* kCommon = "skip to 90\nmerge level 16\ngive Gold 20000\ngive Star 300\n";

// All three make their first start with the servers answering. Offline lets them go after the
// reading of the last move, so the closing start is the one that hears them; returning lets them
// go during the start that follows the first move.
const char* const kNetworks[] = {"online", "offline", "returning"};

}  // namespace

// Collects the runs of digits and weighs them by whether the text holds a colon. "1:02:03" gives 1
// * 3600 + 2 * 60 + 3 = 3723, and "2d 5h" gives 2 * 86400 + 5 * 3600 = 190800. A bare number would
// be read as days, so the caller has to rule such texts out first, as the pattern in
// ReadCountdowns does. A text without digits gives nullopt.
std::optional<int64_t> ParseCountdown(const std::string& text) {
    const bool below = !text.empty() && text.front() == '-';
    std::vector<int64_t> numbers;
    std::optional<int64_t> number;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // The number stays empty until a digit comes, which tells a written 0 from no number
            // at all.
            number = number.value_or(0) * 10 + (c - '0');
        } else if (number) {
            numbers.push_back(*number);
            number.reset();
        }
    }
    // A text that ends in a digit, such as "1:30", leaves its last run open when the loop ends;
    // without this the 30 would be lost.
    if (number) {
        numbers.push_back(*number);
    }
    if (numbers.empty()) {
        return std::nullopt;
    }
    int64_t seconds = 0;
    if (text.find(':') != std::string::npos) {
        for (const int64_t part : numbers) {
            seconds = seconds * 60 + part;
        }
    } else {
        // Days alone count no hours, and a third number would be ignored; the caller's pattern
        // lets no more than two through in this form.
        seconds = numbers[0] * static_cast<int64_t>(kDay) + (numbers.size() > 1 ? numbers[1] * int64_t(kHour) : 0);
    }
    // The sign is put on the whole sum, so that "-0:05" gives -5; put on the first part it would
    // be lost, as that part is zero.
    return below ? -seconds : seconds;
}

namespace {

// Walks the tree from the object down and files what it reads under the object's path, where a
// later text at the same path replaces an earlier one. An inactive object ends its branch, so
// countdowns under a hidden panel are not read.
void ReadCountdowns(const GameObject& object, std::map<std::string, int64_t>& countdowns) {
    if (!object.IsActive()) {
        return;
    }
    // Whatever reads as a countdown: the events' buttons each lay theirs out in their own way.
    static const std::regex kCountdown(R"(-?\d+:\d\d(:\d\d)?|\d+ ?(d|days?)( \d+ ?h)?)", std::regex::icase);
    // The whole text has to match, so a number within a sentence is no countdown. A minus is
    // accepted in the form with colons alone, which is how a countdown below zero gets to
    // CheckStart.
    if (const Ref<Text> text = object.Get<Text>(); text && std::regex_match(text->GetText(), kCountdown)) {
        {
            if (const std::optional<int64_t> seconds = ParseCountdown(text->GetText())) {
                countdowns[object.Path()] = *seconds;
            }
        }
    }
    for (const auto& child : object.ChildList()) {
        ReadCountdowns(*child, countdowns);
    }
}

}  // namespace

// Compares the name with those of all properties, bare and with "_until" behind. Read uses it to
// keep wallet facts that no event of the thing owns, and HoldAgainst to tell changes that another
// event may have caused.
bool ClockSweepCases::IsWalletFact(const std::string& name) {
    for (const PropID prop : EnumValues<PropID>()) {
        if (name == EnumName(prop) || name == EnumName(prop) + "_until") {
            return true;
        }
    }
    return false;
}

namespace {

// Gathers one reading from the running game. The facts are split by owner: those of the thing's
// events and of the wallet go to Facts, the rest to Others, because HoldAgainst faults changes in
// the first and uses the second to explain changes of the wallet.
Reading Read(Driver& driver, const Thing& thing) {
    Reading reading;
    reading.World = driver.WorldSeconds();
    reading.Device = driver.GetHost().Clock.UnixSeconds();
    for (const auto& root : World::Roots()) {
        ReadCountdowns(*root, reading.Countdowns);
    }
    std::set<std::string> own;
    for (const std::string& name : thing.Events) {
        const EventPlugin& event = EventPlugins::Named(name);
        if (event.Holdings) {
            // This pass collects just the names that the event reports and drops the values; the
            // values come from Holdings::Take below.
            event.Holdings([&own](const std::string& fact, const std::string&) { own.insert(fact); });
        }
        // An event without a day still gets an entry, an empty one. CheckStart and CheckEnds look
        // the first reading's rounds up with at(), which throws where the key is missing.
        reading.Rounds[name] = event.TakeDay ? event.TakeDay().Running : std::nullopt;
    }
    for (const auto& [name, value] : Holdings::Take().Facts) {
        (own.contains(name) || IsWalletFact(name) ? reading.Facts : reading.Others)[name] = value;
    }
    // Runs after the holdings are filed, so what the thing writes under a name they share stands.
    if (thing.Facts) {
        thing.Facts(reading.Facts);
    }
    reading.Errors = driver.TakeErrors();
    return reading;
}

}  // namespace

namespace ClockSweepCases {

// Starts the game again, waits for the room and then plays the thing's visit and answer before
// reading, so the reading holds what those two brought about. It can let held servers go but does
// not hold them; that is left to the caller.
Reading StartAndRead(Driver& driver, const Thing& thing, bool serversComeBack, bool reboots) {
    reboots ? driver.Reboot() : driver.Restart();
    driver.UntilScene(SceneType::Room);
    driver.Wait(kFirstWait);
    if (serversComeBack) {
        // Placed between the two waits, so that the game opens its room while the servers are
        // silent and then has the second wait to hear from them.
        driver.HoldServers(false);
    }
    driver.Wait(kSecondWait);
    if (!thing.Visit.empty()) {
        PlayLines(driver, thing.Visit, thing.Name + "'s visit");
    }
    if (thing.Answer) {
        thing.Answer(driver);
    }
    return Read(driver, thing);
}

void PlayLines(Driver& driver, const std::string& lines, const std::string& name) {
    std::istringstream script(lines);
    RunLines(driver, script, name, {});
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    // The target is wiped first: a recursive copy without an overwrite option fails on a file that
    // is there already, and files of the case before must not leak into this one. A target that
    // does not exist yet is no error.
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

namespace {

/// The facts in which two readings differ, as "name: before -> after".
std::vector<std::string> Changes(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
    std::vector<std::string> changes;
    // The set joins the names of both sides, so a fact held on one side alone is still compared,
    // and the changes come out sorted by name.
    std::set<std::string> names;
    for (const auto& [name, value] : before) {
        names.insert(name);
    }
    for (const auto& [name, value] : after) {
        names.insert(name);
    }
    for (const std::string& name : names) {
        const auto was = before.find(name);
        const auto is = after.find(name);
        // A missing fact is compared as the text "none", so a fact that appears or vanishes counts
        // as a change.
        const std::string from = was == before.end() ? "none" : was->second;
        const std::string to = is == after.end() ? "none" : is->second;
        if (from != to) {
            changes.push_back(fmt::format("{}: {} -> {}", name, from, to));
        }
    }
    return changes;
}

// Cuts the text out of the id of a round made with these seconds, so it rests on the first six
// characters of that id being a prefix of fixed length.
std::string Dated(double seconds) {
    return EventPlugin::Day::Round(DatedRound(0, static_cast<int64_t>(seconds))).Id.substr(6);
}

}  // namespace

// Notes the rounds of the first start that the device's clock has fallen behind. With a round that
// begins at 1000, a device at 989 expires it and one at 990 does not. The note stays in the watch,
// so the round may still be gone at later starts, after the clock is put right, without CheckStart
// faulting it.
void NoteExpiry(const Thing& thing, const Reading& staged, double device, bool movedRules, Watch& watch) {
    for (const auto& [event, first] : staged.Rounds) {
        // More than 10 s behind the opening, by its rules.
        if (movedRules && thing.ExpiresBehindItsOpening && first && first->Begins > 0 &&
            device < double(first->Begins) - 10) {
            watch.Expired.insert(first->Id);
        }
    }
}

// Judges one start and brings the watch up to date, so it has to be called once for each start, in
// order, with the same watch. The first start is passed as both readings, which seeds the watch.
void CheckStart(const Thing& thing, const Reading& staged, const Reading& now, bool pastEnd, bool movedRules,
                Watch& watch, std::vector<std::string>& faults) {
    for (const std::string& error : now.Errors) {
        faults.push_back("the game logged: " + error);
    }
    for (const auto& [button, seconds] : now.Countdowns) {
        if (seconds < 0) {
            faults.push_back(fmt::format("{} counts down from {} s", button, seconds));
        }
    }
    for (const auto& [button, seconds] : now.Countdowns) {
        // A Longest of zero sets no limit. The 60 s are leeway: with a Longest of 3600, a button
        // at 3660 passes and one at 3661 is a fault.
        if (thing.Longest > 0 && !thing.Button.empty() && button.find(thing.Button) != std::string::npos &&
            seconds > thing.Longest + 60) {
            faults.push_back(fmt::format("{} shows {:.1f} hours left of a run of {:.1f}", button,
                                         double(seconds) / kHour, double(thing.Longest) / kHour));
        }
    }
    for (const auto& [event, running] : now.Rounds) {
        // The round's own button, which showed its end at the first start; it never shows more than the round lasts,
        // and the time the round may open before its begin.
        const std::optional<EventPlugin::Day::Round>& round = staged.Rounds.at(event);
        // The length can be judged only where the same round runs at both starts and has a real
        // begin and end.
        if (round && running && round->Id == running->Id && round->Begins > 0 && round->Ends > round->Begins) {
            const int64_t length = round->Ends - round->Begins;
            // Told apart from the others' buttons by its place, and by what it showed at the first start.
            std::vector<std::string> buttons;
            for (const auto& [button, shown] : staged.Countdowns) {
                // A countdown in days and hours shows whole hours, cut short.
                const double under = double(round->Ends) - staged.Device - double(shown);
                // With 91800 s left, a button shows "1d 1h", which is 90000, and the gap of 1800
                // is accepted. A button of a round that ends two hours later shows "1d 3h", 97200,
                // and its gap of -5400 rules it out. Two minutes are allowed on either side.
                if (under > -2 * 60 && under < kHour + 2 * 60 && !thing.Button.empty() &&
                    button.find(thing.Button) != std::string::npos) {
                    buttons.push_back(button);
                }
            }
            for (const std::string& button : buttons) {
                const auto later = now.Countdowns.find(button);
                // The button is found again by its path; one that is no longer shown is no fault
                // here.
                if (later != now.Countdowns.end() && later->second > length + thing.Early + 60) {
                    faults.push_back(fmt::format(
                        "{}: {} shows {:.1f} hours left of a round of {:.1f}{}", event, button,
                        double(later->second) / kHour, double(length) / kHour,
                        thing.Early > 0 ? fmt::format(" that may open {:.1f} hours early", double(thing.Early) / kHour)
                                        : ""));
                }
            }
        }
        // A round that the device's clock is now more than 10 s behind the opening of has expired, as its rules ask,
        // whatever round opens in its place: it ended before this start. A second round in its window still fails
        // where the thing's records are held to the same play without the moves.
        if (const auto last = watch.Last.find(event);
            movedRules && thing.ExpiresBehindItsOpening && last != watch.Last.end() && last->second.Begins > 0 &&
            now.Device < double(last->second.Begins) - 10 && (!running || running->Id != last->second.Id)) {
            watch.Rounds[event].Check(std::nullopt);
        }
        // Updated after the expiry test above, which needs the round of the start before. With no
        // round running the entry goes, so a later start is not measured against a round that is
        // over.
        if (running) {
            watch.Last[event] = *running;
        } else {
            watch.Last.erase(event);
        }
        for (const std::string& fault : watch.Rounds[event].Check(running)) {
            faults.push_back(event + ": " + fault);
        }
        const std::optional<EventPlugin::Day::Round>& first = staged.Rounds.at(event);
        // A path that goes past the end is expected to end the round, and a round without an end
        // has nothing to be held to.
        if (pastEnd || !first || first->Ends <= 0) {
            continue;
        }
        const bool ended = !running || running->Id != first->Id;
        // Has to come before the test below, or a round that expires at this very start would be
        // faulted as ended early.
        NoteExpiry(thing, staged, now.Device, movedRules, watch);
        // Measured on the world's clock, so a device set ahead is no excuse. For an end at 100000,
        // a round found gone at 96400 passes, as 96400 + 3600 is not below the end; at 96399 it is
        // a fault.
        if (ended && !watch.Expired.contains(first->Id) && now.World + kSlackSeconds < double(first->Ends)) {
            faults.push_back(fmt::format("{}: round {} ended {:.1f} hours before its end ({})", event, first->Id,
                                         (double(first->Ends) - now.World) / kHour, Dated(double(first->Ends))));
        }
    }
}

namespace {

// A fact that is missing and one that is no whole number both give nullopt, so callers have one
// case to handle.
std::optional<int64_t> NumberOf(const std::map<std::string, std::string>& facts, const std::string& name) {
    const auto found = facts.find(name);
    return found == facts.end() ? std::nullopt : Strings::ParseInt64(found->second);
}

/// Whether the change of the thing's `fact` is its share of the wallet's change of coins, by the same factor at both.
bool IsShareOfTheCoins(const Thing& thing, const std::string& fact, const std::map<std::string, std::string>& against,
                       const std::map<std::string, std::string>& now) {
    if (!thing.ShareOfCoins || thing.ShareOfCoins->Fact != fact) {
        return false;
    }
    const std::string coins = EnumName(PropID::Gold);
    const std::optional<int64_t> shareWas = NumberOf(against, fact);
    const std::optional<int64_t> shareIs = NumberOf(now, fact);
    const std::optional<int64_t> coinsWas = NumberOf(against, coins);
    const std::optional<int64_t> coinsAre = NumberOf(now, coins);
    // Worked out before the four numbers are checked, so Factor has to cope with facts that lack
    // them.
    const int64_t factor = thing.ShareOfCoins->Factor(against);
    // With a factor of 2, coins going from 100 to 130 explain a share going from 10 to 70, as 60
    // is 2 * 30. Where the factor differs between the two readings no single ratio holds, and the
    // change is not explained.
    return shareWas && shareIs && coinsWas && coinsAre && factor > 0 && factor == thing.ShareOfCoins->Factor(now) &&
           *coinsAre != *coinsWas && *shareIs - *shareWas == factor * (*coinsAre - *coinsWas);
}

}  // namespace

// Sorts each changed fact of the thing into one of three: allowed by its rules, which is a note;
// possibly caused by other events that moved, which is gathered into one note; or a fault. The
// rules are asked first. Changes in Others are no fault by themselves.
void HoldAgainst(const Thing& thing, const Reading& against, const Reading& now, bool movedRules,
                 const std::string& label, std::vector<std::string>& faults, std::vector<std::string>& notes) {
    // What the wallet gained or lost is the thing's own only where nothing else moved: another event that paid or
    // lost under the moved clock is told in its own cases.
    const std::vector<std::string> others = Changes(against.Others, now.Others);
    std::vector<std::string> wallet;
    for (const std::string& change : Changes(against.Facts, now.Facts)) {
        // Changes writes "name: before -> after", so the name ends at the first colon. A fact's
        // name must hold no colon of its own, or the lookups below would miss it.
        const std::string fact = change.substr(0, change.find(':'));
        const std::string told = fmt::format("{}, {}", label, change);
        // Kept compares two values, so it is asked only where both readings hold the fact. A fact
        // that appeared or vanished can be allowed by KeptBeside, which gets both whole sets.
        if (const auto kept = thing.Kept.find(fact); movedRules && kept != thing.Kept.end() &&
                                                     against.Facts.contains(fact) && now.Facts.contains(fact) &&
                                                     kept->second(against.Facts.at(fact), now.Facts.at(fact))) {
            notes.push_back("as its rules ask, " + change);
        } else if (movedRules && thing.KeptBeside && thing.KeptBeside(fact, against.Facts, now.Facts)) {
            notes.push_back("as its rules ask, " + change);
        } else if (!others.empty() && IsShareOfTheCoins(thing, fact, against.Facts, now.Facts)) {
            wallet.push_back(told);
        } else {
            (IsWalletFact(fact) && !others.empty() ? wallet : faults).push_back(told);
        }
    }
    if (!wallet.empty()) {
        notes.push_back(
            fmt::format("{}, with other events moved: {}", Strings::Join(wallet, "; "), Strings::Join(others, "; ")));
    }
}

// A round that keeps its id must keep its end to the second. One that is gone or replaced is
// passed over here, since CheckStart judges that.
void CheckEnds(const Reading& first, const Reading& now, std::vector<std::string>& faults) {
    for (const auto& [event, running] : now.Rounds) {
        const std::optional<EventPlugin::Day::Round>& was = first.Rounds.at(event);
        if (was && running && was->Id == running->Id && was->Ends != running->Ends) {
            faults.push_back(fmt::format("{}: round {} ends at {} where it ended at {}", event, was->Id,
                                         Dated(double(running->Ends)), Dated(double(was->Ends))));
        }
    }
}

// Gives the seconds from the world's time to the soonest end still ahead, which Play hands to the
// moves, or seven days where no round has one.
double UntilEnd(const Reading& staged) {
    double until = 7 * kDay;
    bool found = false;
    for (const auto& [event, running] : staged.Rounds) {
        if (running && running->Ends > 0 && double(running->Ends) > staged.World) {
            // The first end found replaces the default instead of being compared with it: a lone
            // round that ends in ten days gives 864000, where the smaller of the two would give
            // 604800.
            until =
                found ? std::min(until, double(running->Ends) - staged.World) : double(running->Ends) - staged.World;
            found = true;
        }
    }
    return until;
}

// Makes the save that the cases start from, in a driver of its own. The thing's moment must parse,
// as the result is dereferenced unchecked.
void StageThing(const Options& options, const Thing& thing, const fs::path& folder, const std::string& lines,
                const std::string& more) {
    fs::create_directories(folder);
    Options start = options;
    start.UnixSeconds = *Host::ParseStartTime(thing.Moment, Host::VirtualClock(0));
    start.DataDirectory = folder.string();
    Driver driver(start);
    PlayLines(driver, std::string(kCommon) + lines, thing.Name);
    if (thing.Stage) {
        thing.Stage();
    }
    // The restart puts a start between what Stage did and the further lines, which then run with
    // the room open.
    PlayLines(driver, "restart\nuntil scene Room\nwait 3\n" + more, thing.Name);
    driver.Quit();
}

}  // namespace ClockSweepCases

namespace {

// The star stands for a whole word; within a longer word it is an ordinary character.
bool Matches(const std::string& pattern, const std::string& value) {
    return pattern == "*" || pattern == value;
}

}  // namespace

std::vector<std::string> ClockSweepThings() {
    std::vector<std::string> names;
    for (const Thing& thing : AllThings()) {
        names.push_back(thing.Name);
    }
    return names;
}

std::vector<std::string> ClockSweepPaths() {
    std::vector<std::string> names;
    for (const Path& path : AllPaths()) {
        names.push_back(path.Name);
    }
    return names;
}

// Checks the names of things and paths before any staging, so a misspelt one stops the sweep
// instead of silently choosing no case. Networks and Without are not checked this way: an entry
// there that matches nothing has no effect.
void ClockSweepRun::Play(const Options& options) const {
    const std::vector<std::string> things = ClockSweepThings();
    const std::vector<std::string> paths = ClockSweepPaths();
    for (const std::string& name : Things) {
        if (std::ranges::find(things, name) == things.end()) {
            throw std::runtime_error("the clock sweep knows no thing " + name);
        }
    }
    for (const std::string& name : Paths) {
        if (std::ranges::find(paths, name) == paths.end()) {
            throw std::runtime_error("the clock sweep knows no path " + name);
        }
    }
    // An empty list chooses everything.
    const auto chosen = [](const std::vector<std::string>& only, const std::string& name) {
        return only.empty() || std::ranges::find(only, name) != only.end();
    };
    const Host::TemporaryDirectory scratch;
    int passed = 0;
    int failed = 0;
    int skipped = 0;
    for (const Thing& thing : AllThings()) {
        if (!chosen(Things, thing.Name)) {
            continue;
        }
        Options start = options;
        start.UnixSeconds = *Host::ParseStartTime(thing.Moment, Host::VirtualClock(0));
        const fs::path staged = fs::path(scratch.Path()) / thing.Name;
        // Outside the try below, so a thing that cannot be staged ends the whole sweep and not
        // just one case.
        StageThing(options, thing, staged, thing.Lines, "");
        // The starts without a move, by their number, which the paths' last starts are held against; each from a copy.
        std::map<size_t, Reading> unmoved;
        // Keyed by the number of starts, as a start may itself change what the game holds. One run
        // serves all cases with that count, and the map keeps the returned reference valid as more
        // are added. The reading is stored after the run has finished, so a run that threw is
        // tried again by the next case that needs it.
        const auto reference = [&](size_t starts) -> const Reading& {
            if (!unmoved.contains(starts)) {
                const fs::path folder = fs::path(scratch.Path()) / "unmoved";
                CopyFolder(staged, folder);
                start.DataDirectory = folder.string();
                Driver driver(start);
                Reading reading;
                for (size_t count = 0; count < starts; ++count) {
                    reading = StartAndRead(driver, thing, false);
                }
                driver.Quit();
                unmoved[starts] = reading;
            }
            return unmoved[starts];
        };
        for (const Path& path : AllPaths()) {
            if (!chosen(Paths, path.Name)) {
                continue;
            }
            for (const std::string network : kNetworks) {
                if (!chosen(Networks, network)) {
                    continue;
                }
                const std::string name = fmt::format("{} {} {}", thing.Name, path.Name, network);
                // A pattern is three words: thing, path and network. "* * offline" leaves out all
                // offline cases; a pattern with another number of words leaves out none.
                const bool left = std::ranges::any_of(Without, [&](const std::string& pattern) {
                    const std::vector<std::string> words = Strings::SplitNonEmpty(pattern, ' ');
                    return words.size() == 3 && Matches(words[0], thing.Name) && Matches(words[1], path.Name) &&
                           Matches(words[2], network);
                });
                if (left) {
                    ++skipped;
                    fmt::print("{}: skipped\n", name);
                    continue;
                }
                std::vector<std::string> faults;
                std::vector<std::string> notes;
                try {
                    const fs::path folder = fs::path(scratch.Path()) / "moved";
                    CopyFolder(staged, folder);
                    start.DataDirectory = folder.string();
                    Driver driver(start);
                    Watch watch;
                    // What its rules ask under a moved clock: of one on the servers' clock, only while they are held.
                    const bool movedRules = !thing.OnTheServersClock || network != std::string("online");
                    // Made before any move and before the servers are held, as the later starts,
                    // the time until the end and the ends of the rounds are all measured from this
                    // reading.
                    Reading first = StartAndRead(driver, thing, false);
                    CheckStart(thing, first, first, false, movedRules, watch, faults);
                    const double untilEnd = UntilEnd(first);
                    if (network != std::string("online")) {
                        driver.HoldServers(true);
                    }
                    std::optional<Reading> pastEnd;
                    for (size_t step = 0; step < path.Moves.size(); ++step) {
                        path.Moves[step].Make(driver, untilEnd);
                        const bool last = step + 1 == path.Moves.size();
                        // Offline, the servers answer only once the clock has been put right and the game started.
                        const Reading now =
                            StartAndRead(driver, thing, step == 0 && network == std::string("returning"));
                        CheckStart(thing, first, now, path.GoesPastEnd, movedRules, watch, faults);
                        // After the first move of such a path the thing is past its end; what it
                        // holds here is what it must still hold once the clock is back.
                        if (path.GoesPastEnd && step == 0) {
                            pastEnd = now;
                        }
                        if (last && network == std::string("offline")) {
                            driver.HoldServers(false);
                        }
                    }
                    const Reading end = StartAndRead(driver, thing, false);
                    CheckStart(thing, first, end, path.GoesPastEnd, movedRules, watch, faults);
                    driver.Quit();
                    // Quitting can log errors after the last reading was taken, so they are
                    // collected once more.
                    for (const std::string& error : driver.TakeErrors()) {
                        faults.push_back("the game logged: " + error);
                    }
                    // Held against the same starts without a move, or against what the thing held past its end.
                    Reading against = pastEnd ? *pastEnd : reference(path.Moves.size() + 2);
                    if (pastEnd) {
                        const Reading& plain = reference(path.Moves.size() + 2);
                        // These facts are taken from the run without moves instead of the reading
                        // past the end. One that the run does not hold keeps its value from past
                        // the end.
                        for (const std::string& fact : thing.OfThePresent) {
                            if (const auto held = plain.Facts.find(fact); held != plain.Facts.end()) {
                                against.Facts[fact] = held->second;
                            }
                        }
                    }
                    HoldAgainst(thing, against, end, movedRules,
                                pastEnd ? "once back from past the end" : "against no move", faults, notes);
                    if (!pastEnd) {
                        CheckEnds(first, end, faults);
                    }
                } catch (const std::exception& error) {
                    // Turns an exception into a fault of this case, so that the remaining cases
                    // still run.
                    faults.push_back(fmt::format("the sweep could not go on: {}", error.what()));
                }
                const std::string noted = notes.empty() ? "" : " (" + Strings::Join(notes, "; ") + ")";
                if (faults.empty()) {
                    ++passed;
                    fmt::print("{}: holds{}\n", name, noted);
                } else {
                    ++failed;
                    fmt::print("{}: {}{}\n", name, Strings::Join(faults, "; "), noted);
                }
                // Output to a pipe or a file is buffered, so without this a finished case's line
                // could be lost if a later one brought the process down.
                std::fflush(stdout);
            }
        }
    }
    fmt::print("{} passed, {} failed{}\n", passed, failed, skipped > 0 ? fmt::format(", {} skipped", skipped) : "");
    // Thrown after the last case and the totals, so one failure does not hide the results of the
    // others.
    if (failed > 0) {
        throw std::runtime_error(fmt::format("{} cases of the clock sweep failed", failed));
    }
}

}  // namespace Playtest
