// What the things' rules allow the end of a clock walk against the same play without the moves: windows begun offline
// after a reboot, a round gathered offline behind, a round paid early, a midnight of a zone the walk was in.
#include "playtest/soak/ClockSweepWalks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iterator>
#include <set>

#include "economy/wallet/BagData.h"
#include "engine/core/Strings.h"
#include "host/headless/VirtualClock.h"
#include "host/posix/StartTime.h"

namespace Playtest::ClockWalks {
namespace {

std::optional<int64_t> NumberOf(const std::map<std::string, std::string>& facts, const std::string& name) {
    const auto found = facts.find(name);
    return found == facts.end() ? std::nullopt : Strings::ParseInt64(found->second);
}

/// Whether the walk played offline after a reboot with the device's clock behind the world's.
bool PlayedOfflineBehind(const ClockWalk& walk) {
    WalkClock clock;
    bool rebootedBehind = false;
    for (const ClockWalkStep& step : walk.Steps) {
        clock.Apply(step);
        if (step.Word == "start returning" || (step.Word == "start" && !clock.Held())) {
            rebootedBehind = false;
        } else if (step.Word == "reboot") {
            rebootedBehind = clock.Held() && clock.Ahead() < 0;
        } else if (step.Word == "play" && rebootedBehind && clock.Ahead() < 0) {
            return true;
        }
    }
    return false;
}

/// The tasks "KIND:DONE/TARGET" of a set.
struct SetTask {
    std::string Kind;
    int64_t Done = 0;
    int64_t Target = 0;
};

std::optional<std::vector<SetTask>> SetTasksOf(const std::string& text) {
    std::vector<SetTask> tasks;
    for (const std::string& item : Strings::Split(text, ',')) {
        const size_t colon = item.find(':');
        const size_t slash = item.find('/');
        if (colon == std::string::npos || slash == std::string::npos || slash < colon) {
            return std::nullopt;
        }
        const std::optional<int64_t> done = Strings::ParseInt64(item.substr(colon + 1, slash - colon - 1));
        const std::optional<int64_t> target = Strings::ParseInt64(item.substr(slash + 1));
        if (!done || !target) {
            return std::nullopt;
        }
        tasks.push_back({item.substr(0, colon), *done, *target});
    }
    return tasks;
}

void AllowTheOtherTable(const Thing& thing, const Reading& against, Reading& now, std::vector<std::string>& notes) {
    AllowTheOtherTableOf(thing.OfTheRefreshTable, against.Facts, now.Facts, notes);
}

}  // namespace

void AllowTheOtherTableOf(const std::set<std::string>& facts, const std::map<std::string, std::string>& against,
                          std::map<std::string, std::string>& now, std::vector<std::string>& notes) {
    for (const std::string& fact : facts) {
        const auto was = against.find(fact);
        const auto is = now.find(fact);
        if (was == against.end() || is == now.end() || was->second == is->second) {
            continue;
        }
        const std::optional<std::vector<SetTask>> from = SetTasksOf(was->second);
        const std::optional<std::vector<SetTask>> to = SetTasksOf(is->second);
        if (!from || !to || from->size() != to->size()) {
            continue;
        }
        bool held = true;
        for (size_t task = 0; task < from->size(); ++task) {
            const SetTask& a = (*from)[task];
            const SetTask& b = (*to)[task];
            // The same play's progress, which its own target may have capped.
            const int64_t done = a.Done < a.Target ? std::min(a.Done, b.Target) : std::min(a.Target, b.Target);
            held = held && a.Kind == b.Kind && (a.Done < a.Target ? b.Done == done : b.Done >= done);
        }
        if (held) {
            notes.push_back(
                fmt::format("the set of the other table, drawn after a day the game had not seen, {}: {} -> {}", fact,
                            was->second, is->second));
            is->second = was->second;
        }
    }
}

int DeviceDatesDrawn(const ClockWalk& walk) {
    const auto dateOf = [](double unix, int zone) {
        return static_cast<int64_t>(std::floor((unix + zone * kHour) / kDay));
    };
    const auto midnight = [](int64_t date, int zone) { return static_cast<double>(date) * kDay - zone * kHour; };
    const auto reads = [](const std::string& word) {
        return word == "start" || word == "reboot" || word == "start returning" || word == "play";
    };
    WalkClock clock(static_cast<double>(*Host::ParseStartTime(ThingNamed(walk.Thing).Moment, Host::VirtualClock(0))));
    int zone = 0;
    double latest = clock.World();
    // The last date counted, the date of the set shown, the midnight that its wait ends at (of its date in the zone it
    // was drawn in) and the time it was drawn at, and the dates drawn ahead of the world, which count once it reaches
    // them.
    int64_t counted = dateOf(clock.World(), 0);
    int64_t shown = counted;
    double until = midnight(shown + 1, 0);
    double drawnAt = clock.World();
    std::set<int64_t> ahead;
    int dates = 0;
    const auto count = [&](int64_t date) {
        if (date > counted) {
            ++dates;
            counted = date;
        }
    };
    // A start or play stands at the later of the device's clock and the world's where its boot has heard the servers,
    // and offline at the later of the device's clock and the latest time seen; it reads that time's date in the zone
    // the device is in. A later date than the set shown draws where the set's wait is over, or where that date began
    // after the set was drawn (a set drawn at or after its start holds it). Online a date ahead of the world's counts
    // the world's date at once and its own only once the world reaches it there.
    const auto read = [&](bool online, int in) {
        const double stands = online ? std::max(clock.Device(), clock.World()) : std::max(latest, clock.Device());
        latest = std::max(latest, stands);
        const int64_t date = dateOf(stands, in);
        const int64_t worlds = dateOf(online ? clock.World() : stands, in);
        if (date > shown && (stands >= until || drawnAt < midnight(date, in))) {
            if (date > worlds) {
                count(worlds);
                ahead.insert(date);
            } else {
                count(date);
            }
            shown = date;
            until = midnight(date + 1, in);
            drawnAt = stands;
        }
        if (online) {
            std::erase_if(ahead, [&](int64_t day) {
                if (day == worlds && day == shown) {
                    count(day);
                }
                return day <= worlds;
            });
        }
    };
    for (const ClockWalkStep& step : walk.Steps) {
        clock.Apply(step);
        if (step.Word == "zone") {
            zone = static_cast<int>(step.Amount);
        } else if (reads(step.Word)) {
            read(clock.BootKnows(), zone);
        }
    }
    // The walk's last start, put right in the player's zone with the servers answering.
    clock.Apply(ClockWalkStep{"right", 0});
    clock.Apply(ClockWalkStep{"start returning", 0});
    read(true, 0);
    return dates;
}

namespace {

/// The windows of a fact of them, "A,B,...", each by its first second; none for an empty fact.
std::optional<std::set<int64_t>> WindowsOf(const std::string& text) {
    std::set<int64_t> windows;
    if (text.empty()) {
        return windows;
    }
    for (const std::string& item : Strings::Split(text, ',')) {
        const std::optional<int64_t> window = Strings::ParseInt64(item);
        if (!window) {
            return std::nullopt;
        }
        windows.insert(*window);
    }
    return windows;
}

/// A day by its first second as its date, on a calendar of the device's zone or of the walk's first.
std::string DateOf(int64_t first, bool inTheDevicesZone) {
    const auto day = static_cast<int64_t>(kDay);
    // The zone a midnight is of: a whole number of hours, from 12 behind to 14 ahead.
    int64_t zone = ((-first % day) + day) % day;
    if (zone > 14 * static_cast<int64_t>(kHour)) {
        zone -= day;
    }
    const std::time_t at = static_cast<std::time_t>(first + zone);
    std::tm date{};
    gmtime_r(&at, &date);
    return inTheDevicesZone && zone != 0
               ? fmt::format("{:04}-{:02}-{:02} (zone {:+})", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday,
                             zone / static_cast<int64_t>(kHour))
               : fmt::format("{:04}-{:02}-{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

}  // namespace

DaysOffline DaysOfflineOf(const ClockWalk& walk, bool inTheDevicesZone, bool runsBehind) {
    const auto day = static_cast<int64_t>(kDay);
    // A day by its first second, in the zone that names the thing's days: the device's at that moment, or the one the
    // player's record keeps, the walk's first.
    int zone = 0;
    const auto dayOf = [&](double unix) {
        const int64_t offset = inTheDevicesZone ? zone : 0;
        return static_cast<int64_t>(std::floor((unix + static_cast<double>(offset)) / static_cast<double>(day))) * day -
               offset;
    };
    WalkClock clock(static_cast<double>(*Host::ParseStartTime(ThingNamed(walk.Thing).Moment, Host::VirtualClock(0))));
    double latest = clock.World();
    std::set<int64_t> counted;
    std::set<int64_t> stood{dayOf(clock.World())};
    std::set<int64_t> passed;
    std::set<int64_t> passedAhead;
    int64_t standing = dayOf(clock.World());
    bool standingOffline = false;
    DaysOffline days;
    // A round won and not yet closed: the save's, of the walk's first day, or one that a play may have won. The start
    // that first stands on a later day closes it and begins a window there; where that is a day a clock ahead showed
    // offline, the servers' answer at a later start (or at that start, or the walk's last) ends that day's window and
    // begins the present one again.
    bool wonOpen = true;
    int64_t wonDay = dayOf(clock.World());
    std::set<int64_t> unanswered;
    const auto closes = [&](int64_t stands) {
        const bool closed = wonOpen && stands > wonDay;
        wonOpen = wonOpen && !closed;
        return closed;
    };
    const auto answered = [&] {
        days.AnsweredAhead.insert(unanswered.begin(), unanswered.end());
        unanswered.clear();
    };
    for (const ClockWalkStep& step : walk.Steps) {
        const bool knewBefore = clock.BootKnows();
        clock.Apply(step);
        if (step.Word == "zone") {
            zone = static_cast<int>(step.Amount * kHour);
        }
        const double world = clock.World();
        const double ahead = clock.Ahead();
        const bool bootKnows = clock.BootKnows();
        if (step.Word == "play") {
            wonOpen = true;
            wonDay = standing;
        } else if (step.Word == "start returning") {
            // A start in a boot that has not heard the servers begins the window of the day that the device's clock
            // shows before their answer comes, as any start offline does.
            const int64_t shown = dayOf(clock.Device());
            if (!knewBefore && ahead > 0 && !counted.contains(shown)) {
                ++days.Reboots;
                counted.insert(shown);
                days.Shown.insert(shown);
                days.ShownAhead.insert(shown);
                if (closes(shown)) {
                    unanswered.insert(shown);
                }
            }
            // An answer is heard at a start: one that no start heard before a reboot tells the game nothing.
            latest = std::max(latest, world);
            stood.insert(dayOf(world));
            answered();
            closes(dayOf(world));
        } else if (step.Word == "reboot" || step.Word == "start") {
            const bool reboot = step.Word == "reboot";
            const double device = clock.Device();
            const int64_t shown = dayOf(device);
            // Offline since a reboot the game stands at the latest time it has seen, or at the device's clock past it.
            // Online, a window that runs on behind, begun on a day that the game stood on offline, stands on that day
            // until the device's clock reaches its midnight.
            const bool runsOn =
                bootKnows && runsBehind && standingOffline && ahead < 0 && device < static_cast<double>(standing + day);
            const int64_t stands = runsOn ? standing : dayOf(bootKnows ? world : std::max(latest, device));
            if (!bootKnows && ahead > 0 && (reboot || !counted.contains(shown))) {
                ++days.Reboots;
                counted.insert(shown);
                days.Shown.insert(shown);
                days.ShownAhead.insert(shown);
                if (closes(stands)) {
                    unanswered.insert(shown);
                }
            } else if (!bootKnows && ahead < 0 && device > latest && shown > dayOf(latest) && shown != dayOf(world) &&
                       !counted.contains(shown)) {
                ++days.Reboots;
                ++days.UnseenBehind;
                counted.insert(shown);
                days.Shown.insert(shown);
            }
            closes(stands);
            stood.insert(stands);
            // Offline, a day behind the one the game stands on is one it cannot tell has come: the world's, where the
            // game stands behind it, or where a clock ahead raised the latest time seen past it.
            if (((!bootKnows || runsOn) && stands < dayOf(world)) || (!bootKnows && stands > dayOf(world))) {
                passed.insert(dayOf(world));
                if (stands > dayOf(world)) {
                    passedAhead.insert(dayOf(world));
                }
            }
            if (bootKnows) {
                answered();
            }
            standingOffline = !bootKnows || runsOn;
            standing = stands;
            latest = std::max(latest, bootKnows ? std::max(world, device) : device);
        }
    }
    answered();
    // The walk's last start, with the clock right in the zone it was set in and the servers answering, stands on the
    // world's day.
    zone = 0;
    stood.insert(dayOf(clock.World()));
    std::ranges::copy_if(passed, std::inserter(days.PassedOverDays, days.PassedOverDays.end()),
                         [&](int64_t world) { return !stood.contains(world); });
    std::ranges::copy_if(days.PassedOverDays, std::inserter(days.PassedOverAhead, days.PassedOverAhead.end()),
                         [&](int64_t world) { return passedAhead.contains(world); });
    days.PassedOver = static_cast<int>(days.PassedOverDays.size());
    return days;
}

void AllowGatheredOfflineBehind(const Thing& thing, const ClockWalk& walk, const Reading& against, Reading& now,
                                std::vector<std::string>& notes) {
    if (thing.GatheredOfflineBehind.empty() || !PlayedOfflineBehind(walk)) {
        return;
    }
    for (const std::string& fact : thing.GatheredOfflineBehind) {
        const auto was = against.Facts.find(fact);
        const auto is = now.Facts.find(fact);
        if (was == against.Facts.end() || is == now.Facts.end() || !is->second.starts_with("0 of ")) {
            continue;
        }
        const size_t of = was->second.find(" of ");
        if (of != std::string::npos && was->second.substr(of) == is->second.substr(1)) {
            notes.push_back(fmt::format("as its rules ask offline after a reboot with the clock behind, {}: {} -> {}",
                                        fact, was->second, is->second));
            is->second = was->second;
        }
    }
}

void AllowCaughtUpByTheServers(const Thing& thing, const ClockWalk& walk, const Reading& first, const Reading& against,
                               Reading& now, std::vector<std::string>& notes) {
    WalkClock clock;
    bool unknown = false;
    for (const ClockWalkStep& step : walk.Steps) {
        clock.Apply(step);
        unknown = unknown || ((step.Word == "start" || step.Word == "reboot") && !clock.BootKnows());
    }
    if (thing.CaughtUpByTheServers.empty() || !unknown) {
        return;
    }
    for (const std::string& fact : thing.CaughtUpByTheServers) {
        const std::optional<int64_t> was = NumberOf(against.Facts, fact);
        const std::optional<int64_t> is = NumberOf(now.Facts, fact);
        const std::optional<int64_t> firstly = NumberOf(first.Facts, fact);
        if (!was || !is) {
            continue;
        }
        // A change that its rules ask for otherwise (a round that ended and emptied the count) is told as that.
        const auto kept = thing.Kept.find(fact);
        if (kept != thing.Kept.end() && kept->second(against.Facts.at(fact), now.Facts.at(fact))) {
            continue;
        }
        if (firstly && *is < *was && *is >= *firstly) {
            notes.push_back(fmt::format("as its rules ask with the servers' time unknown at a start, {}: {} -> {}",
                                        fact, *was, *is));
            now.Facts[fact] = against.Facts.at(fact);
        }
    }
}

void AllowOpenedAhead(const Thing& thing, const Walked& moved, const Reading& against, Reading& now,
                      std::vector<std::string>& notes) {
    if (!thing.OpenedAhead || moved.WindowsAhead.empty()) {
        return;
    }
    // The round running at the end is the present window's, as in the same play: none of a window ahead runs on.
    for (const auto& [event, running] : now.Rounds) {
        const auto plain = against.Rounds.find(event);
        if (plain == against.Rounds.end() || running.has_value() != plain->second.has_value() ||
            (running && running->Ends != plain->second->Ends)) {
            return;
        }
    }
    const std::string& fact = thing.OpenedAhead->Count;
    const auto was = against.Facts.find(fact);
    const auto is = now.Facts.find(fact);
    if (was == against.Facts.end() || is == now.Facts.end()) {
        return;
    }
    const std::optional<int64_t> from = Strings::ParseInt64(was->second);
    const std::optional<int64_t> to = Strings::ParseInt64(is->second);
    if (from && to && *to > *from && *to - *from <= static_cast<int64_t>(moved.WindowsAhead.size())) {
        notes.push_back(
            fmt::format("as its rules ask, a round opened in a window that the world had not reached, left "
                        "to be run when it comes, {}: {} -> {}",
                        fact, was->second, is->second));
        is->second = was->second;
    }
}

namespace {

/// How the device's clock stood where the game passed over the days: behind the world's, or once ahead of it.
std::string_view ClockOf(const DaysOffline& days, const std::set<int64_t>& passed) {
    const auto ahead = std::ranges::count_if(passed, [&](int64_t day) { return days.PassedOverAhead.contains(day); });
    return ahead == 0                                            ? "behind"
           : ahead == static_cast<std::ptrdiff_t>(passed.size()) ? "set ahead"
                                                                 : "behind or set ahead";
}

/// A count whose windows no fact lists may stand higher than the same play's by the days that a reboot showed the game
/// offline, two for each (a window of that day, and one that the servers' answer begins), and lower by one for each
/// day passed over offline behind, on the thing's own calendar: told, and then held as the same play's.
void AllowCountOffline(const Thing& thing, const ClockWalk& walk, const std::string& fact, const Reading& against,
                       Reading& now, std::vector<std::string>& notes) {
    const DaysOffline days = DaysOfflineOf(walk, thing.WindowsInTheDevicesZone);
    const std::string& was = against.Facts.at(fact);
    std::string& is = now.Facts.at(fact);
    const std::optional<int64_t> from = Strings::ParseInt64(was);
    const std::optional<int64_t> to = Strings::ParseInt64(is);
    if (!from || !to || *to == *from) {
        return;
    }
    const bool higher = *to > *from && *to - *from <= 2 * static_cast<int64_t>(days.Reboots);
    const bool lower = *to < *from && *from - *to <= static_cast<int64_t>(days.PassedOverDays.size());
    if (!higher && !lower) {
        return;
    }
    std::vector<std::string> dates;
    for (const int64_t date : higher ? days.Shown : days.PassedOverDays) {
        dates.push_back(DateOf(date, thing.WindowsInTheDevicesZone));
    }
    const std::string why = higher
                                ? "on a day the game had not seen"
                                : fmt::format("with the clock {}, a day the game could not tell had come never begun",
                                              ClockOf(days, days.PassedOverDays));
    notes.push_back(fmt::format("as its rules ask offline after a reboot {} ({}), {}: {} -> {}", why,
                                Strings::Join(dates, ", "), fact, was, is));
    is = was;
    if ((*to - *from) % 2 != 0) {
        AllowTheOtherTable(thing, against, now, notes);
    }
}

}  // namespace

void AllowDaysOffline(const Thing& thing, const ClockWalk& walk, const Reading& against, Reading& now,
                      std::vector<std::string>& notes) {
    for (const std::string& fact : thing.BegunOfflineAhead) {
        const auto was = against.Facts.find(fact);
        const auto is = now.Facts.find(fact);
        const auto run = thing.WindowsOfCount.find(fact);
        if (was == against.Facts.end() || is == now.Facts.end()) {
            continue;
        }
        if (run == thing.WindowsOfCount.end()) {
            AllowCountOffline(thing, walk, fact, against, now, notes);
            continue;
        }
        const DaysOffline days =
            DaysOfflineOf(walk, thing.WindowsInTheDevicesZone, run->second.RunsOnTheDevicesClockBehind);
        const auto datesWas = against.Facts.find(run->second.Dates);
        const auto datesIs = now.Facts.find(run->second.Dates);
        const std::optional<int64_t> from = Strings::ParseInt64(was->second);
        const std::optional<int64_t> to = Strings::ParseInt64(is->second);
        if (datesWas == against.Facts.end() || datesIs == now.Facts.end() || !from || !to) {
            continue;
        }
        const std::optional<std::set<int64_t>> ranWas = WindowsOf(datesWas->second);
        const std::optional<std::set<int64_t>> ranIs = WindowsOf(datesIs->second);
        if (!ranWas || !ranIs || (*ranWas == *ranIs && *from == *to)) {
            continue;
        }
        std::vector<int64_t> missing;
        std::vector<int64_t> extra;
        std::ranges::set_difference(*ranWas, *ranIs, std::back_inserter(missing));
        std::ranges::set_difference(*ranIs, *ranWas, std::back_inserter(extra));
        // Each window apart from the same play's must be one of a day that its rules account for, by its date.
        if (std::ranges::any_of(missing, [&](int64_t date) { return !days.PassedOverDays.contains(date); }) ||
            std::ranges::any_of(extra, [&](int64_t date) { return !days.Shown.contains(date); })) {
            continue;
        }
        // The count stands apart by those windows exactly, but for the rounds that its rules begin again in a window
        // already run, each for a cause of its own date.
        const int64_t expected = *from + static_cast<int64_t>(extra.size()) - static_cast<int64_t>(missing.size());
        std::vector<int64_t> again;
        if (run->second.BegunAgainAfterADayAhead) {
            std::ranges::copy_if(extra, std::back_inserter(again),
                                 [&](int64_t date) { return days.AnsweredAhead.contains(date); });
        }
        // A round won in a window that the same play never ran closes it, and begins the next on its day.
        std::vector<int64_t> won;
        if (!run->second.Wins.empty() && against.Facts.contains(run->second.Wins) &&
            now.Facts.contains(run->second.Wins)) {
            const int64_t more = Strings::ParseInt64(now.Facts.at(run->second.Wins)).value_or(0) -
                                 Strings::ParseInt64(against.Facts.at(run->second.Wins)).value_or(0);
            std::ranges::copy_if(extra, std::back_inserter(won),
                                 [&](int64_t date) { return !days.ShownAhead.contains(date); });
            won.resize(static_cast<size_t>(std::clamp<int64_t>(more, 0, static_cast<int64_t>(won.size()))));
        }
        const auto beyond = *to - expected;
        if (beyond < 0 || beyond > static_cast<int64_t>(again.size() + won.size())) {
            continue;
        }
        again.resize(std::min(again.size(), static_cast<size_t>(beyond)));
        won.resize(static_cast<size_t>(beyond) - again.size());
        for (const int64_t date : missing) {
            notes.push_back(
                fmt::format("as its rules ask offline after a reboot with the clock {}, the window of "
                            "{}, a day the game could not tell had come, never begun",
                            ClockOf(days, {date}), DateOf(date, thing.WindowsInTheDevicesZone)));
        }
        for (const int64_t date : extra) {
            notes.push_back(
                fmt::format("as its rules ask offline after a reboot, the window of {}, a day the game had "
                            "not seen, begun",
                            DateOf(date, thing.WindowsInTheDevicesZone)));
        }
        for (const int64_t date : again) {
            notes.push_back(
                fmt::format("as its rules ask, the present window begun again once the servers answered "
                            "and ended the round of {}, a day ahead",
                            DateOf(date, thing.WindowsInTheDevicesZone)));
        }
        for (const int64_t date : won) {
            notes.push_back(
                fmt::format("as its rules ask, the window of {} closed by a round won there, and the next "
                            "begun on its day",
                            DateOf(date, thing.WindowsInTheDevicesZone)));
        }
        notes.push_back(fmt::format("so {}: {} -> {}", fact, was->second, is->second));
        is->second = was->second;
        datesIs->second = datesWas->second;
        if ((*to - *from) % 2 != 0) {
            AllowTheOtherTable(thing, against, now, notes);
        }
    }
}

void AllowPaidOnAnUnseenDay(const Thing& thing, const ClockWalk& walk, const std::vector<Reading>& starts,
                            const Reading& against, Reading& now, std::vector<std::string>& notes) {
    if (!thing.PaidOnAnUnseenDay) {
        return;
    }
    const UnseenDayPot& paid = *thing.PaidOnAnUnseenDay;
    const int days = DaysOfflineOf(walk).UnseenBehind;
    if (days == 0) {
        return;
    }
    const auto count = [](const Reading& reading, const std::string& fact) -> std::optional<int64_t> {
        const auto found = reading.Facts.find(fact);
        return found == reading.Facts.end() ? std::nullopt : Strings::ParseInt64(found->second);
    };
    int64_t pot = 0;
    for (const Reading& start : starts) {
        if (const auto round = start.Facts.find(paid.Round); round != start.Facts.end()) {
            pot = std::max(pot, paid.Pot(round->second).value_or(0));
        }
    }
    const std::optional<int64_t> goldWas = count(against, paid.Wallet);
    const std::optional<int64_t> goldIs = count(now, paid.Wallet);
    const std::optional<int64_t> winsWas = count(against, paid.Wins);
    const std::optional<int64_t> winsIs = count(now, paid.Wins);
    if (!goldWas || !goldIs || !winsWas || !winsIs || *goldIs < *goldWas || *goldIs - *goldWas > pot * days ||
        *winsIs < *winsWas || *winsIs - *winsWas > days) {
        return;
    }
    const std::vector<std::string> facts = [&] {
        std::vector<std::string> all{paid.Wallet, paid.Wins};
        all.insert(all.end(), paid.OfTheRound.begin(), paid.OfTheRound.end());
        return all;
    }();
    for (const std::string& fact : facts) {
        const auto was = against.Facts.find(fact);
        const auto is = now.Facts.find(fact);
        if (was == against.Facts.end() || is == now.Facts.end() || was->second == is->second) {
            continue;
        }
        notes.push_back(
            fmt::format("as its rules ask offline after a reboot on a day the game had not seen, that "
                        "day's pot of {} paid once, {}: {} -> {}",
                        pot, fact, was->second, is->second));
        is->second = was->second;
    }
}

void AllowPaidEarly(const Thing& thing, const std::vector<Reading>& starts, const Reading& against, Reading& now,
                    std::vector<std::string>& notes) {
    // The round's day goes with it: the walk must have read that very round, of the same play's day.
    const std::string day = thing.PaidOnAnUnseenDay && against.Facts.contains(thing.PaidOnAnUnseenDay->Day)
                                ? thing.PaidOnAnUnseenDay->Day
                                : "";
    const auto sameDay = [&](const std::string& fact, const Reading& reading) {
        if (day.empty() || fact != thing.PaidOnAnUnseenDay->Round) {
            return true;
        }
        const auto read = reading.Facts.find(day);
        return read != reading.Facts.end() && read->second == against.Facts.at(day);
    };
    for (const std::string& fact : thing.PaidEarly) {
        const auto was = against.Facts.find(fact);
        const auto is = now.Facts.find(fact);
        if (was == against.Facts.end() || is == now.Facts.end() || was->second == is->second ||
            std::ranges::none_of(starts, [&](const Reading& start) {
                const auto read = start.Facts.find(fact);
                return read != start.Facts.end() && read->second == was->second && sameDay(fact, start);
            })) {
            continue;
        }
        notes.push_back(
            fmt::format("the round paid early stands for its day's, {}: {} -> {}", fact, was->second, is->second));
        is->second = was->second;
        if (!day.empty() && fact == thing.PaidOnAnUnseenDay->Round && now.Facts.contains(day)) {
            now.Facts[day] = against.Facts.at(day);
        }
    }
}

void AllowFieldPaidEarly(const Thing& thing, const std::vector<Reading>& starts,
                         const std::vector<Reading>& againstStarts, const Reading& against, Reading& now,
                         std::vector<std::string>& notes) {
    if (!thing.PaidOnAnUnseenDay) {
        return;
    }
    const UnseenDayPot& paid = *thing.PaidOnAnUnseenDay;
    const auto was = against.Facts.find(paid.Round);
    const auto is = now.Facts.find(paid.Round);
    if (was == against.Facts.end() || is == now.Facts.end() || was->second == is->second) {
        return;
    }
    const auto dayOf = [&paid](const Reading& reading) {
        const auto day = reading.Facts.find(paid.Day);
        return paid.Day.empty() || day == reading.Facts.end() ? std::string() : day->second;
    };
    const auto roundOf = [&paid](const Reading& reading) {
        const auto round = reading.Facts.find(paid.Round);
        return round == reading.Facts.end() ? std::string() : round->second;
    };
    // The round paid early is held against the same play's round of its own day, never of another: a round of
    // another day drew its own field and paid its own pot. Where the walk played the days between after it, the
    // record keeps the last of those, which stands only as the same play's round of that day, read at one of the
    // same play's starts; the round paid early is then the one of the same play's day that the walk read at one of
    // its starts.
    std::string early = is->second;
    if (dayOf(now) != dayOf(against)) {
        const bool asTheSamePlays = std::ranges::any_of(againstStarts, [&](const Reading& start) {
            return roundOf(start) == is->second && dayOf(start) == dayOf(now);
        });
        const auto read = std::ranges::find_if(
            starts, [&](const Reading& start) { return dayOf(start) == dayOf(against) && paid.Pot(roundOf(start)); });
        if (!asTheSamePlays || read == starts.end()) {
            return;
        }
        early = roundOf(*read);
    } else if (std::ranges::none_of(starts, [&](const Reading& start) { return roundOf(start) == is->second; })) {
        return;
    }
    const std::optional<int64_t> potWas = paid.Pot(was->second);
    const std::optional<int64_t> potIs = paid.Pot(early);
    const auto field = [](const std::string& round) { return round.substr(0, round.find(" paid true, ")); };
    if (!potWas || !potIs || field(was->second) != field(early)) {
        return;
    }
    const auto winsWas = against.Facts.find(paid.Wins);
    const auto winsIs = now.Facts.find(paid.Wins);
    const auto walletWas = against.Facts.find(paid.Wallet);
    const auto walletIs = now.Facts.find(paid.Wallet);
    if (winsWas == against.Facts.end() || winsIs == now.Facts.end() || winsWas->second != winsIs->second ||
        walletWas == against.Facts.end() || walletIs == now.Facts.end()) {
        return;
    }
    const std::optional<int64_t> goldWas = Strings::ParseInt64(walletWas->second);
    const std::optional<int64_t> goldIs = Strings::ParseInt64(walletIs->second);
    if (!goldWas || !goldIs) {
        return;
    }
    notes.push_back(
        fmt::format("the round paid early drew its field at its own level, {}: {} -> {}{}, so {} stands {:+} "
                    "for its pot",
                    paid.Round, was->second, early,
                    early == is->second ? "" : fmt::format(" (kept: {}, the same play's of its day)", is->second),
                    paid.Wallet, *potIs - *potWas));
    is->second = was->second;
    if (const auto day = now.Facts.find(paid.Day); day != now.Facts.end() && against.Facts.contains(paid.Day)) {
        day->second = against.Facts.at(paid.Day);
    }
    walletIs->second = std::to_string(*goldIs - (*potIs - *potWas));
}

void AllowMissedUnanswered(const Thing& thing, const ClockWalk& walk, const std::vector<Reading>& starts,
                           const Reading& against, Reading& now, std::vector<std::string>& notes) {
    if (!thing.WaitsForTheServersAnswer) {
        return;
    }
    const WaitsForTheServers& waits = *thing.WaitsForTheServersAnswer;
    const auto count = [](const Reading& reading, const std::string& fact) -> std::optional<int64_t> {
        const auto found = reading.Facts.find(fact);
        return found == reading.Facts.end() ? std::nullopt : Strings::ParseInt64(found->second);
    };
    const std::vector<bool> answered = StartsAnswered(walk);
    const std::optional<int64_t> claimedWas = count(against, waits.Claimed);
    const std::optional<int64_t> claimedIs = count(now, waits.Claimed);
    if (answered.size() != starts.size() || !claimedWas || !claimedIs || *claimedIs >= *claimedWas ||
        count(now, waits.Open) != 0 || !against.Facts.contains(waits.Open)) {
        return;
    }
    // The last start that paid, and the first after it that found the round closed.
    size_t paid = 0;
    for (size_t at = 1; at < starts.size(); ++at) {
        if (count(starts[at], waits.Claimed) != count(starts[at - 1], waits.Claimed)) {
            paid = at;
        }
    }
    size_t closed = paid + 1;
    while (closed < starts.size() && count(starts[closed], waits.Open) != 0) {
        ++closed;
    }
    if (closed >= starts.size() || !answered[closed] || starts[closed].World - starts[paid].World <= waits.Window ||
        std::any_of(answered.begin() + static_cast<std::ptrdiff_t>(paid) + 1,
                    answered.begin() + static_cast<std::ptrdiff_t>(closed), [](bool heard) { return heard; })) {
        return;
    }
    // The wallet is short of what was missed, and of nothing else: no count higher, no time that a prop runs until
    // later.
    std::vector<std::string> differ;
    for (const auto& [fact, was] : against.Facts) {
        if (!IsWalletFact(fact)) {
            continue;
        }
        const std::optional<int64_t> from = Strings::ParseInt64(was);
        const std::optional<int64_t> to = count(now, fact);
        if (to && (!from || *to > *from)) {
            return;
        }
        if (!to || *to != *from) {
            differ.push_back(fact);
        }
    }
    for (const auto& [fact, is] : now.Facts) {
        if (IsWalletFact(fact) && !against.Facts.contains(fact)) {
            return;
        }
    }
    differ.push_back(waits.Claimed);
    if (now.Facts.at(waits.Open) != against.Facts.at(waits.Open)) {
        differ.push_back(waits.Open);
    }
    for (const std::string& fact : differ) {
        const auto is = now.Facts.find(fact);
        notes.push_back(
            fmt::format("as its rules ask, a reward whose window went by with no start that the servers "
                        "had answered is missed, {}: {} -> {}",
                        fact, against.Facts.at(fact), is == now.Facts.end() ? "none" : is->second));
        now.Facts[fact] = against.Facts.at(fact);
    }
}

void AllowTimedPropsOnTheDevicesClock(const Walked& moved, const Reading& against, Reading& now,
                                      std::vector<std::string>& notes) {
    for (const Game::PropID prop : Engine::EnumValues<Game::PropID>()) {
        if (!Game::BagData::IsCdPropItem(prop)) {
            continue;
        }
        const std::string fact = Engine::EnumName(prop) + "_until";
        const std::optional<int64_t> was = NumberOf(against.Facts, fact);
        const std::optional<int64_t> is = NumberOf(now.Facts, fact);
        if (was == is) {
            continue;
        }
        for (const auto& [paid, off] : moved.TimedPaidOff) {
            if (paid != fact || off == 0) {
                continue;
            }
            // Shown only while it runs: the end shifted by the clock's offset, or run out by the end of its walk.
            const bool shifted = was && is    ? *is - *was == off
                                 : was && !is ? double(*was + off) <= now.Device
                                 : !was && is ? double(*is - off) <= against.Device
                                              : false;
            if (!shifted) {
                continue;
            }
            notes.push_back(fmt::format(
                "as its rules ask, a timed prop runs on the device's clock, paid with it {:+} s off, {}: {} -> {}", off,
                fact, was ? std::to_string(*was) : "none", is ? std::to_string(*is) : "none"));
            if (was) {
                now.Facts[fact] = std::to_string(*was);
            } else {
                now.Facts.erase(fact);
            }
            break;
        }
    }
}

void AllowMovedZones(const Thing& thing, const ClockWalk& walk, const std::vector<Reading>& starts,
                     const Reading& against, Reading& now, std::vector<std::string>& notes) {
    std::set<int> zones;
    for (const ClockWalkStep& step : walk.Steps) {
        if (step.Word == "zone" && step.Amount != 0) {
            zones.insert(static_cast<int>(step.Amount));
        }
    }
    const auto day = static_cast<int64_t>(kDay);
    for (const std::string& fact : thing.OfTheZone) {
        const auto was = against.Facts.find(fact);
        const auto is = now.Facts.find(fact);
        if (was == against.Facts.end() || is == now.Facts.end()) {
            continue;
        }
        const std::optional<int64_t> from = Strings::ParseInt64(was->second);
        const std::optional<int64_t> to = Strings::ParseInt64(is->second);
        if (!from || !to || *from == *to || std::abs(*to - *from) >= day) {
            continue;
        }
        const auto set = std::ranges::find_if(starts, [&](const Reading& start) {
            const auto held = start.Facts.find(fact);
            return held != start.Facts.end() && held->second == is->second;
        });
        // Set on the day that the device's clock showed, or, where a reset that a clock ahead set was let go, on the
        // world's: no more than a day after the later of the two at the first start that read it.
        if (set == starts.end() || double(*to) - std::max(set->Device, set->World) > double(day)) {
            continue;
        }
        for (const int zone : zones) {
            if ((*to - *from + zone * static_cast<int64_t>(kHour)) % day == 0) {
                notes.push_back(fmt::format("as its rules ask, {} at the midnight of the zone {:+}: {} -> {}", fact,
                                            zone, was->second, is->second));
                is->second = was->second;
                break;
            }
        }
    }
}

}  // namespace Playtest::ClockWalks
