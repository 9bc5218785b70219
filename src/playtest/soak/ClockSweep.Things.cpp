#include "playtest/soak/ClockSweepCases.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

#include "app/data/DataManager.h"
#include "app/data/FileRecord.h"
#include "app/data/GameStats.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "economy/offers/energy/EnergyGiftData.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/EventRewards.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "engine/core/Strings.h"
#include "events/dungeon/DungeonQuestData.h"
#include "events/dungeon/DungeonRoundProgress.h"
#include "events/mergepass/MergePassConf.h"
#include "events/mergepass/MergePassTaskData.h"
#include "events/piggybank/PiggyBankConf.h"
#include "events/piggybank/PiggyBankData.h"
#include "events/poolparty/PoolPartyData.h"
#include "events/race/RaceAIHelp.h"
#include "events/race/RaceModule.h"
#include "playtest/Inspector.h"
#include "playtest/soak/ClockSweepWalks.h"

namespace Playtest::ClockSweepCases {
using namespace Game;
namespace {

/// The windows that a ledger holds run, by their first second.
std::string RunWindows(const WindowLedger& ledger) {
    std::vector<std::string> windows;
    for (const int64_t window : ledger.Runs()) {
        windows.push_back(std::to_string(window));
    }
    return Strings::Join(windows, ",");
}

/// The number that a fact begins with, such as the lives of "3 from 1798538400".
int64_t LeadingNumber(const std::string& fact) {
    return Strings::ParseInt64(fact.substr(0, fact.find(' '))).value_or(0);
}

/// A count that has grown.
bool Grows(const std::string& from, const std::string& to) {
    return LeadingNumber(to) > LeadingNumber(from);
}

/// The race's record left as an expired race leaves it: no theme, no round, every lane at the start.
bool RaceExpired(const std::string&, const std::string& to) {
    return to == "0" || to.starts_with("0 levels");
}

constexpr std::string_view kPlayersLane = ", the player's";

/// The prize of the race's round that is won and waits to be claimed, as the race view pays it on its claim: the
/// round's rewards and its card packs where they open, nothing where the window has paid that round already.
std::optional<std::map<std::string, int64_t>> RaceWaitingPrize() {
    // A look changes nothing in the game: a record that it reads first is let go again.
    const RecordsLookedAt look;
    const RaceModule& race = DataManager::CurrentUser().Get<RaceModule>();
    const RaceRound* round = race.GetRaceRound();
    if (!race.HasRewardToClaim() || !round) {
        return std::nullopt;
    }
    std::map<std::string, int64_t> prize;
    if (!race.IsOpen() || race.GetLedger().HasPaid(RaceModule::WindowBegin(race.GetEndDate()), race.GetRound())) {
        return prize;
    }
    const auto add = [&prize](const std::vector<int>& pairs) {
        for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
            if (const auto prop = static_cast<PropID>(pairs[at]); !BagData::IsCdPropItem(prop)) {
                prize[EnumName(prop)] += pairs[at + 1];
            }
        }
    };
    const RacePlayer& you = round->GetRacePlayerYou();
    add(RaceAIHelp::GetCurRewards(you));
    if (const auto packs = RaceAIHelp::GetCardRewards(you);
        packs && EventRewards::Instance().Packs.IsOpen && EventRewards::Instance().Packs.IsOpen()) {
        add(*packs);
    }
    return prize;
}

/// A rival's lane further on: a rival plays a level of its own at the player's level's end once the least time between
/// two of its levels has passed on the device's clock, as the race's rules read it, so that a clock run ahead lets the
/// rivals play on sooner. The lanes that such a rival passes are `PassedByARival`'s.
bool RivalFurther(const std::string& from, const std::string& to) {
    return !from.ends_with(kPlayersLane) && !to.ends_with(kPlayersLane) && LeadingNumber(to) > LeadingNumber(from);
}

/// A lane that holds its levels, the player's too, in a place further back only by the rivals that passed it: a lane
/// behind it in the same play without the moves that is now ahead of it, with more levels, as `Kept` lets a rival
/// have under a clock run ahead. The race's rules place the lanes by their levels, a tie by the places before, so no
/// lane that was ahead of it falls behind it, and the place moves back by one for each rival that passed it. Or a lane
/// emptied as an expired race leaves them all, with its round.
bool PassedByARival(const std::string& fact, const std::map<std::string, std::string>& against,
                    const std::map<std::string, std::string>& now) {
    constexpr std::string_view kLane = "race lane ";
    // A lane emptied as an expired race leaves it, with its round: one lane emptied in a race that runs on is no
    // expiry.
    if (const auto is = now.find(fact), round = now.find("race round");
        fact.starts_with(kLane) && is != now.end() && round != now.end() && RaceExpired("", round->second) &&
        RaceExpired("", is->second)) {
        return true;
    }
    const auto laneOf = [](const std::map<std::string, std::string>& facts, const std::string& name) {
        const auto found = facts.find(name);
        return found == facts.end() ? std::nullopt : ReadRaceLane(found->second);
    };
    const std::optional<RaceLane> was = laneOf(against, fact);
    const std::optional<RaceLane> is = laneOf(now, fact);
    if (!fact.starts_with(kLane) || !was || !is || was->Levels != is->Levels || was->Players != is->Players ||
        is->Place <= was->Place) {
        return false;
    }
    int64_t passed = 0;
    for (const auto& [name, value] : against) {
        if (name == fact || !name.starts_with(kLane)) {
            continue;
        }
        const std::optional<RaceLane> otherWas = ReadRaceLane(value);
        const std::optional<RaceLane> otherIs = laneOf(now, name);
        if (!otherWas || !otherIs) {
            return false;
        }
        const bool wasBehind = otherWas->Place > was->Place;
        const bool isAhead = otherIs->Place < is->Place;
        if (!wasBehind && !isAhead) {
            return false;
        }
        if (wasBehind && isAhead) {
            if (otherIs->Players || otherWas->Players || otherIs->Levels <= otherWas->Levels) {
                return false;
            }
            ++passed;
        }
    }
    return passed > 0 && is->Place - was->Place == passed;
}

/// One race fewer opened: the device's clock, set back, kept a race's window running past the world's end of it, as
/// the race's rules read that clock, so that the next window's race opens a visit later than without the move.
bool OneRaceLater(const std::string& from, const std::string& to) {
    return LeadingNumber(to) == LeadingNumber(from) - 1;
}

/// The end of the collect event's round that runs, from its "true until N".
std::optional<int64_t> CollectEnd(const std::map<std::string, std::string>& facts) {
    constexpr std::string_view kOpen = "true until ";
    const auto open = facts.find("collect open");
    if (open == facts.end() || !open->second.starts_with(kOpen)) {
        return std::nullopt;
    }
    return Strings::ParseInt64(open->second.substr(kOpen.size()));
}

/// What the collect event's activities gathered and claimed, by their kinds; of another kind, with another target, only
/// whether it gathered and what it claimed, as a level gathers other counts of other kinds.
std::vector<std::string> CollectGathered(const std::map<std::string, std::string>& facts, bool byKind) {
    std::vector<std::string> gathered;
    for (const auto& [name, value] : facts) {
        const size_t of = value.find(" of ");
        const size_t claimed = value.find(", claimed ");
        if (name.starts_with("collect ") && of != std::string::npos && claimed != std::string::npos) {
            gathered.push_back(byKind ? name + "=" + value
                                      : std::string(value.starts_with("0 ") ? "none" : "some") + value.substr(claimed));
        }
    }
    return gathered;
}

/// The zone of the walk whose midnight a day's round of the device's zone ends at, `is`, where the same play's round
/// ends at `was`: another end, less than a day away. None where the ends are the same or no zone of the walk has it.
std::optional<int> ZoneOfTheDaysEnd(const std::set<int>& zones, std::optional<int64_t> was, std::optional<int64_t> is) {
    const auto day = static_cast<int64_t>(kDay);
    if (!was || !is || *was == *is || std::abs(*is - *was) >= day) {
        return std::nullopt;
    }
    const auto zone = std::ranges::find_if(
        zones, [&](int hours) { return ((*is + hours * static_cast<int64_t>(kHour)) % day + day) % day == 0; });
    return zone == zones.end() ? std::nullopt : std::optional<int>(*zone);
}

/// Holds a thing's facts, those named with `prefix`, as the same play's, and tells why.
void HoldAsTheSamePlays(std::string_view prefix, std::string note, const std::map<std::string, std::string>& against,
                        std::map<std::string, std::string>& now, std::vector<std::string>& notes) {
    notes.push_back(std::move(note));
    std::erase_if(now, [&](const auto& fact) { return fact.first.starts_with(prefix); });
    for (const auto& [name, value] : against) {
        if (name.starts_with(prefix)) {
            now[name] = value;
        }
    }
}

/// The collect event's day is the device's, in its zone: a walk through another zone may end with the day of that
/// zone running, which ends at the zone's midnight (the one after, when it opened in the last hour of the zone's day),
/// less than a day from the same play's end, and whose loop, and so its activity's kind and target, are that day's.
/// What its activities gathered and claimed is held as the same play's: of the same loop, to the count; of another,
/// whether they gathered, and their claims.
void CollectOfTheZone(const ClockWalk& /*walk*/, const std::set<int>& zones,
                      const std::map<std::string, std::string>& against, std::map<std::string, std::string>& now,
                      std::vector<std::string>& notes) {
    const bool sameLoop = against.contains("collect loop") && now.contains("collect loop") &&
                          against.at("collect loop") == now.at("collect loop");
    const std::optional<int> zone = ZoneOfTheDaysEnd(zones, CollectEnd(against), CollectEnd(now));
    if (!zone || CollectGathered(against, sameLoop) != CollectGathered(now, sameLoop)) {
        return;
    }
    HoldAsTheSamePlays("collect ",
                       fmt::format("as its rules ask, the collect event's day of the zone {:+}: {} -> {}", *zone,
                                   against.at("collect open"), now.at("collect open")),
                       against, now, notes);
}

constexpr const char* kPoolPartyEnds = "poolparty ends";
constexpr std::string_view kPassed = ", passed";

/// The pool party's end, and whether the device's clock has passed it.
void AddPoolPartyEnd(std::map<std::string, std::string>& facts) {
    const PoolPartyData& party = PoolPartyData::Current();
    facts[kPoolPartyEnds] = party.BeginTime == 0
                                ? "-"
                                : fmt::format("{}{}", party.EndTime, TimeUtil::Now() >= party.EndTime ? kPassed : "");
}

std::optional<int64_t> PoolPartyEnd(const std::map<std::string, std::string>& facts) {
    const auto ends = facts.find(kPoolPartyEnds);
    return ends == facts.end() ? std::nullopt : Strings::ParseInt64(ends->second.substr(0, ends->second.find(',')));
}

/// The party's end is read for its zone's rule: elsewhere the party is held by whether it runs and what it paid, and an
/// end that differs with all of those the same play's is told beside them. A party that a clock ahead
/// opened for a later date runs on to its own end, as its rules say.
bool PoolPartyEndBesideTheSamePlay(const std::string& fact, const std::map<std::string, std::string>& against,
                                   const std::map<std::string, std::string>& now) {
    return fact == kPoolPartyEnds &&
           std::ranges::all_of(std::array{"poolparty open", "poolparty rung", "poolparty paid"}, [&](const char* held) {
               return against.contains(held) && now.contains(held) && against.at(held) == now.at(held);
           });
}

/// The pool party lasts until the device's midnight, in its zone: a party opened in another zone of the walk ends at
/// that zone's midnight, less than a day from the same play's end, and so may be over, or still open, where the same
/// play's is not. Its rungs and what they paid are held as the same play's, and where it runs or not otherwise than the
/// same play's, its own end says so: over once past it, open before it.
void PoolPartyOfTheZone(const ClockWalk& /*walk*/, const std::set<int>& zones,
                        const std::map<std::string, std::string>& against, std::map<std::string, std::string>& now,
                        std::vector<std::string>& notes) {
    const std::optional<int> zone = ZoneOfTheDaysEnd(zones, PoolPartyEnd(against), PoolPartyEnd(now));
    const auto same = [&](const char* fact) {
        return against.contains(fact) && now.contains(fact) && against.at(fact) == now.at(fact);
    };
    if (!zone || !same("poolparty rung") || !same("poolparty paid") || !now.contains("poolparty open")) {
        return;
    }
    const bool passed = now.at(kPoolPartyEnds).ends_with(kPassed);
    if (!same("poolparty open") && now.at("poolparty open") != (passed ? "0" : "1")) {
        return;
    }
    HoldAsTheSamePlays("poolparty ",
                       fmt::format("as its rules ask, the pool party's day of the zone {:+}: ends {} -> {}, open {} "
                                   "-> {}",
                                   *zone, against.at(kPoolPartyEnds), now.at(kPoolPartyEnds),
                                   against.at("poolparty open"), now.at("poolparty open")),
                       against, now, notes);
}

/// The same run, closed.
bool Closes(const std::string& from, const std::string& to) {
    return from.starts_with("open true") && Strings::Replace(from, "open true", "open false") == to;
}

/// An open flag that fell.
bool FallsOpen(const std::string& from, const std::string& to) {
    return from == "1" && to == "0";
}

/// A count emptied, as a closing event empties what it left on the board.
bool Emptied(const std::string&, const std::string& to) {
    return to == "0";
}

/// The weekend deal's fact, "open false kind 0 set 1 ...", word by word.
std::map<std::string, std::string> DealWords(const std::string& fact) {
    std::map<std::string, std::string> words;
    const std::vector<std::string> parts = Strings::SplitNonEmpty(fact, ' ');
    for (size_t at = 0; at + 1 < parts.size(); at += 2) {
        words[parts[at]] = parts[at + 1];
    }
    return words;
}

/// One more normal deal than the same play without the moves, opened by a clock ahead in a later weekend and closed
/// once the clock was back: its opening moved the set and the theme on by one and counted the deal before it unbought,
/// as every opening does, and it is over.
bool DealOpenedAhead(const std::string& from, const std::string& to) {
    std::map<std::string, std::string> was = DealWords(from);
    std::map<std::string, std::string> now = DealWords(to);
    const int64_t theme = Strings::ParseInt64(was["theme"]).value_or(0);
    const int64_t unbought = Strings::ParseInt64(was["unbought"]).value_or(0);
    constexpr int64_t kThemes = 4;
    return now["open"] == "false" && was["kind"] == "0" && now["kind"] == "0" && now["low"] == was["low"] &&
           now["bought"] == "false" && now["set"] == (was["set"] == "1" ? "2" : "1") &&
           now["theme"] == std::to_string(theme >= 1 && theme < kThemes ? theme + 1 : 1) &&
           (now["unbought"] == std::to_string(unbought + 1) || (was["bought"] == "true" && now["unbought"] == "0"));
}

/// The weekend deal of a later weekend than the world's, once the clock is back: opened since, or the one that the
/// clock past the end opened, closed.
bool DealOfALaterWeekend(const std::string& from, const std::string& to) {
    return DealOpenedAhead(from, to) || Closes(from, to);
}

/// An ended week of the activity board opens its board, whose close asks whether to leave the finds still waiting for
/// it: the player closes what opened and leaves them, as one who goes on does.
void LeaveTheFinds(Driver& driver) {
    constexpr int kMostViews = 4;
    for (int view = 0; view < kMostViews; ++view) {
        if (const Ref<GameObject> leave = Driver::Find("MergeSailingRemainView/Container/ConfirmBtn")) {
            if (const std::optional<Vec2> point = Inspector::TapPoint(*leave)) {
                driver.Tap(*point);
                driver.Wait(2);
            }
            return;
        }
        if (!Driver::Find("MergeSailingView") && !Driver::Find("HamburgerFinishView")) {
            return;
        }
        driver.Back();
        driver.Wait(2);
    }
}

void AddDailyTasks(std::map<std::string, std::string>& facts) {
    const MergePassTaskData& tasks = MergePassTaskData::Current();
    std::vector<std::string> daily;
    std::vector<std::string> loop;
    for (const MergePassTaskItemData& task : tasks.CurPassTaskList) {
        (task.Type == MergePassTaskType::Daily ? daily : loop)
            .push_back(fmt::format("{}:{}/{}", static_cast<int>(task.Target), task.CurNum, task.TargetNum));
    }
    facts["mergepass daily tasks"] = Strings::Join(daily, ",");
    facts["mergepass loop tasks"] = Strings::Join(loop, ",");
    facts["mergepass refreshes"] = std::to_string(tasks.SplashNum);
}

/// The merge pass's daily tasks are drawn every device day: on each start or play whose date, in the zone the device
/// is in, is a later one than the last drawn. A walk through other zones draws on other dates than the same play
/// without the moves: a zone ahead may reach the next date first, and back home the player's date has had its set; a
/// zone behind may stand on a date already drawn, or read days on a date that the same play never draws. The count
/// may differ from the same play's by exactly the difference of the dates drawn, with the day's tasks, their progress
/// and the loop tasks held as the same play's; where it differs by an odd number the day's set may be of the other
/// table.
void MergePassRefreshesOfTheZone(const ClockWalk& walk, const std::set<int>& /*zones*/,
                                 const std::map<std::string, std::string>& against,
                                 std::map<std::string, std::string>& now, std::vector<std::string>& notes) {
    constexpr const char* kRefreshes = "mergepass refreshes";
    constexpr const char* kDaily = "mergepass daily tasks";
    constexpr const char* kLoop = "mergepass loop tasks";
    if (!against.contains(kRefreshes) || !now.contains(kRefreshes)) {
        return;
    }
    const int64_t was = Strings::ParseInt64(against.at(kRefreshes)).value_or(0);
    const int64_t is = Strings::ParseInt64(now.at(kRefreshes)).value_or(0);
    const int64_t drawn = ClockWalks::DeviceDatesDrawn(walk) - ClockWalks::DeviceDatesDrawn(walk.WithoutMoves());
    if (is == was) {
        // The same count where the dates drawn differ is a set counted twice or a date read and not counted, unless
        // another of the thing's rules has weighed the count already.
        const bool weighed = std::ranges::any_of(
            notes, [](const std::string& note) { return note.find(kRefreshes) != std::string::npos; });
        if (drawn != 0 && !weighed) {
            now[kRefreshes] = fmt::format("{}, where the device dates drawn ask {}", is, was + drawn);
        }
        return;
    }
    if (is - was != drawn) {
        return;
    }
    if (against.contains(kLoop) != now.contains(kLoop) || (now.contains(kLoop) && now.at(kLoop) != against.at(kLoop))) {
        return;
    }
    std::map<std::string, std::string> held = now;
    const bool sameDaily = against.contains(kDaily) == now.contains(kDaily) &&
                           (!now.contains(kDaily) || now.at(kDaily) == against.at(kDaily));
    if (!sameDaily) {
        if (!against.contains(kDaily) || !now.contains(kDaily) || drawn % 2 == 0) {
            return;
        }
        std::vector<std::string> told;
        ClockWalks::AllowTheOtherTableOf({kDaily}, against, held, told);
        if (held.at(kDaily) != against.at(kDaily)) {
            return;
        }
        notes.insert(notes.end(), told.begin(), told.end());
    }
    notes.push_back(fmt::format("as its rules ask, mergepass refreshes of the device dates the zones drew: {} -> {}",
                                against.at(kRefreshes), now.at(kRefreshes)));
    now = held;
    now[kRefreshes] = against.at(kRefreshes);
}

/// Two of each of the day's open tasks done, so that a draw anew shows.
void StageDailyTasks() {
    MergePassTaskData& tasks = MergePassTaskData::Current();
    for (MergePassTaskItemData& task : tasks.CurPassTaskList) {
        if (task.TargetNum > 2) {
            task.CurNum = 2;
        }
    }
    tasks.Save();
}

void AddLives(std::map<std::string, std::string>& facts) {
    const LivesData& lives = DataManager::CurrentUser().GetLivesData();
    facts["lives"] = fmt::format("{} from {}", lives.RealLive(), lives.CoolBegin());
}

void AddEnergy(std::map<std::string, std::string>& facts) {
    const MergeEnergyData& energy = DataManager::CurrentUser().GetMergeEnergyData();
    facts["energy"] = fmt::format("{} from {}", energy.RealMergeEnergy(), energy.CoolBegin());
}

void AddEnergyGift(std::map<std::string, std::string>& facts) {
    const EnergyGiftData& gift = EnergyGiftData::Current();
    facts["energy gift"] = fmt::format("ends {}, shows again {}", gift.EndDate, gift.NextPopTime);
}

void AddDaily(std::map<std::string, std::string>& facts) {
    const GameStats& stats = DataManager::Instance().GetGameStats();
    facts["daily next reset"] = std::to_string(DataManager::CurrentUser().NextTime());
    facts["daily today"] = stats.TodayStats
                               ? fmt::format("{}: {} energy, {} orders", stats.TodayStats->StatsTime,
                                             stats.TodayStats->MergeEnergyCost, stats.TodayStats->MergeOrderCount)
                               : "-";
    facts["daily days kept"] = std::to_string(stats.DailyStatsLast7Days.size());
}

/// The end of the dungeon's round, which its floors climbed are lost with, and its day.
void AddDungeonRound(std::map<std::string, std::string>& facts) {
    const DungeonQuestRound* round = DungeonQuestData::Current().GetQuestRound();
    facts["dungeon round ends"] = round ? std::to_string(static_cast<int64_t>(round->GetEndDate())) : "-";
    // The day it ran for, which its end no longer tells once it is paid.
    facts["dungeon round day"] = round ? std::to_string(round->GetWindow()) : "-";
    facts["dungeon days run"] = RunWindows(DungeonQuestData::Current().GetLedger());
}

/// The pot that a dungeon round read as "7 levels, lost false, paid true, N finishers" was paid: its share for the
/// finishers and the player.
std::optional<int64_t> DungeonPotPaid(const std::string& round) {
    const size_t paid = round.find("paid true, ");
    if (paid == std::string::npos) {
        return std::nullopt;
    }
    const std::string rest = round.substr(paid + 11);
    const std::optional<int64_t> finishers = Strings::ParseInt64(rest.substr(0, rest.find(' ')));
    if (!finishers) {
        return std::nullopt;
    }
    return DungeonRoundProgress::GetRewardCoinsWithPlayers(static_cast<int>(*finishers) + 1);
}

/// The factor by which the bank takes a won ordinary level's coins, at its level, as the game's table tells it.
void AddPiggyFactor(std::map<std::string, std::string>& facts) {
    facts["piggy factor"] =
        std::to_string(PiggyBankData::PiggyBankConfig().GetMultiplier(PiggyBankData::Current().PiggyLevel));
}

/// That factor; none once the bank is full, where saving stops.
int64_t PiggyFactor(const std::map<std::string, std::string>& facts) {
    const auto factor = facts.find("piggy factor");
    const auto full = facts.find("piggy full");
    if (factor == facts.end() || full == facts.end() || full->second != "0") {
        return 0;
    }
    return LeadingNumber(factor->second);
}

void StageDaily() {
    GameStats& stats = DataManager::Instance().GetGameStats();
    stats.AddDailyMergeEnergyCost(120);
    stats.AddDailyMergeOrder();
    stats.Save();
}

}  // namespace

