/*
 * Shows the box open or closed with a sound for each, as the bag events or an item held over it
 * demand, and keeps the last state in BoxStatus.
 */
#include "merge/scene/WareHouseButton.h"

#include "assets/sound/SoundManager.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/state/MergeEvents.h"

namespace Game {

void WareHouseButton::OnEnable() {
    ZDEventCenter::Instance().AddListener(MergeEvents::kOpenBag, Bind(this, &WareHouseButton::OpenBox));
    ZDEventCenter::Instance().AddListener(MergeEvents::kCloseBag, Bind(this, &WareHouseButton::CloseBox));
}

void WareHouseButton::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void WareHouseButton::Hover(std::optional<Vec2> item) {
    // In world units: the item has to touch the box, not cover it.
    constexpr float kReach = 1.2f;
    const bool isOver = item && IsActiveAndEnabled() && glm::length(*item - Vec2(Node().Position())) < kReach;
    // Acts only on a change, or the sound would play again at every move of the drag. An item 1.0
    // away opens the box, one at exactly 1.2 does not.
    if (isOver != (BoxStatus == StoreBoxStatus::Open)) {
        SetOpen(isOver);
    }
}

void WareHouseButton::SetOpen(bool open) {
    BoxStatus = open ? StoreBoxStatus::Open : StoreBoxStatus::Close;
    Child("Merge_Box/Box_Open")->SetActive(open);
    SoundManager::PlayEffect(open ? SoundEffect::Merge_OpenBag : SoundEffect::Merge_CloseBag);
}

}  // namespace Game
