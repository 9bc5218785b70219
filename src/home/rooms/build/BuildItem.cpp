/*
 * Runs the bubble over a task or over the clear button: its price, picture, opening, closing and
 * glow. The glow has a single tween handle, and opening, hiding and closing all begin by stopping
 * it, so a late glow cannot light up a bubble that is on its way out. Callers learn that a bubble
 * has gone through the optional callbacks.
 */
#include "home/rooms/build/BuildItem.h"

#include "engine/animation/Animation.h"
#include "engine/render/Pictures.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/animation/AnimationCtrl.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/hotbuttons/FlowLight.h"

namespace Game {

void BuildItem::Init(int taskId, int cost, std::string_view icon) {
    TaskID = taskId;
    Cost = cost;
    Child<Text>("DoIt/Num")->SetText(std::to_string(cost));
    // With no icon name the picture stays as it is, which is how the clear button is set up.
    if (!icon.empty()) {
        Child<Image>("IconBg/Icon")->SetSprite(Pictures::Get(icon));
    }
}

void BuildItem::PlayAnimationOpen(bool isAffordable) {
    // The glow waits for the bubble to open, then fades in.
    constexpr float kGlowDelay = 0.5833334f;
    constexpr float kGlowFade = 0.3f;
    HideGlow();
    Get<ZDButton>()->ShowAction();
    _lightTween = Tween::Sequence(this).AppendInterval(kGlowDelay).AppendCallback(Bind(this, [this, isAffordable] {
        if (!isAffordable) {
            return;
        }
        const Ref<GameObject> glow = Child("BtnOuterGlow");
        glow->SetActive(true);
        glow->Get<CanvasGroup>()->Alpha = 0;
        // The handle passes from the waiting sequence to the fade, so HideGlow can stop whichever
        // is under way.
        _lightTween = Tween::Fade(glow->Get<CanvasGroup>(), 1, kGlowFade);
        glow->Get<Animation>()->Play("Ani_BtnOuterGlow");
    }));
}

void BuildItem::PlayHide(Action<> hidden) {
    constexpr float kHideSeconds = 0.2f;
    HideGlow();
    Get<ZDButton>()->HiddenAction();
    if (hidden) {
        // This wait is not kept in _lightTween, so a later HideGlow does not cancel the callback.
        Tween::Sequence(this).AppendInterval(kHideSeconds).AppendCallback(std::move(hidden));
    }
}

void BuildItem::PlayAnimationClose(Action<> closed) {
    static constexpr std::string_view kClose = "Ani_AreaBuildItem_Close";
    HideGlow();
    if (closed) {
        Get<AnimationCtrl>()->Play(kClose, std::move(closed));
    } else {
        Get<Animation>()->Play(kClose);
    }
}

void BuildItem::HideGlow() {
    _lightTween.Kill();
    const Ref<GameObject> glow = Child("BtnOuterGlow");
    glow->Get<CanvasGroup>()->Alpha = 0;
    glow->SetActive(false);
}

void BuildItem::SetStarNum(int num) {
    // Changes the number shown and leaves Cost alone, and Cost is what a purchase is checked
    // against.
    Child<Text>("DoIt/Num")->SetText(std::to_string(num));
}

void BuildItem::PlayTickShow(const Action<>& shown) {
    // There is no animation to wait for, so the callback runs before this returns.
    if (shown) {
        shown();
    }
}

void BuildItem::ShowLight() {
    if (Node().IsActive()) {
        constexpr float kSweepSeconds = 1.9f;
        Child<Animation>("IconBg")->Play("Shine");
        SweepLight(Child<Image>("IconBg"), -2, kSweepSeconds);
    }
}

}  // namespace Game
