#pragma once

#include <memory>

#include "framework/coding/IZDCoding.h"
#include "home/story/StoryBuildingType.h"

namespace Game {

class RoomData;

/// A room's unlock and gift flags, without its tasks.
struct RoomBriefData final : IZDCoding {
    StoryBuildingType BuildingType = StoryBuildingType::None;
    int BuildingID = 0;
    int RoomID = 0;
    bool IsUnlock = false;
    bool DidClaimReward = false;

    RoomBriefData() = default;
    RoomBriefData(StoryBuildingType buildingType, int buildingId, int roomId)
        : BuildingType(buildingType),
          BuildingID(buildingId),
          RoomID(roomId),
          IsUnlock(buildingType == StoryBuildingType::Main && buildingId == 1 && roomId == 1) {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

/// A room's flags by room number alone. It keeps nothing in a file.
struct RoomDataNew final : IZDCoding {
    int RoomId = 0;
    bool IsUnlock = false;
    bool DidClaimReward = false;

    void EncodeWithCoder(ZDEncoder&) const override {}
    void InitWithCoder(const ZDDecoder&) override {}
};

/// Which room of which building a list entry is.
struct RoomListData final : IZDCoding {
    int RoomID = 0;
    int BuildingID = 0;

    /// No entry holds a room's progress: always null.
    std::shared_ptr<RoomData> GetRoomData(int roomId) const;

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
