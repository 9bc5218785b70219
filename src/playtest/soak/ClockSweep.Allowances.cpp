// What the things' rules allow the end of a clock walk against the same play without the moves for what was paid and
// gathered: a round gathered offline behind, a rival caught up with, a round paid early, a reward missed unanswered, a
// welcome back opened after a start unanswered, a timed prop paid with the clock off, a weekly mission's tasks drawn
// with the race on the device's clock.
#include "playtest/soak/ClockSweepWalks.h"

#include <fmt/core.h>

#include <algorithm>

#include "economy/wallet/BagData.h"
#include "engine/core/Strings.h"

namespace Playtest::ClockWalks {
namespace {

// Gives nothing both for a fact that is missing and for one whose value is no number, so callers
// cannot tell the two apart and treat both as unreadable.
std::optional<int64_t> NumberOf(const std::map<std::string, std::string>& facts, const std::string& name) {
    const auto found = facts.find(name);
    return found == facts.end() ? std::nullopt : Strings::ParseInt64(found->second);
}

/// Whether the walk played offline after a reboot with the device's clock behind the world's.
bool PlayedOfflineBehind(const ClockWalk& walk) {
    WalkClock clock;
    bool rebootedBehind = false;
    for (const ClockWalkStep& step : walk.Steps) {
        // Each step is applied before it is judged, so Held and Ahead tell the state after it. A
        // return, or a start that the servers can answer, ends the spell after a reboot; a start
        // with them held leaves the flag as it was.
        clock.Apply(step);
        if (step.Word == "start returning" || (step.Word == "start" && !clock.Held())) {
            rebootedBehind = false;
        } else if (step.Word == "reboot") {
            // A reboot sets the flag afresh either way: one with the servers not held, or with the
            // clock level or ahead, clears what an earlier reboot had set.
            rebootedBehind = clock.Held() && clock.Ahead() < 0;
        } else if (step.Word == "play" && rebootedBehind && clock.Ahead() < 0) {
            // The clock must still be behind at the play itself. One set behind for the reboot and
            // moved forward again before the play does not count.
            return true;
        }
    }
    return false;
}

/// Whether the walk made a start with the servers held, which hears no servers' time until a start that they answer.
bool StartedUnheard(const ClockWalk& walk) {
    WalkClock clock;
    // The clock is captured by reference because the algorithm may copy its predicate; every copy
    // must go on applying steps to the one clock, in the order of the walk.
    return std::ranges::any_of(walk.Steps, [&clock](const ClockWalkStep& step) {
        clock.Apply(step);
        return (step.Word == "start" || step.Word == "reboot") && clock.Held();
    });
}

}  // namespace

// Forgives the lanes all together or not at all. It first pairs each lane of the two readings,
// then checks levels, then places, and writes to now only once every check has held. As with the
// other allowances here, forgiving means copying the same play's value into now, so that a later
// comparison finds no difference, and adding a note of what was changed.
void AllowRivalsWithoutTheServersTime(const Thing& thing, const ClockWalk& walk, const Reading& against, Reading& now,
                                      std::vector<std::string>& notes) {
    const std::string& prefix = thing.RivalsOnTheServersTime;
    // An empty prefix marks a thing without such rivals. It has to stop here, since every fact's
    // name starts with an empty string and all of them would be taken for lanes.
    if (prefix.empty() || !StartedUnheard(walk)) {
        return;
    }
    struct Both {
        std::string Fact;
        RaceLane Was;
        RaceLane Is;
    };
    std::vector<Both> lanes;
    for (const auto& [fact, value] : against.Facts) {
        if (!fact.starts_with(prefix)) {
            continue;
        }
        const auto is = now.Facts.find(fact);
        const std::optional<RaceLane> was = ReadRaceLane(value);
        const std::optional<RaceLane> read = is == now.Facts.end() ? std::nullopt : ReadRaceLane(is->second);
        // One lane that is gone, cannot be read or has changed between player and rival ends the
        // whole allowance, because the places below can only be judged over a full set of lanes.
        if (!was || !read || was->Players != read->Players) {
            return;
        }
        lanes.push_back({fact, *was, *read});
    }
    const auto lanesNow =
        std::ranges::count_if(now.Facts, [&prefix](const auto& fact) { return fact.first.starts_with(prefix); });
    // Each lane of the same play was found in now, so equal counts mean that both hold the same
    // set. A lane that only now holds makes the counts differ and nothing is forgiven.
    if (lanes.empty() || static_cast<size_t>(lanesNow) != lanes.size()) {
        return;
    }
    // Only rivals stand short, and at least one of them; the player's lane holds the levels that the player played.
    bool anyShort = false;
    for (const Both& each : lanes) {
        // A rival with more levels than in the same play, or a player's lane off by even one
        // level, cannot come from time unheard, so it is left to show as a difference.
        if (each.Is.Levels > each.Was.Levels || (each.Is.Players && each.Is.Levels != each.Was.Levels)) {
            return;
        }
        anyShort = anyShort || each.Is.Levels < each.Was.Levels;
    }
    if (!anyShort) {
        return;
    }
    // The race places its lanes by their levels, a tie by the places before: no lane with more levels behind another,
    // and a lane that holds its levels stands further on only by the short rivals that fell behind it, and behind no
    // lane that was behind it.
    for (const Both& each : lanes) {
        // A lower place is further ahead. Say rival A had 10 levels at place 1, the player 8 at
        // place 2 and rival C 5 at place 3, and A now has 6. The player stands at 1, A at 2, C at
        // 3. For the player only A changed sides, and it is short, so fellBehind is 1, which
        // matches 2 - 1. For C nothing changed sides, which matches 3 - 3.
        int64_t fellBehind = 0;
        for (const Both& other : lanes) {
            if (&other == &each) {
                continue;
            }
            // Only unequal levels are judged here. A tie is covered by the order before, which the
            // checks below hold for lanes that kept their levels.
            if (other.Is.Levels > each.Is.Levels && other.Is.Place > each.Is.Place) {
                return;
            }
            const bool wasAhead = other.Was.Place < each.Was.Place;
            const bool isAhead = other.Is.Place < each.Is.Place;
            // A short lane may drop behind any number of others, so its own changes of order are
            // not judged from its side; they are judged from the side of the lanes that kept their
            // levels.
            if (each.Is.Levels != each.Was.Levels || wasAhead == isAhead) {
                continue;
            }
            // The one change of order left to a lane that kept its levels is passing another that
            // was ahead and is now short. Being overtaken, or passing a lane that lost nothing,
            // refuses the allowance.
            if (!wasAhead || other.Is.Levels >= other.Was.Levels) {
                return;
            }
            ++fellBehind;
        }
        if (each.Is.Levels == each.Was.Levels && each.Was.Place - each.Is.Place != fellBehind) {
            return;
        }
    }
    for (const Both& each : lanes) {
        const std::string& was = against.Facts.at(each.Fact);
        // A lane's text can differ by its place alone, so lanes that only moved up past a short
        // rival are told and put back too.
        if (now.Facts.at(each.Fact) != was) {
            notes.push_back(
                fmt::format("as its rules ask, a rival earns levels for the time passed only by the "
                            "servers' time, which a start with them held has not heard, {}: {} -> {}",
                            each.Fact, was, now.Facts.at(each.Fact)));
            now.Facts[each.Fact] = was;
        }
    }
}

// Forgives a gathered count of the form "N of TOTAL" that reads 0 in now, where the walk played
// offline behind. A count that is only partly short stays a difference, since only values starting
// with "0 of " are taken.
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
        // Only the total is compared. With "3 of 5" against "0 of 5", the first is cut at " of "
        // and the second after its single 0, and both leave " of 5". "0 of 6" would not match and
        // would stay.
        if (of != std::string::npos && was->second.substr(of) == is->second.substr(1)) {
            notes.push_back(fmt::format("as its rules ask offline after a reboot with the clock behind, {}: {} -> {}",
                                        fact, was->second, is->second));
            is->second = was->second;
        }
    }
}

