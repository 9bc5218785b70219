/*
 * Moves the home page to a room of the main house and stores the choice; each coder key must stay
 * with its field.
 */
#include "home/story/StoryData.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "framework/coding/Coding.h"

namespace Game {

void StoryData::NextRoom() {
    // With room 4 reached and room 2 on show, this goes to 5.
    SetRoomId(SaturatingAdd(DataManager::CurrentUser().CurMainRoomId, 1));
}

void StoryData::SetRoomId(int roomId) {
    BuildingType = StoryBuildingType::Main;
    BuildingID = 1;
    RoomID = roomId;
    DataManager::SaveUserData();
}

void StoryData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", BuildingType);
    coder.Encode("2", BuildingID);
    coder.Encode("3", RoomID);
}

void StoryData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", BuildingType);
    decoder.Decode("2", BuildingID);
    decoder.Decode("3", RoomID);
}

}  // namespace Game
