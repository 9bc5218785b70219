/*
 * Saves and restores small room records under short numeric keys, which must match between each
 * encode and decode pair.
 */
#include "home/rooms/data/RoomListData.h"

#include "framework/coding/Coding.h"
#include "home/rooms/data/RoomData.h"

namespace Game {

void RoomBriefData::EncodeWithCoder(ZDEncoder& coder) const {
    // Only the flags are written; the building and room ids stay as the constructor set them.
    coder.Encode("1", IsUnlock);
    coder.Encode("2", DidClaimReward);
}

void RoomBriefData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", IsUnlock);
    decoder.Decode("2", DidClaimReward);
}

std::shared_ptr<RoomData> RoomListData::GetRoomData(int) const {
    return nullptr;
}

void RoomListData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", RoomID);
    coder.Encode("2", BuildingID);
}

void RoomListData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", RoomID);
    decoder.Decode("2", BuildingID);
}

}  // namespace Game
