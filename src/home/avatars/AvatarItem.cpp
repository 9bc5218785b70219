/*
 * Dresses one chooser cell by putting sprites on its child images and switching its glow. The
 * children are looked up on first use, so the setters can be called in any order.
 */
#include "home/avatars/AvatarItem.h"

#include "home/avatars/PlayerAvatarHelper.h"

namespace Game {

void AvatarItem::FindParts() {
    // Both images are fetched together, so testing _avatar answers for _frame as well.
    if (!_avatar) {
        _avatar = Child<Image>("Avatar");
        _frame = Child<Image>("Frame");
    }
}

void AvatarItem::SetAvatar(const std::string& avatarPath) {
    FindParts();
    SetDynamicAvatar(avatarPath);
}

void AvatarItem::SetDynamicAvatar(const std::string& path) {
    _avatar->SetSprite(PlayerAvatarHelper::AvatarSprite(path));
}

void AvatarItem::SetFrame(const std::string& framePath) {
    FindParts();
    SetDynamicFrame(framePath);
}

void AvatarItem::SetDynamicFrame(const std::string& path) {
    _frame->SetSprite(PlayerAvatarHelper::FrameSprite(path));
}

void AvatarItem::SetAvatarItem() {
    FindParts();
    _avatar->Node().SetActive(true);
    _frame->Node().SetActive(true);
}

void AvatarItem::SetFrameItem() {
    // Face and frame are both shown here too; the frame tab gets its blank look from the sprite
    // set on the face.
    SetAvatarItem();
}

void AvatarItem::UpdateSelectBg(bool value) {
    if (!_selectBg) {
        _selectBg = Child("SelectBg");
    }
    _selectBg->SetActive(value);
}

}  // namespace Game