// Forgives a count that fell short of the same play's in a walk where some start or reboot left
// the clock's BootKnows false. The shortfall is bounded from below by the same fact in first.
void AllowCaughtUpByTheServers(const Thing& thing, const ClockWalk& walk, const Reading& first, const Reading& against,
                               Reading& now, std::vector<std::string>& notes) {
    WalkClock clock;
    bool unknown = false;
    for (const ClockWalkStep& step : walk.Steps) {
        clock.Apply(step);
        // Once set, the flag stays set: one such start anywhere in the walk is enough, even if
        // later ones know the time.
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
        // With 2 in first and 9 in the same play, a 5 now is forgiven, while a 1 has lost what was
        // there at first and a 10 is a gain, so both stay. Without a readable count in first there
        // is no lower bound, and nothing is forgiven.
        if (firstly && *is < *was && *is >= *firstly) {
            notes.push_back(fmt::format("as its rules ask with the servers' time unknown at a start, {}: {} -> {}",
                                        fact, *was, *is));
            now.Facts[fact] = against.Facts.at(fact);
        }
    }
}

// Forgives a count that is higher by at most one for each window the walk reached ahead of the
// world, and only when the rounds running at the end match the same play's.
void AllowOpenedAhead(const Thing& thing, const Walked& moved, const Reading& against, Reading& now,
                      std::vector<std::string>& notes) {
    if (!thing.OpenedAhead || moved.WindowsAhead.empty()) {
        return;
    }
    // The round running at the end is the present window's, as in the same play: none of a window ahead runs on.
    for (const auto& [event, running] : now.Rounds) {
        const auto plain = against.Rounds.find(event);
        // A round must run in both readings or in neither, and where it runs it must end at the
        // same time. One event that differs refuses the allowance for the whole thing.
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
    // With 4 in the same play and two windows ahead, 5 or 6 is forgiven, and 7 is one more than
    // the windows can explain.
    if (from && to && *to > *from && *to - *from <= static_cast<int64_t>(moved.WindowsAhead.size())) {
        notes.push_back(
            fmt::format("as its rules ask, a round opened in a window that the world had not reached, left "
                        "to be run when it comes, {}: {} -> {}",
                        fact, was->second, is->second));
        is->second = was->second;
    }
}

// Forgives the gold, the wins and the round's own facts together. The wallet and the wins are held
// to bounds; the facts in OfTheRound are put back without a check of their own once those bounds
// hold.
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
    // The bound uses the largest pot that any start of the walk shows. Rounds that give no pot
    // count as 0, so if none gives one, the wallet must not differ at all.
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
    // With a pot of 500 and 2 unseen days, gold may be up to 1000 higher and wins up to 2 higher.
    // Fewer of either than in the same play is refused.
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

// Forgives a fact whose value in the same play was read at one of the walk's own starts and was
// replaced later. The walk thus did reach that value, only earlier than the end.
void AllowPaidEarly(const Thing& thing, const std::vector<Reading>& starts, const Reading& against, Reading& now,
                    std::vector<std::string>& notes) {
    // The round's day goes with it: the walk must have read that very round, of the same play's day.
    const std::string day = thing.PaidOnAnUnseenDay && against.Facts.contains(thing.PaidOnAnUnseenDay->Day)
                                ? thing.PaidOnAnUnseenDay->Day
                                : "";
    const auto sameDay = [&](const std::string& fact, const Reading& reading) {
        // Only the round's fact is tied to a day. Other facts, or a thing with no day to compare,
        // need just the equal value at some start.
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
        // The day is put back with its round; left alone, it would still show as a difference for
        // a round already settled.
        if (!day.empty() && fact == thing.PaidOnAnUnseenDay->Round && now.Facts.contains(day)) {
            now.Facts[day] = against.Facts.at(day);
        }
    }
}

// Forgives a round whose pot differs from the same play's while what stands before it is the same,
// and takes just that difference in pots out of the wallet. It does nothing once the two rounds
// agree, as they do where AllowPaidEarly has put the round back.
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
        // A thing without a day, or a reading that lacks it, gives an empty string. Two such
        // readings count as the same day, which leads to the simpler check that the round was read
        // at one of the walk's starts.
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
    // Cuts a round's text before " paid true, ", so two rounds match here when they differ only in
    // what follows it. Any difference before that mark refuses the allowance.
    const auto field = [](const std::string& round) { return round.substr(0, round.find(" paid true, ")); };
    if (!potWas || !potIs || field(was->second) != field(early)) {
        return;
    }
    const auto winsWas = against.Facts.find(paid.Wins);
    const auto winsIs = now.Facts.find(paid.Wins);
    const auto walletWas = against.Facts.find(paid.Wallet);
    const auto walletIs = now.Facts.find(paid.Wallet);
    // The wins must agree as they stand: a different number of rounds won could not be explained
    // by the size of one pot.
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
    // Only the pots' difference is taken out, instead of copying the same play's gold. With pots
    // of 500 then and 400 now, 2400 gold becomes 2400 - (400 - 500) = 2500. Should the same play
    // hold 2600, the other 100 still shows.
    walletIs->second = std::to_string(*goldIs - (*potIs - *potWas));
}

