/*
 * Answers questions about levels, points, rewards and tasks from the merge pass tables. Init
 * checks the rows after loading and settles whether box levels can run; the point methods reach
 * that verdict through GetBoxLevelupNeedPointsNum, which gives 0 when they cannot. Faulty rows are
 * logged but stay in the tables.
 */
#include "events/mergepass/MergePassConf.h"

namespace Game {

void MergePassConf::Init() {
    for (int level = 1; level <= LastLevel; ++level) {
        if (!Find(level)) {
            Log::ContentError("MergePassConf: level {} has no row", level);
        }
    }
    const MergePassItem* box = Find(BoxRow);
    _hasBoxLevels = box && box->XP > 0 && !box->Pay.empty() && box->Pay.size() % 2 == 0;
    if (!_hasBoxLevels) {
        // A step of 0 would divide by nothing and an empty pool would draw from nothing: the pass stops at 36.
        Log::ContentError("MergePassConf: row {} needs points above 0 and a pool of (prop id, count) pairs", BoxRow);
    }
}

const MergePassItem* MergePassConf::GetMergePassItem(int level) const {
    const MergePassItem* row = Find(level);
    if (!row) {
        Log::Error("MergePassConf GetMergePassItem level:{0} not found", level);
    }
    return row;
}

// Does not look at _hasBoxLevels, so a pool of odd length comes back as it is; ask HasBoxLevels
// before drawing in pairs.
std::vector<int> MergePassConf::GetBoxRewards() const {
    const MergePassItem* box = Find(BoxRow);
    return box ? box->Pay : std::vector<int>{};
}

int MergePassConf::GetBoxLevelupNeedPointsNum() const {
    return _hasBoxLevels ? XP(BoxRow) : 0;
}

int MergePassConf::GetNeedPointsNum(int level) const {
    if (level <= 0) {
        return 0;
    }
    if (level > LastLevel) {
        return GetBoxLevelupNeedPointsNum();
    }
    // XP is a running total, so a level's own share is a difference: totals of 10 and 30 for
    // levels 2 and 3 make level 3 cost 20. Level 1 costs nothing.
    return level - 1 > 0 && Find(level) && Find(level - 1) ? XP(level) - XP(level - 1) : 0;
}

int MergePassConf::GetAllNeedPointsNum(int level) const {
    if (level > LastLevel) {
        // With 1000 points at level 36 and a step of 50, level 38 needs 1100.
        return XP(LastLevel) + (level - LastLevel) * GetBoxLevelupNeedPointsNum();
    }
    return XP(level);
}

int MergePassConf::GetLevelByPointsNum(int pointsNum) const {
    if (pointsNum < 1) {
        return 1;
    }
    const int top = GetAllNeedPointsNum(LastLevel);
    if (pointsNum >= top) {
        const int step = GetBoxLevelupNeedPointsNum();
        // The reverse of GetAllNeedPointsNum: with the same numbers, 1120 points give 36 + 120 /
        // 50 = 38, the rest being dropped.
        return step > 0 ? LastLevel + (pointsNum - top) / step : LastLevel;
    }
    int level = 0;
    // The rows have to come in level order. The points are below row 36's total here, so the walk
    // stops there at the latest and never takes the box row's step for a total.
    for (const MergePassItem& row : ListItems()) {
        if (pointsNum < row.XP) {
            break;
        }
        level = row.Level;
    }
    return level;
}

// Gives a copy, empty for a negative level or a missing row, so callers need no null check.
std::vector<int> MergePassConf::Copy(int level, std::vector<int> MergePassItem::* list) const {
    const MergePassItem* row = level < 0 ? nullptr : Find(level);
    return row ? (*row).*list : std::vector<int>{};
}

std::string MergePassTaskConf::GetFilePath() const {
    return fmt::format("Configs/Game/MergePassTaskConf_{0}.json", _confId);
}

void MergePassTaskConf::Init() {
    for (const MergePassTaskItem& row : ListItems()) {
        // The range checks rest on the order of the enums: a new value outside these bounds would
        // be reported as unknown.
        const bool known = row.Target >= MergePassTaskTarget::Order && row.Target <= MergePassTaskTarget::Merge &&
                           row.Type >= MergePassTaskType::Daily && row.Type <= MergePassTaskType::Loop;
        if (!known || row.TargetNum < 1 || row.RewardNum < 1) {
            Log::ContentError("MergePassTaskConf_{}: task {} needs a target, a kind, a count and points", _confId,
                              row.Id);
        }
    }
}

std::vector<MergePassTaskItem> MergePassTaskConf::GetDailyTask() const {
    std::vector<MergePassTaskItem> tasks;
    // Keeps the table's order. A row of neither kind is in neither list, but GetAllTask still
    // returns it.
    std::ranges::copy_if(ListItems(), std::back_inserter(tasks),
                         [](const MergePassTaskItem& row) { return row.Type == MergePassTaskType::Daily; });
    Log::Info("dailyTaskList: {}", tasks.size());
    return tasks;
}

std::vector<MergePassTaskItem> MergePassTaskConf::GetLoopTask() const {
    std::vector<MergePassTaskItem> tasks;
    std::ranges::copy_if(ListItems(), std::back_inserter(tasks),
                         [](const MergePassTaskItem& row) { return row.Type == MergePassTaskType::Loop; });
    return tasks;
}

std::vector<MergePassTaskItem> MergePassTaskConf::GetAllTask() const {
    Log::Info("allTaskList: {}", ListItems().size());
    return ListItems();
}

}  // namespace Game
