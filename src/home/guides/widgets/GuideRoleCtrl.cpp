/*
 * Starts the looping first idle, then every 5 to 7 seconds plays one of the others, until the
 * routine is stopped.
 */
#include "home/guides/widgets/GuideRoleCtrl.h"

#include "framework/widgets/animation/ZDSkeletonGraphic.h"

namespace Game {

void GuideRoleCtrl::Start() {
    ShowRoleIdle(1);
    ShowRoleAni();
}

void GuideRoleCtrl::ShowRoleIdle(int variant) {
    constexpr float kIdleSeconds = 3.333f;
    const auto role = Child<ZDSkeletonGraphic>("Role");
    role->Play(fmt::format("Idle_{}", variant), variant == 1);
    if (variant != 1) {
        // Variant 3, for instance, plays once and Idle_1 takes over after 3.333 seconds, before
        // the next wait of at least 5 ends.
        role->AddAnimation("Idle_1", true, kIdleSeconds);
    }
}

void GuideRoleCtrl::ShowRoleAni() {
    _aniLoop = StartRoutine(IdleLoop());
}

Routine GuideRoleCtrl::IdleLoop() {
    for (;;) {
        co_await Seconds(Random::Decor().Between(5, 7));
        ShowRoleIdle(Random::Decor().Between(2, 4));
    }
}

}  // namespace Game
