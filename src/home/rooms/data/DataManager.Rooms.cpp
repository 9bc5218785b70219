/*
 * Holds the rooms of both houses, one RoomData per room id, and finds the current and the furthest
 * room of each. Every lookup goes through LoadedOnce, which loads a room at its first use and
 * returns the same object afterwards, so changes made through one reference are seen through the
 * others. ReadRooms fills both maps ahead of use, and SaveRoomsAgain writes back the part that the
 * player has reached.
 */
#include <algorithm>

#include "app/data/DataManager.h"
#include "app/data/LoadData.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "home/help/HelpData.h"
#include "home/rooms/data/RoomData.h"
#include "home/rooms/data/RoomListConfig.h"
#include "home/story/StoryData.h"

namespace Game {

namespace {

constexpr int kOnlyBuilding = 1;

RoomData& LoadedOnce(std::shared_ptr<RoomData>& slot, StoryBuildingType type, int buildingId, int roomId) {
    if (!slot) {
        // The fresh room tells TryLoadData which room is meant, and is copied into the slot when
        // nothing could be loaded.
        const RoomData fresh(type, buildingId, roomId);
        slot = TryLoadData(fresh);
        slot = slot ? slot : std::make_shared<RoomData>(fresh);
    }
    return *slot;
}

}  // namespace

RoomData& DataManager::GetRoomData(StoryBuildingType type, int buildingId, int roomId) {
    // The slot is found by room id alone; type and building matter only when it is first filled.
    // Main and help rooms share ids, hence the two maps.
    return LoadedOnce(Instance()._rooms[roomId], type, buildingId, roomId);
}

RoomData& DataManager::GetHelpRoomData(StoryBuildingType type, int buildingId, int roomId) {
    return LoadedOnce(Instance()._helpRooms[roomId], type, buildingId, roomId);
}

void DataManager::ReadRooms() {
    for (const StoryBuildingType house : {StoryBuildingType::Main, StoryBuildingType::Help}) {
        const RoomListConfig& list = RoomListConfig::Of(house);
        for (int id = 1; id <= list.Count(); ++id) {
            // Ids may have gaps, and a lookup would create a room for an id that the list doesn't
            // have.
            if (!list.HasSlot(id)) {
                continue;
            }
            if (house == StoryBuildingType::Help) {
                GetHelpRoomData(house, kOnlyBuilding, id);
            } else {
                GetRoomData(house, kOnlyBuilding, id);
            }
        }
    }
}

void DataManager::SaveRoomsAgain() const {
    // Every room is held from the start; one that the player has not reached yet has nothing of theirs to write.
    if (!_userData) {
        return;
    }
    UserData& user = *_userData;
    const auto save = [](const auto& rooms, int reached) {
        for (const auto& [id, room] : rooms) {
            // With reached at 4, rooms 1 to 4 are saved and 5 onwards are skipped, though they are
            // loaded.
            if (room && id <= reached) {
                room->Save();
            }
        }
    };
    save(_rooms, user.CurMainRoomId);
    // The help room in play and the furthest unlocked one are separate fields, so the larger sets
    // the limit and neither is left out.
    save(_helpRooms, std::max(user.GetHelpData().UnlockedRoomID, user.GetHelpData().RoomID));
}

RoomData& DataManager::GetCurRoom() {
    // The page being shown decides which house counts as current, so the result can change between
    // calls.
    return Cache::IsHelpPage() ? GetHelpCurRoom() : GetMainCurRoom();
}

RoomData& DataManager::GetMainCurRoom() {
    const StoryData& story = GetStoryData();
    return GetRoomData(story.BuildingType, story.BuildingID, story.RoomID);
}

RoomData& DataManager::GetCurMainMaxRoom() {
    return GetRoomData(StoryBuildingType::Main, kOnlyBuilding, CurrentUser().CurMainRoomId);
}

RoomData& DataManager::GetHelpCurRoom() {
    return GetHelpRoomData(StoryBuildingType::Help, kOnlyBuilding, GetHelpData().RoomID);
}

RoomData& DataManager::GetCurHelpMaxRoom() {
    return GetHelpRoomData(StoryBuildingType::Help, kOnlyBuilding, GetHelpData().UnlockedRoomID);
}

}  // namespace Game
