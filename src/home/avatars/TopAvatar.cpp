/*
 * Draws the profile's avatar and frame and opens the chooser on a click. Start draws the pair once
 * and then listens for the UpdateAvatar event, which runs ChangePlayerAvatar again. The handler
 * reads both keys afresh from the profile, so the profile must be changed before the event is
 * sent.
 */
#include "home/avatars/TopAvatar.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/ProfileData.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/avatars/PlayerAvatarHelper.h"

namespace Game {

void TopAvatar::Start() {
    ChangePlayerAvatar();
    // The button is optional: without one the pair is still drawn and kept up to date.
    if (const Ref<Zendal3D::ZDButton> button = Get<Zendal3D::ZDButton>()) {
        button->OnClickedEvent.Add(Bind(this, &TopAvatar::OnClickAvatarView));
    }
    ZDEventCenter::Instance().AddListener(DataConstant::UpdateAvatar, Bind(this, &TopAvatar::ChangePlayerAvatar));
}

void TopAvatar::OnDestroy() {
    // Ends the listening that Start began.
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void TopAvatar::ChangePlayerAvatar() {
    const ProfileData& profile = DataManager::CurrentUser().GetProfileData();
    SetAvatar(profile.GetPlayerAvatar());
    SetFrame(profile.GetPlayerFrame());
}

void TopAvatar::OnClickAvatarView() {
    AlertManager::Instance().PopView(AlertType::AvatarView);
}

void TopAvatar::SetAvatar(const std::string& avatarPath) {
    // Each image is looked up on its own, so SetAvatar and SetFrame do not depend on each other's
    // order.
    if (!_avatar) {
        _avatar = Child<Image>("Avatar");
    }
    SetDynamicAvatar(avatarPath);
}

void TopAvatar::SetFrame(const std::string& framePath) {
    if (!_frame) {
        _frame = Child<Image>("Frame");
    }
    SetDynamicFrame(framePath);
}

void TopAvatar::SetDynamicAvatar(const std::string& path) {
    _avatar->SetSprite(PlayerAvatarHelper::AvatarSprite(path));
}

void TopAvatar::SetDynamicFrame(const std::string& path) {
    _frame->SetSprite(PlayerAvatarHelper::FrameSprite(path));
}

}  // namespace Game
