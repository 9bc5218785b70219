#include "events/mergepass/MergePassTaskData.h"

#include <algorithm>
#include <optional>

#include "app/data/DataConstant.h"
#include "app/time/UtcTimeUtil.h"
#include "app/time/WorldClock.h"
#include "events/mergepass/MergePassHelper.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {
void MergePassTaskItemData::InitTask(const MergePassTaskItem& row) {
    Target = row.Target;
    Type = row.Type;
    TargetNum = row.TargetNum;
    RewardNum = row.RewardNum;
    CurNum = 0;
    IsClaimedReward = false;
    EndTime = MergePassHelper::GetTaskEndTime(Type);
    Date = Type == MergePassTaskType::Daily ? MergePassHelper::DateAt(MergePassHelper::TaskDayNow()) : 0;
}

void MergePassTaskItemData::CopyLoopTask(const MergePassTaskItemData& task) {
    Target = task.Target;
    Type = task.Type;
    TargetNum = task.TargetNum;
    RewardNum = task.RewardNum;
    CurNum = 0;
    IsClaimedReward = false;
    EndTime = MergePassHelper::GetTaskEndTime(Type);
    Date = Type == MergePassTaskType::Daily ? MergePassHelper::DateAt(MergePassHelper::TaskDayNow()) : 0;
}

void MergePassTaskItemData::AddTaskProgress(int num) {
    CurNum = std::min(CurNum + num, TargetNum);
}

bool MergePassTaskItemData::IsOverTime() const {
    const int64_t now = MergePassHelper::TaskDayNow();
    return Type == MergePassTaskType::Daily && (EndTime < now || MergePassHelper::IsLaterDay(EndTime));
}

void MergePassTaskItemData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", Target);
    coder.Encode("2", Type);
    coder.Encode("3", TargetNum);
    coder.Encode("4", CurNum);
    coder.Encode("5", RewardNum);
    coder.Encode("6", IsClaimedReward);
    coder.Encode("7", EndTime);
    coder.EncodeUnless("8", Date, int64_t{0});
}

void MergePassTaskItemData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", Target);
    decoder.Decode("2", Type);
    decoder.Decode("3", TargetNum);
    decoder.Decode("4", CurNum);
    decoder.Decode("5", RewardNum);
    decoder.Decode("6", IsClaimedReward);
    decoder.Decode("7", EndTime);
    decoder.Decode("8", Date);
    if (Date == 0 && Type == MergePassTaskType::Daily && EndTime > 0) {
        // Written before the date was kept: the day that ends at its end.
        Date = MergePassHelper::DateAt(EndTime - 1);
    }
}

namespace {

/// The day that a daily task that ends at `end` belongs to, named by its first second.
int64_t DayOf(int64_t end) {
    return end - UtcTimeUtil::DaySecond;
}

/// The date of the daily set in `tasks`; 0 where it holds none.
int64_t DailyDate(const std::vector<MergePassTaskItemData>& tasks) {
    const auto daily = std::ranges::find(tasks, MergePassTaskType::Daily, &MergePassTaskItemData::Type);
    return daily == tasks.end() ? 0 : daily->Date;
}

}  // namespace

void MergePassTaskData::PassStartInitTaskList() {
    CurPassTaskList.clear();
    FinishPassTaskList.clear();
    ShownDrawnAt = 0;
    SplashTime = 0;
    IsSplashAhead = false;
    SplashNum = 0;
    // A new season's days are its own.
    Ledger = WindowLedger();
    AsideTaskList.clear();
    UncountedDays.clear();
    InitTaskList();
    Save();
}

bool MergePassTaskData::IsRefreshDue() const {
    // The day's tasks are drawn again once the midnight after the day they were drawn on has come. The day is the
    // servers' where they have told that the device's clock is behind: a set drawn under a clock set back keeps the
    // true day, so putting the clock right draws nothing, and a clock set back never makes a day end early. A refresh
    // of a later day is one that a clock run ahead wrote: once the clock is back it is no wait, and today's tasks come.
    // A refresh that a clock ahead of the servers wrote is no wait once the device's day is an earlier one again,
    // however near its midnight the clock was moved.
    return SplashTime == 0 || MergePassHelper::TaskDayNow() >= SplashTime || MergePassHelper::IsLaterDay(SplashTime) ||
           (IsSplashAhead && SplashTime > MergePassHelper::TaskDayEnd()) || IsShownOfAnotherDate();
}

