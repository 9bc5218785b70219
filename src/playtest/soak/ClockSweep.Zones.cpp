// What the things' rules allow the end of a clock walk against the same play without the moves where the walk moved
// the device's zone: the dates on which a thing whose day is the device's draws a set, and the set of the other table
// that one may be; a midnight of a zone the walk was in.
#include "playtest/soak/ClockSweepWalks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Strings.h"
#include "host/headless/VirtualClock.h"
#include "host/posix/StartTime.h"

namespace Playtest::ClockWalks {
namespace {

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
    // was drawn in), the time it was drawn at and whether it was drawn ahead of the world, and the dates drawn ahead of
    // the world, which count once it reaches them.
    int64_t counted = dateOf(clock.World(), 0);
    int64_t shown = counted;
    double until = midnight(shown + 1, 0);
    double drawnAt = clock.World();
    bool shownAhead = false;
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
    // the world's date at once and its own only once the world reaches it there while it is the set of the device's
    // date. A set drawn ahead whose wait ends after the midnight of the date read, in whatever zone it was drawn, is no
    // wait: the clock is back, and an earlier date than its own draws, counted where it is later than the last date
    // counted. The set that comes back then stands as drawn when its date began in that zone: it holds no later date.
    const auto read = [&](bool online, int in) {
        const double stands = online ? std::max(clock.Device(), clock.World()) : std::max(latest, clock.Device());
        latest = std::max(latest, stands);
        const int64_t date = dateOf(stands, in);
        const int64_t worlds = dateOf(online ? clock.World() : stands, in);
        const bool aheadIsNoWait = online && shownAhead && until > midnight(date + 1, in);
        const bool back = aheadIsNoWait && date < shown;
        if ((date > shown && (stands >= until || drawnAt < midnight(date, in))) || back) {
            if (date > worlds) {
                count(worlds);
                ahead.insert(date);
            } else {
                count(date);
            }
            shown = date;
            until = midnight(date + 1, in);
            drawnAt = back ? midnight(date, in) : stands;
            shownAhead = date > worlds;
        }
        if (online) {
            std::erase_if(ahead, [&](int64_t day) {
                if (day == worlds && day == shown && day == date) {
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

namespace Playtest::ClockWalks {
namespace {

/// The first second of the day that holds the moment, from the midnight of the zone.
int64_t MidnightOf(double at, int zone) {
    return static_cast<int64_t>((std::floor((at + zone * kHour) / kDay) * kDay) - (zone * kHour));
}

/// The days that the spins a walk made fell on, by their first second, each with how many: a play that spins counts
/// where the game offered it, on the day that the game stood on, in the zone the device was in.
std::map<int64_t, int> SpinDaysOf(const Thing& thing, const ClockWalk& walk, const std::vector<bool>& offered) {
    WalkClock clock(static_cast<double>(*Host::ParseStartTime(thing.Moment, Host::VirtualClock(0))));
    int zone = 0;
    double latest = clock.World();
    size_t play = 0;
    std::map<int64_t, int> days;
    for (const ClockWalkStep& step : walk.Steps) {
        clock.Apply(step);
        if (step.Word == "zone") {
            zone = static_cast<int>(step.Amount);
            continue;
        }
        if (step.Word != "start" && step.Word != "reboot" && step.Word != "start returning" && step.Word != "play") {
            continue;
        }
        // Where its boot has heard the servers, the game stands at their time; offline at the later of the device's
        // clock and the latest time seen, which their time sets again.
        const double stands = clock.BootKnows() ? clock.World() : std::max(latest, clock.Device());
        latest = clock.BootKnows() ? stands : std::max(latest, stands);
        if (step.Word == "play") {
            const bool made = play < offered.size() && offered[play];
            ++play;
            if (made && static_cast<int>(step.Amount) == thing.SpinPlay) {
                ++days[MidnightOf(stands, zone)];
            }
        }
    }
    return days;
}

}  // namespace

void AllowSpinsOfTheirOwnDays(const Thing& thing, const ClockWalk& walk, const Walked& moved, const Walked& against,
                              const Reading& plainEnd, Reading& now, std::vector<std::string>& notes) {
    const std::string& fact = thing.SpinsOfTheDay;
    if (fact.empty() || !plainEnd.Facts.contains(fact) || !now.Facts.contains(fact)) {
        return;
    }
    const std::optional<int64_t> was = Strings::ParseInt64(plainEnd.Facts.at(fact));
    const std::optional<int64_t> is = Strings::ParseInt64(now.Facts.at(fact));
    if (!was || !is || *was == *is) {
        return;
    }
    // The last start, put right in the player's zone with the servers answering, stands on the world's day there.
    const int64_t day = MidnightOf(now.World, 0);
    const auto on = [day](const std::map<int64_t, int>& days) {
        const auto found = days.find(day);
        return found == days.end() ? 0 : found->second;
    };
    const int walked = on(SpinDaysOf(thing, walk, moved.Offered));
    const int played = on(SpinDaysOf(thing, walk.WithoutMoves(), against.Offered));
    if (*is - *was != walked - played) {
        return;
    }
    notes.push_back(
        fmt::format("as its rules ask, a spin counts for the day that the game stood on as it was made, from the "
                    "midnight of the zone the device was in: {} of the walk's spins on the day the end stands on ({}), "
                    "{} of the same play's, {}: {} -> {}",
                    walked, day, played, fact, *was, *is));
    now.Facts[fact] = plainEnd.Facts.at(fact);
}

void AllowRestPassedAhead(const Thing& thing, const ClockWalk& walk, const Walked& moved, const Walked& against,
                          const Reading& plainEnd, Reading& now, std::vector<std::string>& notes) {
    const std::string& lights = thing.SpinLights;
    if (thing.SpinPlay == 0 || lights.empty() || !plainEnd.Facts.contains(lights) || !now.Facts.contains(lights)) {
        return;
    }
    // The plays that the walk made and the same play did not: each a spin, with the device's clock further ahead of
    // the world's than when the walk's spin before it wrote its rest (set ahead, or put right from behind). A play
    // made only without the moves is no rest passed ahead, and is held as ever.
    WalkClock clock(static_cast<double>(*Host::ParseStartTime(thing.Moment, Host::VirtualClock(0))));
    size_t play = 0;
    int more = 0;
    double restWrittenAhead = 0;
    std::map<std::string, int64_t> paidByThem;
    for (const ClockWalkStep& step : walk.Steps) {
        clock.Apply(step);
        if (step.Word != "play") {
            continue;
        }
        const bool made = play < moved.Offered.size() && moved.Offered[play];
        const bool plain = play < against.Offered.size() && against.Offered[play];
        ++play;
        const double ahead = clock.Ahead();
        const bool passedAhead = ahead > restWrittenAhead;
        if (made) {
            restWrittenAhead = ahead;
        }
        if (made == plain) {
            continue;
        }
        if (!made || static_cast<int>(step.Amount) != thing.SpinPlay || !passedAhead) {
            return;
        }
        ++more;
        if (play - 1 < moved.PaidAtPlay.size()) {
            for (const auto& [name, count] : moved.PaidAtPlay[play - 1]) {
                paidByThem[name] += count;
            }
        }
    }
    const std::optional<int64_t> was = Strings::ParseInt64(plainEnd.Facts.at(lights));
    const std::optional<int64_t> is = Strings::ParseInt64(now.Facts.at(lights));
    constexpr int kLightsToAGift = 5;
    if (more == 0 || !was || !is || (*is - *was - more) % kLightsToAGift != 0) {
        return;
    }
    // What those spins paid, and the gift box of a fifth, came at their plays: no more than that.
    const std::map<std::string, int64_t> plainWallet = WalletOf(plainEnd);
    const std::map<std::string, int64_t> wallet = WalletOf(now);
    std::vector<std::string> paid;
    for (const auto& [name, count] : wallet) {
        const int64_t held = plainWallet.contains(name) ? plainWallet.at(name) : 0;
        const int64_t ofThem = paidByThem.contains(name) ? paidByThem.at(name) : 0;
        if (count == held) {
            continue;
        }
        if (count < held || count - held > ofThem) {
            return;
        }
        paid.push_back(fmt::format("{} {} -> {}", name, held, count));
    }
    notes.push_back(fmt::format(
        "as its rules ask, the wheel's rest is on the device's clock, which a move ahead passed: {} spins that the "
        "same play was not offered, {}: {} -> {}{}",
        more, lights, *was, *is, paid.empty() ? "" : ", paid by those spins: " + Strings::Join(paid, ", ")));
    now.Facts[lights] = plainEnd.Facts.at(lights);
    for (const auto& [name, count] : wallet) {
        if (const auto held = plainEnd.Facts.find(name); held != plainEnd.Facts.end()) {
            now.Facts[name] = held->second;
        } else {
            now.Facts.erase(name);
        }
    }
}

}  // namespace Playtest::ClockWalks
