#pragma once

#include "merge/config/RowTable.h"

namespace Game {

enum class MergeEventType { None = 0, NormalSpeak = 1, MentalSpeak = 2 };

/// One line of a building's story.
struct MergePlotConfigItem {
    int Id = 0;
    MergeEventType EventType = MergeEventType::None;
    /// 1 for a speaker on the left.
    int Left = 0;
    int RoleId = 0;
    int EmoteID = 0;
    std::string Key;
    /// The task after which the line is told.
    int OrderId = 0;

    void Read(const RowReader& read) {
        read("Id", Id);
        read("EventType", EventType);
        read("Left", Left);
        read("RoleId", RoleId);
        read("EmoteID", EmoteID);
        read("Key", Key);
        read("OrderId", OrderId);
    }
};

/// The story of one building.
class MergePlotConfig final : public RowTable<MergePlotConfig, &MergePlotConfigItem::Id> {
public:
    using Lines = std::vector<const MergePlotConfigItem*>;

    explicit MergePlotConfig(int buildId = 0) : _buildId(buildId) {}

    /// What is told after a task; nothing for a building that has no story.
    static Lines LinesOf(int orderId);
    static bool HavePlot(int orderId) { return !LinesOf(orderId).empty(); }

    std::string GetFilePath() const override { return fmt::format("Configs/MergePlot/MergePlot_{}.json", _buildId); }
    Lines GetMergePlotItemListByOrderId(int orderId) const;
    const MergePlotConfigItem* GetItemConfig(int id) const { return Find(id); }
    int GetCount() const { return static_cast<int>(DicItems().size()); }

private:
    void Init() override { Log::Info("{}", DicItems().size()); }

    int _buildId;
};

struct MergePlotColorBaseItem {
    int RoleId = 0;
    /// Part of the names of the speaker's frame, bubble and name plate.
    std::string ColorID;
    /// The name's outline, in hexadecimal digits.
    std::string RoleColorId;

    void Read(const RowReader& read) {
        read("RoleId", RoleId);
        read("ColorID", ColorID);
        read("RoleColorId", RoleColorId);
    }
};

/// The colours of the stories' speakers.
class MergePlotColorConf final : public RowTable<MergePlotColorConf, &MergePlotColorBaseItem::RoleId> {
public:
    std::string GetFilePath() const override { return "Configs/MergePlot/MergePlotColor.json"; }
    const MergePlotColorBaseItem* GetOrderBaseItem(int roleId) const { return FindOrLog(roleId); }
    const std::string& GetRoleColorId(int roleId) const { return RowOrBlank(roleId).ColorID; }
    const std::string& GetOutlineColorId(int roleId) const { return RowOrBlank(roleId).RoleColorId; }
};

}  // namespace Game
