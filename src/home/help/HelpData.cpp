#include "home/help/HelpData.h"

#include "framework/coding/Coding.h"

namespace Game {

void HelpData::NextRoom() {
    RoomID = UnlockedRoomID = SaturatingAdd(UnlockedRoomID, 1);
}

void HelpData::NextGuide() {
    GuideID = static_cast<HelpGuideID>(SaturatingAdd(static_cast<int>(GuideID), 1));
}

void HelpData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", RoomID);
    coder.Encode("2", UnlockedRoomID);
    coder.Encode("3", GuideID);
}

void HelpData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", RoomID);
    decoder.Decode("2", UnlockedRoomID);
    decoder.Decode("3", GuideID);
}

}  // namespace Game