std::optional<RaceLane> ReadRaceLane(const std::string& fact) {
    constexpr std::string_view kPlace = ", place ";
    const size_t place = fact.find(kPlace);
    if (place == std::string::npos) {
        return std::nullopt;
    }
    const std::string rest = fact.substr(place + kPlace.size());
    const std::optional<int64_t> number = Strings::ParseInt64(rest.substr(0, rest.find(',')));
    if (!number) {
        return std::nullopt;
    }
    return RaceLane{LeadingNumber(fact), *number, fact.ends_with(kPlayersLane)};
}

const std::vector<Thing>& AllThings() {
    static const std::vector<Thing> things = {
        {"album", "2027-03-10T10:00", "event album round 1\nevent album stars 40\n", {"album"}},
        {"homepass", "2027-03-12T10:00", "event pass seen 1\nevent pass medals 60\n", {"pass"}},
        // Past the season's end the clock draws a later day's tasks; once it is back the day's own come back.
        {.Name = "mergepass",
         .Moment = "2026-12-29T10:00",
         .Lines = "event album round 1\nevent mergepass seen 1\nevent mergepass level 9\n",
         .Events = {"mergepass"},
         .Stage = &StageDailyTasks,
         .Facts = &AddDailyTasks,
         .OfThePresent = {"mergepass daily tasks"},
         .BegunOfflineAhead = {"mergepass refreshes"},
         .ZoneRules = &MergePassRefreshesOfTheZone,
         .OfTheRefreshTable = {"mergepass daily tasks"},
         .WindowsInTheDevicesZone = true},
        // A race runs with three levels won. The popups before the race's own are closed after each start, so that
        // the race's popup task can open a race where a start may: a start days on may put up four before it (the
        // merge pass's tasks, the pool party, the dungeon, the collect event), and the next window's race then opens
        // at that start, with the clock moved or not.
        {"race",
         "2026-12-29T10:00",
         "event race fresh 1\nevent race open 1\nevent race levels 3\n",
         {"race"},
         nullptr,
         nullptr,
         "back\nwait 3\nback\nwait 3\nback\nwait 3\nback\nwait 3\nback\nwait 3\nback\nwait 3\n",
         "",
         {{"race theme", &RaceExpired},
          {"race round", &RaceExpired},
          {"race lane 1", &RivalFurther},
          {"race lane 2", &RivalFurther},
          {"race lane 3", &RivalFurther},
          {"race lane 4", &RivalFurther},
          {"race lane 5", &RivalFurther},
          {"race joined", &OneRaceLater}},
         0,
         true,
         nullptr,
         false,
         {},
         0,
         {},
         {},
         nullptr,
         std::nullopt,
         {},
         &PassedByARival,
         {},
         {},
         std::nullopt,
         // The race's longest window runs from Sunday 21:00 to Thursday's end.
         LeftToItsWindow{"race joined", 4 * kDay + 3 * kHour},
         {},
         {},
         false,
         std::nullopt,
         "race lane ",
         false,
         &RaceWaitingPrize},
        // A round runs with two floors climbed.
        {"dungeon",
         "2026-12-29T10:00",
         "event dungeon start 1\nevent dungeon levels 2\n",
         {"dungeon"},
         nullptr,
         &AddDungeonRound,
         "",
         "",
         {},
         0,
         false,
         nullptr,
         false,
         {},
         0,
         {"dungeon windows"},
         {},
         nullptr,
         std::nullopt,
         {},
         nullptr,
         {"dungeon round"},
         {},
         UnseenDayPot{"Gold",
                      "dungeon wins",
                      "dungeon round",
                      &DungeonPotPaid,
                      {"dungeon round", "dungeon round day", "dungeon open"},
                      "dungeon round day"},
         std::nullopt,
         {},
         {{"dungeon windows", {"dungeon days run", true, "dungeon wins", true}}}},
        {.Name = "collect",
         .Moment = "2026-12-29T10:00",
         .Lines = "event collect seen 1\nevent collect gathered 40\n",
         .Events = {"collect"},
         // The day's round that the clock past its end ended on the device runs again to its own end once the clock is
         // back, with what it held: the rest of the present day stays offered.
         .OfThePresent = {"collect open"},
         .ZoneRules = &CollectOfTheZone,
         .GatheredOfflineBehind = {"collect 1", "collect 2", "collect 3", "collect 4", "collect 5", "collect 6",
                                   "collect 7"}},
        {.Name = "missions",
         .Moment = "2027-03-12T10:00",
         .Lines = "event missions seen 1\nevent missions stage 2\nevent missions score 40\n",
         .Events = {"missions"},
         .Button = "WeeklyMission",
         .Early = 3 * static_cast<int64_t>(kHour),
         .AsksAtAVisitThatKnowsTheTime = true},
        // The bank takes its factor times a won level's coins; a level that pays other coins, where other events
        // moved, pays the bank its share of them.
        {"piggybank",
         "2026-12-29T10:00",
         "event piggy coins 3500\n",
         {"piggy"},
         nullptr,
         &AddPiggyFactor,
         "",
         "",
         {},
         0,
         false,
         nullptr,
         false,
         {},
         0,
         {},
         {},
         nullptr,
         CoinShare{"piggy coins", &PiggyFactor}},
        {.Name = "poolparty",
         .Moment = "2026-12-29T10:00",
         .Lines = "event poolparty paid 1\n",
         .Events = {"poolparty"},
         .Facts = &AddPoolPartyEnd,
         .ZoneRules = &PoolPartyOfTheZone,
         .KeptBeside = &PoolPartyEndBesideTheSamePlay},
        {.Name = "luckyspin",
         .Moment = "2026-12-29T10:00",
         .Lines = "event luckyspin progress 4\nevent luckyspin spins 2\n",
         .Events = {"luckyspin"},
         .SpinsOfTheDay = "luckyspin spins",
         .SpinPlay = 2,
         .SpinLights = "luckyspin progress"},
        {.Name = "returnrewards",
         .Moment = "2026-12-29T10:00",
         .Lines = "event returnrewards away 10\n",
         .Events = {"returnrewards"},
         .WaitsForTheServersAnswer =
             WaitsForTheServers{"returnrewards claimed", "returnrewards open", 2 * kDay, 7 * kDay}},
        // A weekend deal that a clock ahead opened in a later weekend ends once the clock is back; that weekend has
        // had its deal, and what its opening moved on stays.
        {"offers",
         "2026-12-26T10:00",
         "event offers weekend 1\nevent offers special 1\n",
         {"offers"},
         nullptr,
         nullptr,
         "",
         "",
         {{"weekend deal", &DealOfALaterWeekend}}},
        {"coupon", "2027-01-06T10:00", "event coupon open 1\n", {"coupon"}},
        // A run whose servers' clock, offline the device's, goes back before its opening has expired.
        {"infinite",
         "2026-12-29T10:00",
         "event infinite open 1\nevent infinite level 4\n",
         {"infinite"},
         nullptr,
         nullptr,
         "",
         "",
         {{"infinite gift", &Closes}},
         0,
         false,
         nullptr,
         true},
        {"festival", "2025-12-05T10:00", "event festival fresh 1\n", {"festival"}},
        {"airdrop",
         "2026-12-29T10:00",
         "event airdrop group 1\nevent airdrop open 2\nevent airdrop gasoline 40\n",
         {"airdrop"},
         nullptr,
         nullptr,
         "merge enter\nwait 2\n"},
        {"activity",
         "2026-12-29T10:00",
         "event activity open 1\n",
         {"activity"},
         nullptr,
         nullptr,
         "merge enter\nwait 2\n",
         "",
         {},
         0,
         false,
         &LeaveTheFinds},
        {"dig",
         "2026-12-29T10:00",
         "event dig fresh 1\nrestart\nuntil scene Room\nmerge enter\nevent dig shovels 8\nevent dig level 3\n",
         {"dig"},
         nullptr,
         nullptr,
         "merge enter\nwait 2\n"},
        // The duel and the hairy orders end on the merge board, where their tasks run; a clock more than 10 s behind
        // their opening expires them by their rules, while the servers have not told the time, and a duel closed so
        // shows no rival. The duel opens on a
        // Friday, so that a week back lands in a duel's window.
        // The rival catches up only by the servers' time: after a reboot, before they answer, it waits, and then
        // counts the time since as one span, at most a few levels.
        {.Name = "duel",
         .Moment = "2027-01-01T10:00",
         .Lines = "event duel open 1\nevent duel round 3\nevent duel burgers 6\n",
         .Events = {"duel"},
         .Visit = "merge enter\nwait 2\nback\nwait 2\nback\nwait 2\n",
         .Kept = {{"duel open", &FallsOpen}, {"duel rival", &Emptied}},
         .ExpiresBehindItsOpening = true,
         .OnTheServersClock = true,
         .CaughtUpByTheServers = {"duel rival"}},
        {"hairy",
         "2026-12-31T10:00",
         "event hairy qualify 1\nevent hairy open 2\n",
         {"hairy"},
         nullptr,
         nullptr,
         "merge enter\nwait 2\n",
         "",
         {{"hairy open", &FallsOpen}, {"hairy orders", &FallsOpen}, {"hairy items", &Emptied}},
         0,
         true,
         nullptr,
         true},
        {"musichall", "2026-12-29T10:00", "skip to 1851\nevent musichall keys 3\n", {"musichall"}},
        // A refill is restarted from the present of a clock set back, and the time to the clock put right is
        // credited: lives are gained.
        {"lives",
         "2026-12-29T10:00",
         "until scene Room\nwait 2\nspend lives\nwait 1\n",
         {},
         nullptr,
         &AddLives,
         "",
         "",
         {{"lives", &Grows}}},
        {"energy", "2026-12-29T10:00", "merge spend energy\n", {}, nullptr, &AddEnergy},
        // The energy gift, opened as the player runs out of energy: a tap on a producer with none left offers it, and
        // the player closes it and the energy store after it. It runs an hour, and its button shows no more.
        {"energygift",
         "2026-12-29T10:00",
         "merge clear\nmerge put 31 200104\nmerge spend energy\nmerge enter\nwait 2\nmerge use 31\n"
         "until view SpecialEnergyView\nwait 2\nback\nwait 2\nback\nwait 2\n",
         {},
         nullptr,
         &AddEnergyGift,
         "",
         "EnergyGiftBtn",
         {},
         0,
         false,
         nullptr,
         false,
         {},
         EnergyGiftData::kOfferSeconds},
        // The next reset that the clock past the end set is no wait once the clock is back: the world's next
        // midnight resets, as without the move. It is a midnight of the device's zone, as its rules ask, so a zone
        // moved meanwhile may leave it at that zone's midnight.
        {"daily",
         "2026-12-29T10:00",
         "",
         {},
         &StageDaily,
         &AddDaily,
         "",
         "",
         {},
         0,
         false,
         nullptr,
         false,
         {"daily next reset"},
         0,
         {},
         {"daily next reset"}},
    };
    return things;
}

}  // namespace Playtest::ClockSweepCases