bool MergePassTaskData::IsShownOfAnotherDate() const {
    // A move of the zone to a date whose set is aside, back from another date: the day's set is that date's.
    const int64_t shown = DailyDate(CurPassTaskList);
    const int64_t date = MergePassHelper::DateAt(MergePassHelper::TaskDayNow());
    if (shown == 0 || date == shown) {
        return false;
    }
    // Back in a zone whose date is a later one than a set that was drawn before that date began there: a zone behind
    // kept the set past its own midnight, and this date has had none.
    const int64_t begin = MergePassHelper::TaskDayEnd() - UtcTimeUtil::DaySecond;
    return (date > shown && ShownDrawnAt != 0 && ShownDrawnAt < begin) ||
           std::ranges::any_of(AsideTaskList, [date](const MergePassTaskItemData& task) { return task.Date == date; });
}

void MergePassTaskData::InitTaskList() {
    if (!IsRefreshDue()) {
        return;
    }
    CountReachedDays();
    if (KeepTheDaySeen()) {
        return;
    }
    const int64_t end = MergePassHelper::TaskDayEnd();
    std::vector<MergePassTaskItemData> dailies;
    std::ranges::copy_if(CurPassTaskList, std::back_inserter(dailies),
                         [](const MergePassTaskItemData& task) { return task.Type == MergePassTaskType::Daily; });
    std::vector<MergePassTaskItemData> loops = GetLoopTask();
    // The day's own set, where a clock that moved put it aside, comes back with its progress; the set that was shown
    // goes aside under its own day, so that it comes back on that day as it was played, until the servers tell that
    // the day is over by the device's clock and by the world's alike. Offline a clock ahead cannot be told from one
    // that is right, and the sets wait.
    // A set is of its date in the zone it was drawn in: the device's date that a move of the zone puts back brings
    // back its set, which ends then at that date's midnight in the zone the device is in.
    const int64_t date = MergePassHelper::DateAt(MergePassHelper::TaskDayNow());
    std::vector<MergePassTaskItemData> kept;
    std::erase_if(AsideTaskList, [date, &kept](const MergePassTaskItemData& task) {
        if (task.Date != date) {
            return false;
        }
        kept.push_back(task);
        return true;
    });
    if (DailyDate(dailies) == date) {
        kept = dailies;
    } else {
        AsideTaskList.insert(AsideTaskList.end(), dailies.begin(), dailies.end());
    }
    if (kept.empty()) {
        // A zone behind that reads the day before, on the date whose set holds the present, had no set of its own
        // then: the set that holds it stays the day's.
        const int64_t now = MergePassHelper::TaskDayNow();
        const auto holds = std::ranges::find_if(AsideTaskList, [now, date](const MergePassTaskItemData& task) {
            return task.Date > date && task.EndTime - UtcTimeUtil::DaySecond <= now && now < task.EndTime;
        });
        // So does the set shown, drawn at or before the present for the next date, though a clock ahead in this zone
        // moved its end to that date's midnight here.
        const int64_t shown = DailyDate(dailies);
        const bool shownHolds = shown == date + 1 && ShownDrawnAt != 0 && ShownDrawnAt <= now;
        if (shownHolds) {
            std::erase_if(AsideTaskList, [shown, &kept](const MergePassTaskItemData& task) {
                if (task.Date != shown) {
                    return false;
                }
                kept.push_back(task);
                return true;
            });
        } else if (holds != AsideTaskList.end()) {
            const int64_t held = holds->Date;
            std::erase_if(AsideTaskList, [held, &kept](const MergePassTaskItemData& task) {
                if (task.Date != held) {
                    return false;
                }
                kept.push_back(task);
                return true;
            });
        }
    }
    if (WorldClock::IsServers()) {
        const int64_t over = std::min(WorldClock::LocalDay(MergePassHelper::TaskDayNow()), WorldClock::Today());
        std::erase_if(AsideTaskList, [over](const MergePassTaskItemData& task) { return task.EndTime <= over; });
    }
    SplashTime = end;
    IsSplashAhead = MergePassHelper::IsAheadOfWorld(end);
    if (IsSplashAhead) {
        DrawWorldsDay(loops);
    }
    if (!kept.empty()) {
        Log::Info("InitTaskList: the day's tasks come back");
        // A set drawn ahead waits to be counted on its day, which ends now at its date's midnight in this zone.
        const int64_t drawnFor = DayOf(kept.front().EndTime);
        if (drawnFor != DayOf(end) && std::ranges::find(UncountedDays, drawnFor) != UncountedDays.end() &&
            !EndsWithALaterSetAside(kept.front())) {
            std::erase(UncountedDays, drawnFor);
            if (std::ranges::find(UncountedDays, DayOf(end)) == UncountedDays.end()) {
                UncountedDays.push_back(DayOf(end));
            }
        }
        for (MergePassTaskItemData& task : kept) {
            task.EndTime = end;
        }
        const bool unplayed =
            std::ranges::all_of(kept, [](const MergePassTaskItemData& task) { return task.CurNum == 0; });
        const bool returned = kept.front().Date != DailyDate(dailies);
        if (returned) {
            // Brought back for its date, the set stands as one drawn when that date began here: it holds no later
            // date, so the player's next date draws on its own midnight wherever the device is then.
            ShownDrawnAt = end - UtcTimeUtil::DaySecond;
        }
        CurPassTaskList = std::move(kept);
        CurPassTaskList.insert(CurPassTaskList.end(), loops.begin(), loops.end());
        CountReachedDays();
        if (returned && unplayed) {
            RetableOnItsDay();
        }
        Save();
        return;
    }
    if (!Ledger.Run(DayOf(end))) {
        // The day has had its tasks, which a clock run ahead drew and took the place of: none are drawn again.
        Log::Info("InitTaskList: the day has had its tasks");
        CurPassTaskList = loops;
        Save();
        return;
    }
    Log::Info("InitTaskList");
    int number = 0;
    if (IsSplashAhead) {
        // Of a day that the world has not reached: counted when it has. Its table is the one of its place after the
        // counted sets and the sets drawn ahead for the days before it.
        const int64_t day = DayOf(end);
        number = SplashNum + 1 +
                 static_cast<int>(std::ranges::count_if(UncountedDays, [day](int64_t other) { return other < day; }));
        UncountedDays.push_back(day);
    } else {
        number = ++SplashNum;
    }
    CurPassTaskList = Draw(number, loops.empty());
    ShownDrawnAt = MergePassHelper::TaskDayNow();
    CurPassTaskList.insert(CurPassTaskList.end(), loops.begin(), loops.end());
    Save();
}

