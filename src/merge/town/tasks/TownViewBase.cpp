/*
 * Gives the town's building views their shared popup and dismissal, guarded buttons and way to the
 * story. One tween, _animation, is both the motion and the lock: while it is active, bound buttons
 * and further dismissals do nothing. A subclass that overrides Awake must call this one, or its
 * Close button stays unbound.
 */
#include "merge/town/tasks/TownViewBase.h"

#include "app/views/AlertManager.h"
#include "assets/sound/SoundManager.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "merge/town/story/MergePlotView.h"

namespace Game {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

void TownViewBase::Expose(Fields& fields) {
    fields("viewOffset", ViewOffset);
    fields("buildOffset", BuildOffset);
}

void TownViewBase::Awake() {
    BindButton("Close", Bind(this, [this] { OnCloseClicked(); }));
}

void TownViewBase::BindButton(std::string_view path, Action<> action) {
    // The lock is tested at each click, not when the button is bound.
    ButtonManager::AddListener(Container().Child<ZDButton>(path), Bind(this, [this, action = std::move(action)] {
                                   if (!IsAnimating()) {
                                       action();
                                   }
                               }));
}

void TownViewBase::PlayPopupAnimation() {
    constexpr float kStartScale = 0.2f;
    SoundManager::PlayEffect(SoundEffect::AlertShow);
    if (!IsAnimating()) {
        Child("Root")->SetLocalScale(kStartScale);
        _animation = Tween::Scale(Child("Root"), 1, kPopSeconds).Ease(Ease::OutBack);
    }
}

void TownViewBase::PlayDismissAnimaton(bool isCloseButton) {
    constexpr float kPauseSeconds = 0.1f;
    if (!IsAnimating()) {
        // The view shrinks for 0.3 seconds and pauses for 0.1, so OnDismissCompleted comes after
        // about 0.4.
        _animation = Tween::Sequence(this)
                         .Append(Tween::Scale(Child("Root"), 0, kPopSeconds).Ease(Ease::InBack))
                         .AppendInterval(kPauseSeconds)
                         .OnComplete(Bind(this, [this, isCloseButton] { OnDismissCompleted(isCloseButton); }));
    }
}

void TownViewBase::OnDismissCompleted(bool isCloseButton) {
    // The tween is cleared before the listeners run, so that one of them can open the view again
    // without PlayPopupAnimation finding it still animating.
    std::exchange(_animation, {}).Kill();
    std::exchange(OnDismissView, {}).Run(isCloseButton);
}

void TownViewBase::OpenStory() {
    // If no story view opens, this view stays.
    if (const auto story = AlertManager::Instance().PopView<MergePlotView>(AlertType::MergePlotView)) {
        story->InitFinishPlot(_curBuildId);
        PlayDismissAnimaton(false);
    }
}

}  // namespace Game