// Finds the reward missed in the walk's starts: the last change in claims, then the first start
// after it with the round closed, with no answered start between. Only then are the wallet, the
// claims and the open state put back together.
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
    // The answers are matched to the starts by index, so their numbers must agree. The open count
    // must read exactly 0 in now; a missing one compares unequal to 0 and refuses too.
    if (answered.size() != starts.size() || !claimedWas || !claimedIs || *claimedIs >= *claimedWas ||
        count(now, waits.Open) != 0 || !against.Facts.contains(waits.Open)) {
        return;
    }
    // The last start that paid, and the first after it that found the round closed.
    size_t paid = 0;
    // Any change in the claimed count moves this on. If it does not change over the walk, the
    // first start stands as the one that paid.
    for (size_t at = 1; at < starts.size(); ++at) {
        if (count(starts[at], waits.Claimed) != count(starts[at - 1], waits.Claimed)) {
            paid = at;
        }
    }
    size_t closed = paid + 1;
    while (closed < starts.size() && count(starts[closed], waits.Open) != 0) {
        ++closed;
    }
    // A start that closed it an absence or more after the last that paid opens a new round there: nothing is missed
    // that this allows.
    const double between = closed < starts.size() ? starts[closed].World - starts[paid].World : 0;
    // The start that found it closed must itself be answered, and more than the window must lie
    // between, but less than the absence where one is set. If start 1 paid and start 4 closed it,
    // starts 2 and 3 must both be unanswered, since one the servers had answered could have paid
    // the reward.
    if (closed >= starts.size() || !answered[closed] || between <= waits.Window ||
        (waits.Absence > 0 && between >= waits.Absence) ||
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
        // A wallet fact gone from now counts as short. Reading from is sound here, because a fact
        // present in now with no number in the same play has already returned above.
        if (!to || *to != *from) {
            differ.push_back(fact);
        }
    }
    for (const auto& [fact, is] : now.Facts) {
        // A wallet fact that only now holds is a gain, which a missed reward cannot cause.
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
        // The index form also brings back a fact that had gone from now, which is why the lookup
        // for the note's "none" comes first.
        now.Facts[fact] = against.Facts.at(fact);
    }
}

