/*
 * Passes the shared second tick on to its owner's callbacks while the clock is enabled, and starts
 * or stops the hands. Two flags make repeated calls harmless.
 */
#include "app/widgets/ClockController.h"

#include "app/time/SecClock.h"
#include "engine/animation/Animation.h"

namespace Game {

void ClockController::OnEnable() {
    AddListenerSecClock();
    OnReload();
}

void ClockController::OnDisable() {
    RemoveListenerSecClock();
    ResetClock();
}

void ClockController::AddListenerSecClock() {
    if (!std::exchange(_isClockListener, true)) {
        SecClock::AddListener(Bind(this, &ClockController::SecTickCallback));
    }
}

void ClockController::RemoveListenerSecClock() {
    if (std::exchange(_isClockListener, false)) {
        SecClock::RemoveListener(Bind(this, &ClockController::SecTickCallback));
    }
}

void ClockController::SecTickCallback() {
    // The flag is exchanged last, so it is set only when an animation was found.
    if (const Ref<Animation> animator = Find<Animation>("Clock"); animator && !std::exchange(_isTicking, true)) {
        animator->Enable(true);
        animator->Play("Clock");
    }
    // Runs after the hands start, so an owner that calls ResetClock from it, as SeasonClock does,
    // has the last word.
    OnSecTickCallback();
}

void ClockController::ResetClock() {
    if (const Ref<Animation> animator = Find<Animation>("Clock"); animator && std::exchange(_isTicking, false)) {
        animator->Enable(false);
        for (const auto& hand : animator->Node().ChildList()) {
            hand->SetLocalRotation(0);
        }
    }
}

}  // namespace Game