std::vector<MergePassTaskItemData> MergePassTaskData::Draw(int number, bool first) {
    const MergePassTaskConf& table = MergePassHelper::GetMergePassTaskConf(number);
    std::vector<MergePassTaskItemData> tasks;
    for (const MergePassTaskItem& row : first ? table.GetAllTask() : table.GetDailyTask()) {
        tasks.emplace_back().InitTask(row);
    }
    return tasks;
}

void MergePassTaskData::RetableOnItsDay() {
    // A set drawn before the days between it and the world's were drawn took its table from a count that those days
    // moved on: offline, a clock ahead stands as the world's. Back on its own day, counted and not yet played, it takes
    // the table of its place, the latest of the count, as the set drawn that day would.
    const int64_t end = MergePassHelper::TaskDayEnd();
    const int64_t day = DayOf(end);
    if (!WorldClock::IsServers() || MergePassHelper::IsAheadOfWorld(end) ||
        std::ranges::find(UncountedDays, day) != UncountedDays.end() || SplashNum <= 0) {
        return;
    }
    Retable(SplashNum);
}

void MergePassTaskData::Retable(int number) {
    const auto shown = std::ranges::find(CurPassTaskList, MergePassTaskType::Daily, &MergePassTaskItemData::Type);
    if (shown == CurPassTaskList.end()) {
        return;
    }
    const int64_t end = shown->EndTime;
    const int64_t date = shown->Date;
    std::vector<MergePassTaskItemData> drawn = Draw(number, false);
    if (drawn.empty()) {
        return;
    }
    for (MergePassTaskItemData& task : drawn) {
        task.EndTime = end;
        task.Date = date;
    }
    std::erase_if(CurPassTaskList,
                  [](const MergePassTaskItemData& task) { return task.Type == MergePassTaskType::Daily; });
    CurPassTaskList.insert(CurPassTaskList.begin(), drawn.begin(), drawn.end());
}

