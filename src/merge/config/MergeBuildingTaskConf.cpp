/*
 * Groups the task rows by building at load, then answers questions about one building from its
 * list and questions across buildings from the whole table. The lists point at the table's own
 * rows, in the order in which Init meets them. That order matters, because the last entry is taken
 * as the building's final task.
 */
#include "merge/config/MergeBuildingTaskConf.h"

#include <algorithm>

namespace Game {

void MergeBuildingTaskConf::Init() {
    for (const auto& [id, row] : DicItems()) {
        _dicBuildIdItems[row->Building].push_back(row);
    }
}

MergeBuildingTaskConf::Tasks MergeBuildingTaskConf::TasksOf(int buildId) const {
    if (!_dicBuildIdItems.contains(buildId)) {
        Log::Info("null");
    }
    return _dicBuildIdItems.Get(buildId);
}

std::vector<int> MergeBuildingTaskConf::GetTaskLists(int buildId, int level) const {
    std::vector<int> ids;
    for (const MergeBuildTaskItem* task : TasksOf(buildId)) {
        if (task->Level == level) {
            ids.push_back(task->OrderId);
        }
    }
    return ids;
}

int MergeBuildingTaskConf::GetTaskMaxLevelByBuildId(int buildId) const {
    const Tasks tasks = TasksOf(buildId);
    // Relies on the last row carrying the highest level: if that is 4, the answer is 5.
    return tasks.empty() ? 0 : tasks.back()->Level + 1;
}

int MergeBuildingTaskConf::GetLastOrderIdByBuildId(int buildId) const {
    const Tasks* tasks = _dicBuildIdItems.Find(buildId);
    // A list comes into being only when Init pushes a row into it, so a list that is found has a
    // last entry.
    return tasks ? tasks->back()->OrderId : 0;
}

int MergeBuildingTaskConf::GetExpAfterBuildId(int buildId) const {
    int experience = 0;
    for (const MergeBuildTaskItem& task : ListItems()) {
        // For building 3 this adds the tasks of buildings with lower numbers and leaves out its
        // own.
        experience += task.Building < buildId ? task.XP : 0;
    }
    return experience;
}

std::vector<int> MergeBuildingTaskConf::GetConfBuildTaskList() const {
    std::vector<int> ids;
    for (const MergeBuildTaskItem& task : ListItems()) {
        ids.push_back(task.OrderId);
    }
    return ids;
}

int MergeBuildingTaskConf::GetMaxBuildId() const {
    // std::ranges::max must not be given an empty range, so an empty table answers 0 first.
    return ListItems().empty() ? 0 : std::ranges::max(ListItems(), {}, &MergeBuildTaskItem::Building).Building;
}

}  // namespace Game
