/*
 * Plays two banners that close without the player: one runs a single clip, the other drops in from
 * above, rests and falls out below. Each step is started by the end of the one before.
 */
#include "match3/popups/Banners.h"

#include "assets/sound/SoundManager.h"
#include "engine/animation/Animation.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tween.h"

namespace Game {

namespace {
float OffScreenHeight() {
    // A screen 1921 high gives 960 + 400 = 1360.
    constexpr int kMargin = 400;
    // Half the screen in whole pixels, as the banner is placed.
    const int travel = Screen::Height() / 2 + kMargin;
    return static_cast<float>(travel);
}
}  // namespace

void LevelCompleteView::PlayPopupAnimation() {
    constexpr float kSeconds = 143.f / 60;
    _isShowing = true;
    SoundManager::PlayEffect(SoundEffect::LevelComplete);
    Get<Animation>()->Play("LevelComPleteView_close");
    // One timer of about 2.4 seconds stands for the whole clip, so it must follow any change in
    // the clip's length.
    Tween::After(kSeconds, Bind(this, [this] {
                     OnShowCompleted();
                     OnCloseClicked();
                 }));
}

void OutMoveView::PlayPopupAnimation() {
    _isShowing = true;
    const Ref<GameObject> banner = Child("Bg");
    banner->SetLocalY(OffScreenHeight());
    Tween::LocalMoveY(banner, 0, 0.5f).Ease(Ease::OutBack).OnComplete(Bind(this, &OutMoveView::OnShowCompleted));
}

void OutMoveView::OnShowCompleted() {
    constexpr float kStaySeconds = 1;
    BaseView::OnShowCompleted();
    // The stay starts once the drop has ended, so closing begins about 1.5 seconds after the popup
    // starts.
    Tween::After(kStaySeconds, Bind(this, &OutMoveView::OnCloseClicked));
}

void OutMoveView::PlayDismissAnimaton() {
    if (!IsAnimating()) {
        _isDismissing = true;
        Tween::LocalMoveY(Child("Bg"), -OffScreenHeight(), 5.f / 12).Ease(Ease::InBack);
        // The fall takes 5/12 of a second, about 0.42, so the banner has left before the dismissal
        // is reported.
        Tween::After(0.5f, Bind(this, &OutMoveView::OnDismissCompleted));
    }
}

}  // namespace Game
