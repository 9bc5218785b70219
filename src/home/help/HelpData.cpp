/*
 * Steps the help house's progress on and stores it. Encoding and decoding must use the same key
 * for the same field, or saved progress is not restored.
 */
#include "home/help/HelpData.h"

#include "framework/coding/Coding.h"

namespace Game {

void HelpData::NextRoom() {
    // Counts from the unlocked room, not the current one: RoomID 2 with UnlockedRoomID 4 makes
    // both 5.
    RoomID = UnlockedRoomID = SaturatingAdd(UnlockedRoomID, 1);
}

void HelpData::NextGuide() {
    GuideID = static_cast<HelpGuideID>(SaturatingAdd(static_cast<int>(GuideID), 1));
}

void HelpData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyRoomID, RoomID);
    coder.Encode(CoderKeyUnlockedRoomID, UnlockedRoomID);
    coder.Encode(CoderKeyGuideID, GuideID);
}

void HelpData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyRoomID, RoomID);
    decoder.Decode(CoderKeyUnlockedRoomID, UnlockedRoomID);
    decoder.Decode(CoderKeyGuideID, GuideID);
}

}  // namespace Game