// Forgives a prop's end time that differs by exactly the offset the device's clock had when the
// prop was paid, or that is missing on one side because it had run out there.
void AllowTimedPropsOnTheDevicesClock(const Walked& moved, const Reading& against, Reading& now,
                                      std::vector<std::string>& notes) {
    for (const Game::PropID prop : Engine::EnumValues<Game::PropID>()) {
        if (!Game::BagData::IsCdPropItem(prop)) {
            continue;
        }
        const std::string fact = Engine::EnumName(prop) + "_until";
        const std::optional<int64_t> was = NumberOf(against.Facts, fact);
        const std::optional<int64_t> is = NumberOf(now.Facts, fact);
        // Both missing counts as equal as well, so props that neither play shows running are
        // passed over.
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
            // Take an end of 1000 in the same play, paid with the clock 300 behind. An end of 700
            // now is shifted by just that; no end now is explained if the device reads 700 or
            // later. The other way round, an end of 1500 paid 600 ahead, with none in the same
            // play, needs that play's device to read 900 or later.
            if (!shifted) {
                continue;
            }
            notes.push_back(fmt::format(
                "as its rules ask, a timed prop runs on the device's clock, paid with it {:+} s off, {}: {} -> {}", off,
                fact, was ? std::to_string(*was) : "none", is ? std::to_string(*is) : "none"));
            if (was) {
                now.Facts[fact] = std::to_string(*was);
            } else {
                // The same play shows no end, so the fact must be gone from now, not empty, for
                // the two to agree.
                now.Facts.erase(fact);
            }
            // One payment that explains the difference is enough. Going on would test the next
            // against the old numbers and could tell the same prop twice.
            break;
        }
    }
}