bool MergePassTaskData::EndsWithALaterSetAside(const MergePassTaskItemData& shown) const {
    // Zones a day apart share their midnights: a set of an earlier date that came back in the zone a day behind ends
    // at the midnight of a later date's set that was drawn ahead and is aside. That midnight's day is the later set's.
    return std::ranges::any_of(AsideTaskList, [&shown](const MergePassTaskItemData& task) {
        return task.Type == MergePassTaskType::Daily && task.EndTime == shown.EndTime && task.Date > shown.Date;
    });
}

bool MergePassTaskData::KeepTheDaySeen() {
    // Without the servers the game stands on the later of the device's clock and the latest time it has seen. A clock
    // behind that time shows a day that the game has left: a refresh that a clock ahead wrote is no wait then, and the
    // set of the day seen comes back with its progress, as the set shown stays there under a clock set back alone. No
    // set is drawn for the day the device shows, which would count among the refreshes a day the world has left.
    if (WorldClock::IsServers()) {
        return false;
    }
    const int64_t seen = MergePassHelper::DateAt(WorldClock::Now());
    if (seen <= MergePassHelper::DateAt(MergePassHelper::TaskDayNow())) {
        return false;
    }
    const auto ofTheDay = [seen](const MergePassTaskItemData& task) {
        return task.Type == MergePassTaskType::Daily && task.Date == seen;
    };
    const auto first = std::ranges::find_if(AsideTaskList, ofTheDay);
    if (first == AsideTaskList.end()) {
        return false;
    }
    Log::Info("InitTaskList: the set of the day seen comes back");
    std::vector<MergePassTaskItemData> kept;
    std::ranges::copy_if(AsideTaskList, std::back_inserter(kept), ofTheDay);
    std::erase_if(AsideTaskList, ofTheDay);
    std::vector<MergePassTaskItemData> loops = GetLoopTask();
    std::ranges::copy_if(CurPassTaskList, std::back_inserter(AsideTaskList),
                         [](const MergePassTaskItemData& task) { return task.Type == MergePassTaskType::Daily; });
    SplashTime = kept.front().EndTime;
    IsSplashAhead = false;
    ShownDrawnAt = 0;
    CurPassTaskList = std::move(kept);
    CurPassTaskList.insert(CurPassTaskList.end(), loops.begin(), loops.end());
    Save();
    return true;
}

void MergePassTaskData::DrawWorldsDay(std::vector<MergePassTaskItemData>& loops) {
    // The start has reached the world's day with a refresh due, so the day counts among the refreshes, as it does
    // when the clock is right, and the later day's set takes its place after it. The world's day keeps its own set
    // aside, for a clock put right on that day to bring back. A set drawn for a day that holds the world's present,
    // in whatever zone it was drawn, is the world's day's: a move of the zone brings no other day. So is a set of the
    // world's date, drawn in another zone: a zone behind that the clock ahead took past its midnight reads the date
    // again on the world's clock, and that date has had its set. A zone ahead whose world's date is a later one than
    // the set shown, begun there after that set was drawn, has had none: the set does not hold that date, as it does
    // not with the clock right.
    const int64_t now = WorldClock::Now();
    const int64_t end = MergePassHelper::WorldDayEnd();
    const int64_t date = MergePassHelper::DateAt(now);
    const auto ofTheDate = [date](const MergePassTaskItemData& task) {
        return task.Type == MergePassTaskType::Daily && task.Date == date;
    };
    const int64_t shown = DailyDate(CurPassTaskList);
    const bool laterThanShown =
        shown != 0 && date > shown && ShownDrawnAt != 0 && ShownDrawnAt < end - UtcTimeUtil::DaySecond;
    if (std::ranges::any_of(CurPassTaskList, ofTheDate) || std::ranges::any_of(AsideTaskList, ofTheDate) ||
        (!laterThanShown && Ledger.HasRunBetween(now - UtcTimeUtil::DaySecond + 1, now)) || !Ledger.Run(DayOf(end))) {
        return;
    }
    Log::Info("InitTaskList: the world's day");
    const bool first = loops.empty();
    for (MergePassTaskItemData& task : Draw(++SplashNum, first)) {
        if (task.Type == MergePassTaskType::Loop) {
            // A season's first set brings the loop tasks, which the set shown takes on.
            loops.push_back(task);
            continue;
        }
        task.EndTime = end;
        task.Date = date;
        AsideTaskList.push_back(task);
    }
}

