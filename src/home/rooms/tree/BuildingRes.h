/*
 * Composes the catalogue keys of room pictures and icons, each built around the same text for the
 * room's address.
 */
#pragma once

#include "framework/Prelude.h"
#include "home/story/StoryBuildingType.h"

namespace Game {

/// Names a room among all buildings.
struct RoomAddress {
    StoryBuildingType BuildingType = StoryBuildingType::None;
    int BuildingID = 0;
    int RoomID = 0;

    /// "1_1_2".
    std::string Text() const { return fmt::format("{}_{}_{}", ToInt(BuildingType), BuildingID, RoomID); }
};

/// The catalogue keys of the pictures that the building tree refers to.
struct BuildingRes {
    // A positive idx adds a suffix: in room 1_1_2, slot 3 with skin 2 gives
    // "Room_1_1_2/Skin_2/3.bytes" for idx 0 and "Room_1_1_2/Skin_2/3_1.bytes" for idx 1.
    static std::string GetSkinItemFile(RoomAddress room, int slotId, int skinId, int idx) {
        return fmt::format("Room_{}/Skin_{}/{}{}.bytes", room.Text(), skinId, slotId,
                           idx > 0 ? fmt::format("_{}", idx) : "");
    }
    // The slot comes before the skin here: slot 3 with skin 2 ends in "3-2.bytes".
    static std::string GetSkinIconFile(RoomAddress room, int slotId, int skinId) {
        return fmt::format("Room_{}/SkinIcon/{}-{}.bytes", room.Text(), slotId, skinId);
    }
    static std::string GetRoomIconFile(RoomAddress room) { return fmt::format("RoomIcon/{}.bytes", room.Text()); }
    static std::string GetRoomDesignIconFile(RoomAddress room) {
        return fmt::format("RoomDesignIcon/{}.bytes", room.Text());
    }
};

}  // namespace Game