// Forgives tasks of another type within the same mission, task by task: one that fails its check
// stays a difference while the others are still put back.
void AllowTasksDrawnOnTheDevicesClock(const Walked& moved, const Reading& against, Reading& now,
                                      std::vector<std::string>& notes) {
    // The tasks are only comparable within one mission, so its form and its end must be in both
    // readings and equal.
    for (const char* fact : {"missions form", "missions end"}) {
        const auto was = against.Facts.find(fact);
        const auto is = now.Facts.find(fact);
        if (was == against.Facts.end() || is == now.Facts.end() || was->second != is->second) {
            return;
        }
    }
    const std::optional<int64_t> end = NumberOf(now.Facts, "missions end");
    // The walk's plays are kept by the end of their round, so the mission's end finds how many
    // fell in it. With none recorded, the bound on progress is 0.
    const auto played = end ? moved.PlaysInRound.find(*end) : moved.PlaysInRound.end();
    const int plays = played == moved.PlaysInRound.end() ? 0 : played->second;
    const auto ofALevel = [](int64_t type) { return type >= 501 && type <= 503; };
    constexpr std::string_view kTask = "missions task ";
    constexpr std::string_view kType = " type";
    std::vector<std::string> typed;
    for (const auto& [fact, value] : now.Facts) {
        if (fact.starts_with(kTask) && fact.ends_with(kType)) {
            typed.push_back(fact);
        }
    }
    for (const std::string& typeName : typed) {
        const std::string name = typeName.substr(0, typeName.size() - kType.size());
        const std::optional<int64_t> wasType = NumberOf(against.Facts, typeName);
        const std::optional<int64_t> isType = NumberOf(now.Facts, typeName);
        if (!wasType || !isType) {
            continue;
        }
        const auto was = against.Facts.find(name);
        const auto is = now.Facts.find(name);
        if (*wasType == *isType || was == against.Facts.end() || is == now.Facts.end()) {
            continue;
        }
        // "PROGRESS CLAIMS"
        const std::vector<std::string> from = Strings::Split(was->second, ' ');
        const std::vector<std::string> to = Strings::Split(is->second, ' ');
        // The claims must be equal even when the type differs; only the progress is given room.
        if (from.size() != 2 || to.size() != 2 || from[1] != to[1]) {
            continue;
        }
        const std::optional<int64_t> progress = Strings::ParseInt64(to[0]);
        // When both types lie from 501 to 503, progress may be anything from 0 to the plays in the
        // round: after 4 plays a 3 is held and a 5 is not. For any other pair the progress must
        // equal the same play's.
        const bool held = ofALevel(*wasType) && ofALevel(*isType) ? progress && *progress >= 0 && *progress <= plays
                                                                  : from[0] == to[0];
        if (!held) {
            continue;
        }
        notes.push_back(
            fmt::format("as its rules ask, a weekly mission's tasks are drawn when it opens, the race's "
                        "on the device's clock, {}: {} of type {} -> {} of type {}",
                        name, was->second, *wasType, is->second, *isType));
        is->second = was->second;
        // The type is put back with the task's progress, since each is a fact of its own and would
        // differ by itself.
        now.Facts[typeName] = against.Facts.at(typeName);
    }
}

