/*
 * Puts an avatar and a frame on the item's two images, either from a rival's look or from the
 * player's profile. Both ways go through SetAvatar and SetFrame, which find their image on first
 * use and keep it, so no set-up call has to come before them.
 */
#include "events/dungeon/DungeonQuestAvatarItem.h"

#include "app/data/DataManager.h"
#include "app/data/ProfileData.h"
#include "app/data/UserData.h"
#include "home/avatars/PlayerAvatarHelper.h"

namespace Game {

void DungeonQuestAvatarItem::Init(const DungeonQuestAvatar& avatar) {
    SetAvatar(avatar.GetAvatarID());
    SetFrame(avatar.GetFrameID());
}

void DungeonQuestAvatarItem::ShowPlayer() {
    // Read from the profile at each call, so a look changed since then shows only after another
    // call.
    const ProfileData& profile = DataManager::CurrentUser().GetProfileData();
    SetAvatar(profile.GetPlayerAvatar());
    SetFrame(profile.GetPlayerFrame());
}

void DungeonQuestAvatarItem::SetAvatar(const std::string& avatarPath) {
    if (!_avatarImg) {
        _avatarImg = Child<Image>("Avatar");
    }
    SetDynamicAvatar(avatarPath);
}

void DungeonQuestAvatarItem::SetFrame(const std::string& framepath) {
    if (!_frameImg) {
        _frameImg = Child<Image>("Frame");
    }
    SetDynamicFrame(framepath);
}

void DungeonQuestAvatarItem::SetDynamicAvatar(const std::string& path) {
    // Without an image the path is dropped, not kept for later.
    if (_avatarImg) {
        _avatarImg->SetSprite(PlayerAvatarHelper::AvatarSprite(path));
    }
}

void DungeonQuestAvatarItem::SetDynamicFrame(const std::string& path) {
    if (_frameImg) {
        _frameImg->SetSprite(PlayerAvatarHelper::FrameSprite(path));
    }
}

}  // namespace Game
