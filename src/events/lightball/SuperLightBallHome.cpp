/*
 * Finds the ball's button on the home screen and flies a ball into it from a point beside it. Both
 * the start point and the target come from the same lookup, which yields null when the button
 * can't be reached.
 */
#include "events/lightball/SuperLightBallHome.h"

#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "events/musichall/MusicTreasureData.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/screen/HomeView.h"

namespace Game {

Ref<GameObject> SuperLightBallHome::SuperLightBallTF() {
    const Ref<HomeView> home = HomeView::Instance();
    // The home view is tested before its buttons are asked for, as either may be absent.
    return home && home->HasHotButtons() ? home->HotButtons().GetHotButtonTF(HomeButtonType::SuperLightBall) : nullptr;
}

Vec3 SuperLightBallHome::GetSuperLightBallPostion() {
    constexpr Vec3 kBeside{2, 0, 0};
    const Ref<GameObject> button = SuperLightBallTF();
    // A button at x 3 gives x 5; without one the result is the origin, so callers check the button
    // first.
    return button ? button->Position() + kBeside : Vec3{};
}

void SuperLightBallHome::ShowSuperLightBallIconAni(const Action<>& callBack) {
    const Ref<GameObject> button = SuperLightBallTF();
    if (!button) {
        callBack();
        return;
    }
    RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
    RewardsEffect::Instance().PlayGetSuperLightBallIcon(GetSuperLightBallPostion(), button, 1,
                                                        SelfContained([callBack] {
                                                            // Tested when the flight calls back, not when it
                                                            // starts.
                                                            if (!TreasureHelper::IsInTreasureRoom()) {
                                                                callBack();
                                                            }
                                                        }),
                                                        true);
}

}  // namespace Game
