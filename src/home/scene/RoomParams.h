#pragma once

#include "home/story/StoryBuildingType.h"

namespace Game {

enum class EnterRoomSource { Splash, Change, RoomListToHome, EnterMusicHouse };

/// The argument of "RoomEvent_Enter": the place to show.
struct RoomParams {
    EnterRoomSource Source = EnterRoomSource::Change;
    StoryBuildingType BuildingType = StoryBuildingType::Main;
    int EnterRoomID = 0;
};

}  // namespace Game
