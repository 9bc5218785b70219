#pragma once

#include "app/config/ConfigBase.h"
#include "engine/core/OrderedMap.h"
#include "home/rooms/data/RoomConstant.h"

namespace Game {

/// One task of a room. Its id is also that of its slot and of its node in the scene.
struct RoomConfigItem {
    int Id = 0;
    std::vector<int> PreIds;
    int Cost = 0;
    /// The coin price of the third skin; 0 when it is free.
    int Skin3 = 0;
    /// The plot that follows the task; 0 for none.
    int SlotID = 0;
    Game::SkinBuildType SkinBuildType = Game::SkinBuildType::None;
};

/// The tasks of one room of the main house, in the order of the file.
class RoomConfig : public ConfigBase {
public:
    explicit RoomConfig(int roomId) : _roomId(roomId) {}

    std::string GetFilePath() const override;
    void Parse(const JsonData& json) override;

    const OrderedMap<int, RoomConfigItem>& RoomItems() const { return _items; }
    /// The tasks that are open from the start.
    std::vector<int> DefIds() const;
    int GetNodeCount() const { return static_cast<int>(_items.size()); }
    const RoomConfigItem* GetItemConfig(int id) const { return _items.Find(id); }
    std::vector<int> GetTaskRearIds(int id) const { return _items.Get(id).PreIds; }
    SkinBuildType GetSkinBuildType(int id) const { return _items.Get(id).SkinBuildType; }
    int GetCost(int id) const { return _items.Get(id).Cost; }
    int GetSlot(int id) const { return _items.Get(id).SlotID; }
    int GetSkin3Cost(int id) const { return _items.Get(id).Skin3; }
    bool IsAdsBuilding(int id) const { return GetSkin3Cost(id) > 0; }
    /// -1 without tasks.
    int GetLastNodeId() const { return _items.empty() ? -1 : _items.Keys().back(); }
    int GetMaxPlotId() const;

protected:
    int _roomId;

private:
    OrderedMap<int, RoomConfigItem> _items;
};

/// The tasks of one room of the help house.
class HelpRoomConfig final : public RoomConfig {
public:
    using RoomConfig::RoomConfig;

    /// Players who began the first room before it was rearranged keep its old table.
    bool IsPlanB() const;
    std::string GetFilePath() const override;
};

}  // namespace Game
