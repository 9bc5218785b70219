/*
 * Shows the prompt, waits up to five seconds for a press, plays the closing clip, then hides the
 * node and runs the stored callback.
 */
#include "home/screen/ContinuePrompt.h"

#include "engine/animation/Animation.h"
#include "engine/input/Input.h"

namespace Game {

void ContinuePrompt::ShowContinue() {
    // An active node means that a wait is under way, and a second would play alongside it.
    if (!Node().IsActiveSelf()) {
        Node().SetActive(true);
        StartRoutine(AwaitContinue());
    }
}

Routine ContinuePrompt::AwaitContinue() {
    constexpr float kPatienceSeconds = 5;
    constexpr float kPushSeconds = 0.28333336f;
    Get<Animation>()->Play("Ani_Continue_Open");
    for (float waited = 0; waited < kPatienceSeconds && !Input::PointerDown(); waited += Time::Delta()) {
        co_await NextFrame();
    }
    Get<Animation>()->Play("Ani_Continue_Push");
    co_await Seconds(kPushSeconds);
    Node().SetActive(false);
    RunOnce(_continueEvent);
}

}  // namespace Game
