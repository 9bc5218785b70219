#pragma once

#include "merge/config/RowTable.h"

namespace Game {

struct MergeBuildTaskItem {
    /// The task's id.
    int OrderId = 0;
    /// Pairs of prop and count.
    std::vector<int> Requirement;
    int XP = 0;
    /// The item paid, when above 0.
    int ChessID = 0;
    int Level = 0;
    int Building = 0;

    void Read(const RowReader& read) {
        read("OrderId", OrderId);
        read("Requirement", Requirement);
        read("XP", XP);
        read("ChessID", ChessID);
        read("Level", Level);
        read("Building", Building);
    }
};

/// Every task of every building. Level 1 of a building is the single task that unlocks it.
class MergeBuildingTaskConf final : public RowTable<MergeBuildingTaskConf, &MergeBuildTaskItem::OrderId> {
public:
    std::string GetFilePath() const override { return "Configs/Game/MergeBuildingTaskConf.json"; }

    const MergeBuildTaskItem* GetOrderBaseItem(int orderId) const { return FindOrLog(orderId); }
    const std::vector<int>& GetRequirement(int orderId) const { return RowOrBlank(orderId).Requirement; }
    int GetRewards(int orderId) const { return ValueOr(orderId, &MergeBuildTaskItem::ChessID, -1); }
    int GetTaskXp(int orderId) const { return RowOrBlank(orderId).XP; }
    int GetLevel(int orderId) const { return RowOrBlank(orderId).Level; }
    int GetBuildId(int orderId) const { return RowOrBlank(orderId).Building; }

    std::vector<int> GetTaskLists(int buildId, int level) const;
    /// The level that the building reaches when its last task is done.
    int GetTaskMaxLevelByBuildId(int buildId) const;
    int GetTaskNumByBuildId(int buildId) const { return static_cast<int>(TasksOf(buildId).size()); }
    int GetLastOrderIdByBuildId(int buildId) const;
    /// The experience that all earlier buildings pay.
    int GetExpAfterBuildId(int buildId) const;
    std::vector<int> GetConfBuildTaskList() const;
    int GetMaxBuildId() const;

private:
    using Tasks = std::vector<const MergeBuildTaskItem*>;

    void Init() override;
    Tasks TasksOf(int buildId) const;

    OrderedMap<int, Tasks> _dicBuildIdItems;
};

}  // namespace Game
