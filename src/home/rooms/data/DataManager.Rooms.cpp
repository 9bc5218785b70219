#include "app/data/DataManager.h"
#include "app/data/LoadData.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "home/help/HelpData.h"
#include "home/rooms/data/RoomData.h"
#include "home/story/StoryData.h"

namespace Game {

namespace {

constexpr int kOnlyBuilding = 1;

RoomData& LoadedOnce(std::shared_ptr<RoomData>& slot, StoryBuildingType type, int buildingId, int roomId) {
    if (!slot) {
        const RoomData fresh(type, buildingId, roomId);
        slot = TryLoadData(fresh);
        slot = slot ? slot : std::make_shared<RoomData>(fresh);
    }
    return *slot;
}

}  // namespace

RoomData& DataManager::GetRoomData(StoryBuildingType type, int buildingId, int roomId) {
    return LoadedOnce(Instance()._rooms[roomId], type, buildingId, roomId);
}

RoomData& DataManager::GetHelpRoomData(StoryBuildingType type, int buildingId, int roomId) {
    return LoadedOnce(Instance()._helpRooms[roomId], type, buildingId, roomId);
}

void DataManager::SaveRoomsAgain() const {
    for (const auto* rooms : {&_rooms, &_helpRooms}) {
        for (const auto& [id, room] : *rooms) {
            if (room) {
                room->Save();
            }
        }
    }
}

RoomData& DataManager::GetCurRoom() {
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