// Takes out of now what a welcome back paid in the walk when the same play had none. It holds only
// if the claim came a week or more after the last answered start, with at least one unanswered
// start between them.
void AllowWelcomedBackUnanswered(const ClockWalk& walk, const Walked& moved, const Walked& against, Reading& now,
                                 std::vector<std::string>& notes) {
    const std::vector<Reading>& starts = moved.Starts;
    const std::vector<bool> answered = StartsAnswered(walk);
    if (moved.WelcomeBackPaid.empty() || !against.WelcomeBackPaid.empty() || against.Starts.empty() ||
        answered.size() != starts.size()) {
        return;
    }
    // The welcome back's own facts, or another thing's beside them.
    const auto claimed = [](const Reading& reading) {
        constexpr const char* kClaimed = "returnrewards claimed";
        const std::optional<int64_t> own = NumberOf(reading.Facts, kClaimed);
        return own ? own : NumberOf(reading.Others, kClaimed);
    };
    // The start that claimed the round's first day, and the last before it that the servers had answered.
    size_t paid = 1;
    // The claim is seen as a step from exactly 0 to more between two neighbouring starts, so the
    // search begins at the second. A start whose count cannot be read does not serve as the 0.
    while (paid < starts.size() && !(claimed(starts[paid - 1]) == 0 && claimed(starts[paid]).value_or(0) > 0)) {
        ++paid;
    }
    if (paid >= starts.size()) {
        return;
    }
    size_t heard = paid - 1;
    while (heard > 0 && !answered[heard]) {
        --heard;
    }
    constexpr double kAway = 7 * kDay;
    // If the start just before was answered, no unanswered one lies between, and the opening needs
    // another explanation. The week is measured in the world's time, not the device's.
    if (heard + 1 == paid || starts[paid].World - starts[heard].World < kAway) {
        return;
    }
    const std::map<std::string, std::string>& plain = against.Starts.back().Facts;
    for (const auto& [prop, count] : moved.WelcomeBackPaid) {
        const auto is = now.Facts.find(prop);
        const auto was = plain.find(prop);
        // A name ending in "_until" holds a time and not an amount, so a paid count cannot be
        // subtracted from it.
        if (is == now.Facts.end() || prop.ends_with("_until")) {
            continue;
        }
        const auto number = [](const std::string& value) {
            return Strings::ParseInt64(value.substr(0, value.find(' '))).value_or(0);
        };
        const int64_t gained = number(is->second) - (was == plain.end() ? 0 : number(was->second));
        // No more is taken than was paid, nor more than the surplus over the same play. With 5
        // paid and 8 now, a 6 there gives 2 taken and 6 left; a 1 there gives 5 taken and 3 left,
        // so a surplus of 2 still shows.
        const int64_t taken = std::clamp<int64_t>(gained, 0, count);
        if (taken == 0) {
            continue;
        }
        const std::string held = std::to_string(number(is->second) - taken);
        notes.push_back(
            fmt::format("as its rules ask, a start that the servers had not answered is no visit to the "
                        "welcome back, so the next that they had came a week or more after the last and "
                        "opened it, {}: {} -> {}",
                        prop, is->second, held));
        is->second = held;
    }
}

}  // namespace Playtest::ClockWalks