const MergePassTaskItemData* MergePassTaskData::AddTaskProgress(MergePassTaskTarget target, int num) {
    if (CurPassTaskList.empty()) {
        return nullptr;
    }
    std::optional<MergePassTaskItemData> first;
    std::vector<MergePassTaskItemData> finished;
    int daily = -1;
    for (MergePassTaskItemData& task : CurPassTaskList) {
        daily += task.Type == MergePassTaskType::Daily ? 1 : 0;
        if (task.IsFinish() || task.IsOverTime() || task.Target != target) {
            continue;
        }
        task.AddTaskProgress(num);
        if (!first) {
            first = task;
        }
        // A daily task pays once a day, whatever set of the day it is in.
        if (task.IsFinish() && (task.Type != MergePassTaskType::Daily || Ledger.Pay(DayOf(task.EndTime), daily))) {
            finished.push_back(task);
        }
    }
    // A finished loop task leaves the list and comes back at its end as new.
    std::vector<MergePassTaskItemData> renewed;
    for (const MergePassTaskItemData& task : finished) {
        FinishPassTaskList.push_back(task);
        if (task.Type == MergePassTaskType::Loop) {
            renewed.emplace_back().CopyLoopTask(task);
        }
    }
    if (!renewed.empty()) {
        std::erase_if(CurPassTaskList, [](const MergePassTaskItemData& task) {
            return task.Type == MergePassTaskType::Loop && task.IsFinish();
        });
        CurPassTaskList.insert(CurPassTaskList.end(), renewed.begin(), renewed.end());
    }
    Save();
    if (finished.empty()) {
        if (!first) {
            return nullptr;
        }
        _shown = *first;
        return &_shown;
    }
    ZDEventCenter::Instance().PostEvent(DataConstant::Event_MergePassTaskFinish);
    _shown = finished.back();
    return &_shown;
}

std::vector<MergePassTaskItemData> MergePassTaskData::GetLoopTask() const {
    std::vector<MergePassTaskItemData> loops;
    std::ranges::copy_if(CurPassTaskList, std::back_inserter(loops),
                         [](const MergePassTaskItemData& task) { return task.Type == MergePassTaskType::Loop; });
    return loops;
}

std::vector<MergePassTaskItemData> MergePassTaskData::SortCompletedTasksToEnd(
    const std::vector<MergePassTaskItemData>& list) {
    std::vector<MergePassTaskItemData> sorted = list;
    std::ranges::stable_partition(sorted, [](const MergePassTaskItemData& task) { return !task.IsFinish(); });
    return sorted;
}

void MergePassTaskData::ClearFinishTaskList() {
    FinishPassTaskList.clear();
    Save();
}

int MergePassTaskData::GetCurFinishTaskNum() const {
    return static_cast<int>(std::ranges::count_if(CurPassTaskList, &MergePassTaskItemData::IsFinish));
}

int MergePassTaskData::GetDailyTaskNum() const {
    return static_cast<int>(
        std::ranges::count(CurPassTaskList, MergePassTaskType::Daily, &MergePassTaskItemData::Type));
}

void MergePassTaskData::CountReachedDays() {
    // Only the servers tell that the world has reached a day: offline, a clock still ahead cannot be told from one
    // that is right.
    if (UncountedDays.empty() || !WorldClock::IsServers()) {
        return;
    }
    const int64_t today = MergePassHelper::TaskDayEnd();
    const int64_t over = std::min(WorldClock::LocalDay(MergePassHelper::TaskDayNow()), WorldClock::Today());
    const auto shown = std::ranges::find(CurPassTaskList, MergePassTaskType::Daily, &MergePassTaskItemData::Type);
    const int64_t shownEnd = shown == CurPassTaskList.end() ? 0 : shown->EndTime;
    // A set drawn in another zone keeps that zone's midnight until it is drawn again, so its day is the day's by its
    // date: the set shown is of the date that the device reads now.
    const bool shownToday =
        shown != CurPassTaskList.end() && shown->Date == MergePassHelper::DateAt(MergePassHelper::TaskDayNow());
    const bool shownForAnother = shown != CurPassTaskList.end() && EndsWithALaterSetAside(*shown);
    const size_t before = UncountedDays.size();
    int counted = 0;
    std::erase_if(UncountedDays, [&](int64_t day) {
        const int64_t end = day + UtcTimeUtil::DaySecond;
        // A set whose day went by without it being the day's is never counted; one that is the day's, on its day, is.
        if (end <= over) {
            return true;
        }
        if ((end == today || shownToday) && end == shownEnd && !shownForAnother &&
            !MergePassHelper::IsAheadOfWorld(today)) {
            ++counted;
            return true;
        }
        return false;
    });
    if (UncountedDays.size() != before) {
        SplashNum += counted;
        Save();
    }
}

