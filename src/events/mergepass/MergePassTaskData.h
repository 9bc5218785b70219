#pragma once

#include <cstdint>
#include <vector>

#include "app/data/FileRecord.h"
#include "app/time/WindowLedger.h"
#include "events/mergepass/MergePassConf.h"

namespace Game {

/// One task of the day's list: what it counts, how far it has come and the points it pays.
struct MergePassTaskItemData final : public IZDCoding {
    MergePassTaskTarget Target = MergePassTaskTarget::None;
    MergePassTaskType Type = MergePassTaskType::None;
    int TargetNum = 0;
    int CurNum = 0;
    int RewardNum = 0;
    /// Kept for the save format; nothing sets it.
    bool IsClaimedReward = false;
    /// The device time after which a daily task is over; 0 for a loop task.
    int64_t EndTime = 0;
    /// The device's date of a daily task's day, as days since 1970-01-01, in the zone that it was drawn in; 0 for a
    /// loop task. A move of the zone changes the midnights, not the day that a set is of.
    int64_t Date = 0;

    void InitTask(const MergePassTaskItem& row);
    void CopyLoopTask(const MergePassTaskItemData& task);
    void AddTaskProgress(int num);
    bool IsFinish() const { return CurNum >= TargetNum; }
    bool IsOverTime() const;

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

/// The merge pass's tasks, in a file of their own: the day's list, the tasks finished since the pass's view last
/// turned them into points, and the daily refresh, which alternates the two task tables.
class MergePassTaskData final : public FileRecord<MergePassTaskData> {
public:
    static constexpr std::string_view FileStem = "mergepasstaskdata";

    std::vector<MergePassTaskItemData> CurPassTaskList;
    std::vector<MergePassTaskItemData> FinishPassTaskList;
    /// The device time from which the next refresh is due; 0 before the first.
    int64_t SplashTime = 0;
    /// The refresh at `SplashTime` was written by a clock ahead of the world: its set is of a later day than the
    /// world's, and once the device's day is before that day again the refresh is no wait.
    bool IsSplashAhead = false;
    /// Refreshes in this season; odd ones take table 1. A set that a clock ahead of the world drew is of a day that
    /// the world has not reached: it is counted once it is the day's on its own day, not before, so that coming back
    /// counts nothing that the player was never due and the count never falls.
    int SplashNum = 0;
    /// The days (each named by its first second) whose sets a clock ahead of the world drew and that are not counted
    /// yet.
    std::vector<int64_t> UncountedDays;
    /// When the daily set shown was drawn (the task day's time then); a set that came back from the aside stands as
    /// drawn at the start of its date in the zone it came back in; 0 where the record is older or the set of the day
    /// seen came back offline.
    int64_t ShownDrawnAt = 0;
    /// The season's days, each named by its first second, and the daily tasks that each paid, by their place among the
    /// day's: a set drawn again for a day, after a clock run ahead, pays nothing that the day has paid.
    WindowLedger Ledger;
    /// The daily tasks of days that another day's took the place of while those days ran on, each set by its end: a
    /// clock run ahead draws a later day's tasks over today's, and once it is back today's come back with their
    /// progress, while the later day's wait here for their own day instead of being drawn a second time. A set leaves
    /// once the servers tell that its day is over by the device's clock and the world's.
    std::vector<MergePassTaskItemData> AsideTaskList;

    void PassStartInitTaskList();
    void InitTaskList();
    /// Counts `num` towards every open task of the target. Answers the task to show in a tip: the last one that
    /// finished, else the first that moved; null when none did.
    const MergePassTaskItemData* AddTaskProgress(MergePassTaskTarget target, int num);
    std::vector<MergePassTaskItemData> GetLoopTask() const;
    static std::vector<MergePassTaskItemData> SortCompletedTasksToEnd(const std::vector<MergePassTaskItemData>& list);
    std::vector<MergePassTaskItemData> GetSortTaskList() const { return SortCompletedTasksToEnd(CurPassTaskList); }
    std::vector<MergePassTaskItemData> GetFinishTaskList() const { return FinishPassTaskList; }
    void ClearFinishTaskList();
    int GetCurFinishTaskNum() const;
    int GetCurTaskNum() const { return static_cast<int>(CurPassTaskList.size()); }
    int GetDailyTaskNum() const;
    bool IsRefreshDue() const;
    /// The device's day now is of another date than the daily set shown: one whose set is aside, or a later one that
    /// began after the set was drawn.
    bool IsShownOfAnotherDate() const;
    /// Counts among the refreshes a set drawn ahead once it is the day's on its own day, by the device's clock and the
    /// world's; one whose day went by without it is never counted. Saves when it changed. At each home entry, whether
    /// or not a refresh is due.
    void CountReachedDays();
    /// The servers have answered: a set drawn and counted while the device's clock stood as the world's, of a day
    /// that the answer tells is ahead of the world's, makes way for the world's day, which is counted with its set
    /// aside, as at a start that hears them; the set shown, not yet played, takes the table that the count then picks.
    /// True where the record changed (and was saved).
    bool TakeTheServersDay();

    void GMResetTaskList() {}
    void GMSetSplashTime(int64_t /*time*/) {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    /// The tasks of the set numbered `number` among the season's refreshes: every row of its table for the season's
    /// first set, its daily rows otherwise.
    static std::vector<MergePassTaskItemData> Draw(int number, bool first);
    /// Where the set drawn is of a day ahead of the world's: the world's own day, which has had no set, is counted
    /// among the refreshes and its set put aside. A season's first set hands its loop tasks to `loops`.
    void DrawWorldsDay(std::vector<MergePassTaskItemData>& loops);
    /// A set put aside that comes back on its own day, counted and not played: its daily tasks are drawn again from the
    /// table that the count picks for it.
    void RetableOnItsDay();
    /// The daily tasks shown drawn again from the table of the set numbered `number`, for the same date and end.
    void Retable(int number);
    /// Offline after a reboot, with the device's day behind the day of the latest time seen: that day's set, where
    /// one waits aside, is the day's again, as the game stands on that day. True where it came back.
    bool KeepTheDaySeen();
    /// Whether a later date's set aside ends at the same midnight as `shown`: the day of that midnight that waits to be
    /// counted is the later set's.
    bool EndsWithALaterSetAside(const MergePassTaskItemData& shown) const;
    /// Records what the day's tasks already finished have paid, in a record written before the ledger was kept.
    void SeedLedger();

    /// The tip's copy of the task that the last progress answered.
    MergePassTaskItemData _shown;
};

}  // namespace Game
