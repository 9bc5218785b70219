#pragma once

#include "app/config/ConfigBase.h"
#include "engine/core/OrderedMap.h"
#include "home/story/StoryBuildingType.h"

namespace Game {

/// One room of a house.
struct RoomListItem {
    int Id = 0;
    StoryBuildingType Type = StoryBuildingType::None;
    int BuildingID = 0;
    /// The plot that opens the room.
    int UnlockSlotID = 0;
    /// The completion gift, as pairs of prop id and count.
    std::vector<int> Rewards;
    int ChapterID = 0;
    std::string RoomName;
    /// What clearing the clutter costs; below 1 there is none.
    int ClearStar = 0;
    int OpenAni = 0;
};

/// The rooms of the main house.
class RoomListConfig : public ConfigBase {
public:
    /// The list of the main house or the help house.
    static const RoomListConfig& Of(StoryBuildingType house);

    std::string GetFilePath() const override { return "Configs/Rooms/RoomList.json"; }
    void Parse(const JsonData& json) override;

    int Count() const { return static_cast<int>(_rooms.size()); }
    int MainStoryCount() const { return static_cast<int>(_mainStoryRooms.size()); }
    const RoomListItem* GetItemConfig(int id) const { return _rooms.Find(id); }
    /// An empty row for a room that the list lacks.
    RoomListItem Row(int id) const { return _rooms.Get(id); }
    bool HasSlot(int roomId) const { return _rooms.contains(roomId); }
    /// Ascending; only the main house has buildings.
    std::vector<int> GetRoomList(StoryBuildingType type, int buildingId) const;
    bool IsHaveOpenAni(int roomId) const { return Row(roomId).OpenAni == 1; }
    /// Always 0: a room's opening plot is its row's `UnlockSlotID`.
    int GetUnlockSlotID(int) const { return 0; }
    /// Festival rooms are not in the file; they are added one by one, the first of an id kept.
    void AddFestivalRoomItem(int roomId, const RoomListItem& item);
    const RoomListItem* GetFestivalRoom(int roomId) const { return _festivalRooms.Find(roomId); }

private:
    void File(const RoomListItem& item);

    OrderedMap<int, RoomListItem> _rooms;
    std::set<int> _mainStoryRooms;
    OrderedMap<int, std::vector<int>> _buildings;
    OrderedMap<int, RoomListItem> _festivalRooms;
};

/// The rooms of the help house.
class HelpRoomListConfig final : public RoomListConfig {
public:
    std::string GetFilePath() const override { return "Configs/HelpRooms/RoomList.json"; }
};

}  // namespace Game
