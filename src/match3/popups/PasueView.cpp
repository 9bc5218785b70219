/*
 * Slides a level's pause menu in and out and wires up its buttons and switches. Resume and the
 * back key both end in the dismiss animation, while leaving the level skips it and closes the view
 * before the quit event runs.
 */
#include "match3/popups/PasueView.h"

#include "engine/animation/Animation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/widgets/buttons/ZDToggleButton.h"
#include "match3/scene/panels/SoundSwitches.h"

namespace Game {

void PasueView::StartInit() {
    BaseView::StartInit();
    BindButton("Bottom/Pasue", Bind(this, &PasueView::OnCloseClicked));
    BindButton("Bottom/Home", Bind(this, &PasueView::QuitAction));
    SoundSwitches::BindSound(*Child<ZDToggleButton>("Bottom/Sound"));
    SoundSwitches::BindMusic(*Child<ZDToggleButton>("Bottom/Music"));
    // Not all layouts have this switch, and PlayPopupAnimation picks its clip by the same test.
    if (const auto vibrate = Find<ZDToggleButton>("Bottom/Vibrate")) {
        SoundSwitches::BindVibration(*vibrate);
    }
}

void PasueView::PlayPopupAnimation() {
    _isShowing = true;
    Child<Animation>("Bottom")->Play(Find("Bottom/Vibrate") ? "ShowPasue3View" : "ShowPasueView");
    const auto mask = _blackMask->Get<Image>();
    mask->SetColor(Color::Clear());
    // The fades end at 0.14 + 0.16 = 0.3 s, but showing completes only at 0.65 s.
    Tween::Sequence(this)
        .Append(Tween::Fade(mask, 0.5f, 0.14f))
        .Append(Tween::Fade(mask, 0.82f, 0.16f))
        .InsertCallback(0.65f, Bind(this, &PasueView::OnShowCompleted));
}

void PasueView::PlayDismissAnimaton() {
    constexpr std::string_view kHideClipName = "ClosePasueView";
    if (std::exchange(_isDismissing, true)) {
        return;
    }
    const auto animation = Child<Animation>("Bottom");
    animation->Play(kHideClipName);
    // Buttons answer during the entrance, so its fade may still be running and would fight this
    // one over the mask.
    Tween::KillOf(this);
    Tween::Fade(_blackMask, 0, animation->Length(kHideClipName)).OnComplete(Bind(this, &PasueView::OnDismissCompleted));
}

bool PasueView::OnKeyBackClicked() {
    OnCloseClicked();
    return true;
}

void PasueView::QuitAction() {
    OnDismissCompleted();
    OnClickedQuit.Run();
}

}  // namespace Game
