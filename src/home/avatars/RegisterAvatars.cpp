#include "home/avatars/RegisterAvatars.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/WalletHooks.h"
#include "home/avatars/AvatarData.h"
#include "home/avatars/AvatarItem.h"
#include "home/avatars/AvatarView.h"
#include "home/avatars/TopAvatar.h"

namespace Game {

void RegisterAvatars() {
    RegisterComponents<AvatarView, AvatarItem, TopAvatar>();
    UserData::Records().Add<AvatarData>(AvatarData::CoderKeyAvatarData);
    // A reward's count is the id of the avatar or frame it brings.
    auto& receivers = WalletHooks::Instance().Receivers;
    receivers[PropID::Avatar] = [](int id, bool) { DataManager::CurrentUser().Get<AvatarData>().AddAvatar(id); };
    receivers[PropID::Frame] = [](int id, bool) { DataManager::CurrentUser().Get<AvatarData>().AddAvatarFrame(id); };
}

}  // namespace Game
