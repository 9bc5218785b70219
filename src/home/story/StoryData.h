#pragma once

#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"
#include "home/story/StoryBuildingType.h"

namespace Game {

/// The room of the main house that the home page shows.
class StoryData final : public IZDCoding {
public:
    StoryBuildingType BuildingType = StoryBuildingType::Main;
    int BuildingID = 1;
    int RoomID = 1;

    /// Moves on to the room after the highest one reached, and saves.
    void NextRoom();
    /// Saves.
    void SetRoomId(int roomId);

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
