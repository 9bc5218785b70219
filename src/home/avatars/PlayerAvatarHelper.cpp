/*
 * Lists the keys the chooser offers and finds the sprite for a key. The owned part is read from
 * the current user's AvatarData at each call, so a list fetched earlier does not grow with later
 * wins.
 */
#include "home/avatars/PlayerAvatarHelper.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "home/avatars/AvatarData.h"

namespace Game {

namespace {

template <size_t N>
std::vector<std::string> Join(const std::array<const char*, N>& free, const std::vector<std::string>& owned) {
    // The free keys come first, so their positions stay the same however many are won.
    std::vector<std::string> keys(free.begin(), free.end());
    keys.insert(keys.end(), owned.begin(), owned.end());
    return keys;
}

}  // namespace

std::vector<std::string> PlayerAvatarHelper::GetAllAvatarPath() {
    return Join(AvatarPathList, DataManager::CurrentUser().Get<AvatarData>().GetAvatarPathList());
}

std::vector<std::string> PlayerAvatarHelper::GetAllFramePath() {
    return Join(FramePathList, DataManager::CurrentUser().Get<AvatarData>().GetAvatarFramePathList());
}

SpritePtr PlayerAvatarHelper::AvatarSprite(const std::string& key) {
    // The sprite name repeats the atlas name: "avatar_bg_002" becomes "AvatarAtlas-avatar_bg_002".
    return WebpAtlasManager::Instance().GetSprite(kAvatarAtlas, std::string(kAvatarAtlas) + "-" + key);
}

SpritePtr PlayerAvatarHelper::FrameSprite(const std::string& key) {
    return WebpAtlasManager::Instance().GetSprite(kFrameAtlas, std::string(kFrameAtlas) + "-" + key);
}

}  // namespace Game
