/*
 * Opens and closes the prompt of the skip button and switches its taps on and off to match. The
 * prompt opens once, then stays in its standby clip until it is dismissed.
 */
#include "match3/scene/panels/SkipBonusMoves.h"

#include "framework/widgets/animation/AnimationClipController.h"

namespace Game {

namespace {
constexpr std::string_view kPrompt = "NormalImage/Continueroot";
}

Ref<SkipBonusMoves> SkipBonusMoves::Create(const Ref<GameObject>& parent) {
    return Instantiate<SkipBonusMoves>("GameScene/SkipBonusMoves", parent);
}

void SkipBonusMoves::RunShowAction() {
    SetEnabled(true);
    const auto prompt = Child<AnimationClipController>(kPrompt);
    prompt->Node().SetActive(true);
    prompt->Play("Ani_Continue_Open", Bind(prompt, [prompt] { prompt->Play("Ani_Continue_Standby"); }));
}

void SkipBonusMoves::RunDismissAction(Action<> callBack) {
    // The caller's callback goes with the closing clip, while taps are shut off at once on the
    // next line.
    Child<AnimationClipController>(kPrompt)->Play("Ani_Continue_Push", std::move(callBack));
    SetEnabled(false);
}

}  // namespace Game
