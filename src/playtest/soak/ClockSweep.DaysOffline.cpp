// The days that a clock walk shows a thing offline in place of the world's, and what its rules allow the walk's end for
// them against the same play without the moves: windows begun on a day the game had not seen, or never begun on one it
// could not tell had come.
#include "playtest/soak/ClockSweepWalks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iterator>
#include <set>

#include "engine/core/Strings.h"
#include "host/headless/VirtualClock.h"
#include "host/posix/StartTime.h"

namespace Playtest::ClockWalks {
namespace {

void AllowTheOtherTable(const Thing& thing, const Reading& against, Reading& now, std::vector<std::string>& notes) {
    AllowTheOtherTableOf(thing.OfTheRefreshTable, against.Facts, now.Facts, notes);
}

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
        // A play reads the clock as a start does (see `OfflineAheadOf`): set ahead while the game runs, in a boot whose
        // servers have not answered since the reboot, the return home from its level begins the window of the day that
        // clock shows, and closes a round won before, as a start there would.
        const bool playsAhead = step.Word == "play" && !bootKnows && ahead > 0;
        if (step.Word == "play" && !playsAhead) {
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
        } else if (step.Word == "reboot" || step.Word == "start" || playsAhead) {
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
            // The play may win a round there, of the day it stands on.
            if (playsAhead) {
                wonOpen = true;
                wonDay = standing;
            }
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

}  // namespace Playtest::ClockWalks
