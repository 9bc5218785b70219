/*
 * Paints the four pictures of a roulette and answers the two events of its clip. OnShowCompleted
 * fills the pictures and turns the roulette on half a second later; after that the clip leads, and
 * FreeReward passes its events to the view above it in the node tree. The won prop and the
 * callback have to be set before those events arrive.
 */
#include "economy/presentation/popups/FreeRewardsView.h"

#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/props/PropFactory.h"

namespace Game {
namespace {

constexpr PropID kRoulette[] = {PropID::RowCol, PropID::Bomb, PropID::Rainbow, PropID::Add3Moves};

void ShowPicture(const GameObject& view, int index, PropID propId) {
    Stagecraft::Paint(view, fmt::format("Container/FreeAward/BG/Items/Item0{}", index),
                      PropFactory::GetPropWebpSprite(propId));
}

}  // namespace

int FreeRewardsView::GetItemIndex(PropID propId) {
    const auto* const found = std::ranges::find(kRoulette, propId);
    return found == std::end(kRoulette) ? 0 : static_cast<int>(found - kRoulette) + 1;
}

void FreeRewardsView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    for (const PropID propId : kRoulette) {
        // GetItemIndex counts from 1, as the picture nodes do: RowCol goes to Item01 and Bomb to
        // Item02.
        ShowPicture(Node(), GetItemIndex(propId), propId);
    }
    Tween::Sequence(this).InsertCallback(0.5f, Bind(this, [this] { Child("Container/FreeAward")->SetActive(true); }));
}

void FreeRewardsView::FreeRewardsShowAniEvent() {
    // A prop that is not on the roulette leaves the first picture as it was.
    if (GetItemIndex(_freeRewardPropID) > 0) {
        ShowPicture(Node(), 1, _freeRewardPropID);
    }
}

void FreeRewardsView::EnterGameAniEvent() {
    Log::Info("EnterGameAniEvent!!!!");
    Node().SetActive(false);
    RunOnce(_callBack);
    OnDismissCompleted();
}

void FreeReward::Expose(Fields& fields) {
    const auto forward = [this](void (FreeRewardsView::*event)()) {
        // The view is looked up when the event fires, not when it is registered.
        return Bind(this, [=, this] { (*Node().GetInParents<FreeRewardsView>().*event)(); });
    };
    fields.Method("ShowFreeRewardAniEvent", forward(&FreeRewardsView::FreeRewardsShowAniEvent));
    fields.Method("EnterGameAniEvent", forward(&FreeRewardsView::EnterGameAniEvent));
}

}  // namespace Game
