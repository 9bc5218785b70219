/*
 * Reads the list of rooms and indexes it by room and by building. Parse stores each row and hands
 * it to File, which adds the id to its building's list and, for main rooms, to the set that
 * MainStoryCount measures. The help house inherits all this and differs in its path; festival
 * rooms live in a map of their own.
 */
#include "home/rooms/data/RoomListConfig.h"

#include "app/config/ConfigManager.h"
#include "app/util/LogHelp.h"
#include "engine/core/Strings.h"

namespace Game {

const RoomListConfig& RoomListConfig::Of(StoryBuildingType house) {
    // Any type but Help gets the main list.
    if (house == StoryBuildingType::Help) {
        return ConfigManager::GetConfig<HelpRoomListConfig>();
    }
    return ConfigManager::GetConfig<RoomListConfig>();
}

void RoomListConfig::Parse(const JsonData& json) {
    for (const auto& [name, row] : json.AsObject()) {
        RoomListItem item{.Id = row["Id"].AsInt(),
                          .Type = static_cast<StoryBuildingType>(row["Type"].AsInt()),
                          .BuildingID = row["BuildingID"].AsInt(),
                          .UnlockSlotID = row["UnlockSlotID"].AsInt(),
                          .ChapterID = row["ChapterID"].AsInt(),
                          .RoomName = row["RoomName"].AsString(),
                          .ClearStar = row["ClearStar"].AsInt(),
                          .OpenAni = row["OpenAni"].AsInt()};
        for (const JsonData& number : row["Rewards"].AsArray()) {
            item.Rewards.push_back(number.AsInt());
        }
        // A repeated key replaces the earlier row here, unlike in RoomConfig, where the first one
        // stays.
        _rooms[Strings::ParseInt(name).value_or(item.Id)] = item;
        File(item);
    }
}

void RoomListConfig::File(const RoomListItem& item) {
    if (item.Type >= StoryBuildingType::Max) {
        LogHelp::Error("RoomList StoryBuildingType > Max");
        // The row stays available by id but joins no building.
        return;
    }
    if (item.Type == StoryBuildingType::Main && !_mainStoryRooms.insert(item.Id).second) {
        LogHelp::Error(fmt::format("RoomList roomID Same {}", item.Id));
    }
    std::vector<int>& rooms = _buildings[item.BuildingID];
    // Inserting at the upper bound keeps the list ascending without a sort: 2 goes between 1 and
    // 3.
    rooms.insert(std::ranges::upper_bound(rooms, item.Id), item.Id);
}

void RoomListConfig::AddFestivalRoomItem(int roomId, const RoomListItem& item) {
    if (!_festivalRooms.emplace(roomId, item).second) {
        LogHelp::Error(fmt::format("RoomList Festival roomID Same {}", roomId));
    }
}

std::vector<int> RoomListConfig::GetRoomList(StoryBuildingType type, int buildingId) const {
    return type == StoryBuildingType::Main ? _buildings.Get(buildingId) : std::vector<int>();
}

}  // namespace Game
