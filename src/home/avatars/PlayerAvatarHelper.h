#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Prelude.h"

namespace Game {

/// The pictures a player can be shown with: the free avatars and frames that everybody has, the special ones that
/// rewards bring, and where each is drawn from. Race rivals and other simulated players take their looks from here too.
class PlayerAvatarHelper {
public:
    static constexpr const char* kAvatarAtlas = "AvatarAtlas";
    static constexpr const char* kFrameAtlas = "FrameAtlas";
    /// The face left blank inside the cells of the frame tab.
    static constexpr const char* kEmptyAvatar = "avatar_bg_null";

    /// The first is every new player's avatar.
    static constexpr std::array<const char*, 10> AvatarPathList = {
        "avatar_bg_002", "avatar_bg_003", "avatar_bg_001", "avatar_bg_004", "avatar_bg_005",
        "avatar_bg_006", "avatar_bg_007", "avatar_bg_008", "avatar_bg_009", "avatar_bg_010"};
    /// The first is every new player's frame, and the frame of every face in the chooser.
    static constexpr std::array<const char*, 5> FramePathList = {"avatar_bg_101", "avatar_bg_102", "avatar_bg_103",
                                                                 "avatar_bg_104", "avatar_bg_105"};
    /// Every avatar and frame there is, owned or not, for the rivals of the dungeon quest.
    static constexpr std::array<const char*, 11> AllAvatarPathList = {
        "avatar_bg_002", "avatar_bg_003", "avatar_bg_001", "avatar_bg_004", "avatar_bg_005", "avatar_bg_006",
        "avatar_bg_007", "avatar_bg_008", "avatar_bg_009", "avatar_bg_010", "avatar_bg_011"};
    static constexpr std::array<const char*, 6> AllFramePathList = {"avatar_bg_101", "avatar_bg_102", "avatar_bg_103",
                                                                    "avatar_bg_104", "avatar_bg_105", "avatar_bg_106"};

    /// The free avatars, then those the player has won, in the order won.
    static std::vector<std::string> GetAllAvatarPath();
    static std::vector<std::string> GetAllFramePath();

    /// The picture of an avatar or frame key; each sprite found holds its atlas.
    static SpritePtr AvatarSprite(const std::string& key);
    static SpritePtr FrameSprite(const std::string& key);
};

}  // namespace Game