bool MergePassTaskData::TakeTheServersDay() {
    // Offline after a reboot a clock ahead stands as the world's, so the set of the day it showed was drawn and counted
    // then. An answer that comes while the game runs, as during a start, tells the world's day, which has had no set:
    // it counts now, as it does at a start that hears the servers, or it would never count. A set drawn ahead while
    // the servers told the time waits to be counted on its day, and the world's day was counted at its draw.
    if (!WorldClock::IsServers() || IsSplashAhead || SplashTime == 0 || !MergePassHelper::IsAheadOfWorld(SplashTime)) {
        return false;
    }
    const auto shown = std::ranges::find(CurPassTaskList, MergePassTaskType::Daily, &MergePassTaskItemData::Type);
    if (shown == CurPassTaskList.end() || shown->EndTime != SplashTime ||
        std::ranges::find(UncountedDays, DayOf(shown->EndTime)) != UncountedDays.end()) {
        return false;
    }
    const bool unplayed = std::ranges::all_of(CurPassTaskList, [](const MergePassTaskItemData& task) {
        return task.Type != MergePassTaskType::Daily || task.CurNum == 0;
    });
    std::vector<MergePassTaskItemData> loops = GetLoopTask();
    const size_t loopsBefore = loops.size();
    const int before = SplashNum;
    DrawWorldsDay(loops);
    if (SplashNum == before) {
        return false;
    }
    Log::Info("InitTaskList: the world's day, told by the servers");
    IsSplashAhead = true;
    CurPassTaskList.insert(CurPassTaskList.end(), loops.begin() + static_cast<std::ptrdiff_t>(loopsBefore),
                           loops.end());
    if (unplayed) {
        // Its place among the days is after the world's day now: the table of the latest of the count.
        Retable(SplashNum);
    }
    Save();
    return true;
}

void MergePassTaskData::SeedLedger() {
    int daily = -1;
    for (const MergePassTaskItemData& task : CurPassTaskList) {
        if (task.Type != MergePassTaskType::Daily) {
            continue;
        }
        Ledger.Run(DayOf(task.EndTime));
        ++daily;
        if (task.IsFinish()) {
            Ledger.Pay(DayOf(task.EndTime), daily);
        }
    }
}

void MergePassTaskData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", CurPassTaskList);
    coder.Encode("2", FinishPassTaskList);
    coder.EncodeUnless("3", SplashTime, int64_t{0});
    coder.EncodeUnless("4", SplashNum, 0);
    if (!Ledger.IsEmpty()) {
        coder.Encode("5", Ledger);
    }
    if (!AsideTaskList.empty()) {
        coder.Encode("6", AsideTaskList);
    }
    coder.EncodeUnless("7", IsSplashAhead, false);
    if (!UncountedDays.empty()) {
        coder.Encode("8", UncountedDays);
    }
    coder.EncodeUnless("9", ShownDrawnAt, int64_t{0});
}

void MergePassTaskData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", CurPassTaskList);
    decoder.Decode("2", FinishPassTaskList);
    decoder.Decode("3", SplashTime);
    decoder.Decode("4", SplashNum);
    decoder.Decode("5", Ledger);
    decoder.Decode("6", AsideTaskList);
    decoder.Decode("7", IsSplashAhead);
    decoder.Decode("8", UncountedDays);
    decoder.Decode("9", ShownDrawnAt);
    if (Ledger.IsEmpty()) {
        SeedLedger();
    }
}

}  // namespace Game
