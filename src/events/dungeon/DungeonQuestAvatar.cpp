/*
 * Draws a random look for a dungeon quest rival and moves it to and from the saved record.
 * Encoding and decoding share the two coder keys, so a changed key would no longer find the looks
 * already saved.
 */
#include "events/dungeon/DungeonQuestAvatar.h"

#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/util/ZDRandom.h"
#include "home/avatars/PlayerAvatarHelper.h"

namespace Game {

namespace {

template <size_t N>
std::string Draw(const std::array<const char*, N>& keys) {
    // The upper bound of N - 1 keeps the index inside the array: five keys give 0 to 4. The array
    // must not be empty.
    return keys[static_cast<size_t>(ZDRandom::RandomIntBetween(0, static_cast<int>(N) - 1))];
}

}  // namespace

std::shared_ptr<DungeonQuestAvatar> DungeonQuestAvatar::Random() {
    // Avatar and frame are drawn independently, so two rivals can get the same look.
    std::string avatar = Draw(PlayerAvatarHelper::AllAvatarPathList);
    return std::make_shared<DungeonQuestAvatar>(std::move(avatar), Draw(PlayerAvatarHelper::AllFramePathList));
}

void DungeonQuestAvatar::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyAvatarID, AvatarID);
    coder.Encode(CoderKeyFrameID, FrameID);
}

void DungeonQuestAvatar::InitWithCoder(const ZDDecoder& decoder) {
    // A key without text keeps what the record holds.
    if (std::string avatar = decoder.DecodeStringForKey(CoderKeyAvatarID); !avatar.empty()) {
        AvatarID = std::move(avatar);
    }
    if (std::string frame = decoder.DecodeStringForKey(CoderKeyFrameID); !frame.empty()) {
        FrameID = std::move(frame);
    }
}

}  // namespace Game
