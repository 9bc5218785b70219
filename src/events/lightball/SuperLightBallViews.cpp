/*
 * Runs the unlock popup: the claim button closes it, and closing plays the clip and hands the
 * ball's picture to OnStartFly.
 */
#include "events/lightball/SuperLightBallViews.h"

#include "economy/presentation/Stagecraft.h"

namespace Game {

using namespace Stagecraft;

void UnlockSuperLightBallView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/ClaimBtn", Bind(this, &UnlockSuperLightBallView::OnCloseClicked));
}

void UnlockSuperLightBallView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    Show(Node(), "Container/Continue");
}

void UnlockSuperLightBallView::PlayDismissAnimaton() {
    // A close requested during an animation is dropped, so it starts neither the clip nor the
    // flight.
    if (IsAnimating()) {
        return;
    }
    BaseView::PlayDismissAnimaton();
    PlayClip(Node(), ".", "Ani_UnlockPropView_Close");
    if (OnStartFly) {
        if (const Ref<GameObject> ball = Node().Find("Container/PropImgroot/PropImg")) {
            OnStartFly(ball);
        }
    }
}

}  // namespace Game
