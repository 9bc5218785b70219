#include "events/mergepass/MergePassTaskData.h"

#include <algorithm>
#include <optional>

#include "app/data/DataConstant.h"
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
}

void MergePassTaskItemData::CopyLoopTask(const MergePassTaskItemData& task) {
    Target = task.Target;
    Type = task.Type;
    TargetNum = task.TargetNum;
    RewardNum = task.RewardNum;
    CurNum = 0;
    IsClaimedReward = false;
    EndTime = MergePassHelper::GetTaskEndTime(Type);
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
}

void MergePassTaskItemData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", Target);
    decoder.Decode("2", Type);
    decoder.Decode("3", TargetNum);
    decoder.Decode("4", CurNum);
    decoder.Decode("5", RewardNum);
    decoder.Decode("6", IsClaimedReward);
    decoder.Decode("7", EndTime);
}

void MergePassTaskData::PassStartInitTaskList() {
    CurPassTaskList.clear();
    FinishPassTaskList.clear();
    SplashTime = 0;
    SplashNum = 0;
    InitTaskList();
    Save();
}

bool MergePassTaskData::IsRefreshDue() const {
    // The day's tasks are drawn again once the midnight after the day they were drawn on has come. The day is the
    // servers' where they have told that the device's clock is behind: a set drawn under a clock set back keeps the
    // true day, so putting the clock right draws nothing, and a clock set back never makes a day end early. A refresh
    // of a later day is one that a clock run ahead wrote: once the clock is back it is no wait, and today's tasks come.
    return SplashTime == 0 || MergePassHelper::TaskDayNow() >= SplashTime || MergePassHelper::IsLaterDay(SplashTime);
}

void MergePassTaskData::InitTaskList() {
    if (!IsRefreshDue()) {
        return;
    }
    Log::Info("InitTaskList");
    SplashTime = MergePassHelper::TaskDayEnd();
    ++SplashNum;
    const std::vector<MergePassTaskItemData> loops = GetLoopTask();
    CurPassTaskList.clear();
    const MergePassTaskConf& table = MergePassHelper::GetMergePassTaskConf(SplashNum);
    const auto add = [this](const std::vector<MergePassTaskItem>& rows) {
        for (const MergePassTaskItem& row : rows) {
            CurPassTaskList.emplace_back().InitTask(row);
        }
    };
    if (loops.empty()) {
        add(table.GetAllTask());
    } else {
        add(table.GetDailyTask());
        CurPassTaskList.insert(CurPassTaskList.end(), loops.begin(), loops.end());
    }
    Save();
}

const MergePassTaskItemData* MergePassTaskData::AddTaskProgress(MergePassTaskTarget target, int num) {
    if (CurPassTaskList.empty()) {
        return nullptr;
    }
    std::optional<MergePassTaskItemData> first;
    std::vector<MergePassTaskItemData> finished;
    for (MergePassTaskItemData& task : CurPassTaskList) {
        if (task.IsFinish() || task.IsOverTime() || task.Target != target) {
            continue;
        }
        task.AddTaskProgress(num);
        if (!first) {
            first = task;
        }
        if (task.IsFinish()) {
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

void MergePassTaskData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", CurPassTaskList);
    coder.Encode("2", FinishPassTaskList);
    coder.EncodeUnless("3", SplashTime, int64_t{0});
    coder.EncodeUnless("4", SplashNum, 0);
}

void MergePassTaskData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", CurPassTaskList);
    decoder.Decode("2", FinishPassTaskList);
    decoder.Decode("3", SplashTime);
    decoder.Decode("4", SplashNum);
}

}  // namespace Game
