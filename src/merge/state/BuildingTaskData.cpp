/*
 * Records finished tasks and works out the building's level from them. FinishBuildTask looks up
 * the building and level of the task in the table, and raises the level once the list holds all
 * the tasks of that level.
 */
#include "merge/state/BuildingTaskData.h"

#include "framework/coding/Coding.h"
#include "merge/config/Lists.h"
#include "merge/config/MergeBuildingTaskConf.h"

namespace Game {
namespace {

constexpr const char* CoderKeyBuildingLevel = "1";
constexpr const char* CoderKeyFinishTaskLists = "2";
constexpr const char* CoderKeyIsFinishAllTasks = "3";

}  // namespace

bool BuildingTaskData::IsFinishThisTask(int taskId) const {
    return Lists::Has(FinishTaskLists, taskId);
}

void BuildingTaskData::FinishBuildTask(int taskId) {
    // Keeps a repeated call from adding the id twice or raising the level again.
    if (IsFinishThisTask(taskId)) {
        Log::Info("已经完成该任务");
        return;
    }
    FinishTaskLists.push_back(taskId);

    const MergeBuildingTaskConf& table = MergeBuildingTaskConf::Get();
    const int building = table.GetBuildId(taskId);
    const int level = table.GetLevel(taskId);
    const std::vector<int> tasks = table.GetTaskLists(building, level);
    // The empty check is needed because all_of is true for an empty list, which would raise the
    // level for a task without a table entry.
    if (tasks.empty() || !std::ranges::all_of(tasks, [this](int id) { return IsFinishThisTask(id); })) {
        return;
    }
    // Finishing the last task of level 3 gives level 4; if the table has no tasks for level 4, the
    // building is complete.
    BuildLevel = level + 1;
    if (table.GetTaskLists(building, BuildLevel).empty()) {
        IsFinishAllTasks = true;
        Log::Info("Building Max Level!!!");
    }
}

void BuildingTaskData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyBuildingLevel, BuildLevel);
    coder.Encode(CoderKeyFinishTaskLists, FinishTaskLists);
    coder.Encode(CoderKeyIsFinishAllTasks, IsFinishAllTasks);
}

void BuildingTaskData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyBuildingLevel, BuildLevel);
    decoder.Decode(CoderKeyFinishTaskLists, FinishTaskLists);
    decoder.Decode(CoderKeyIsFinishAllTasks, IsFinishAllTasks);
}

}  // namespace Game
