/*
 * Keeps an event button's red points, state and countdown current while it is enabled. The derived
 * event supplies the answers; UpdateHotButton reads them all, and the clock listener refreshes
 * just the state and the time. A separate routine plays the idle wiggle and light until the button
 * is disabled.
 */
#include "home/hotbuttons/HotButtonCtrl.h"

#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "home/hotbuttons/FlowLight.h"

namespace Game {

void HotButtonCtrl::OnEnable() {
    UpdateHotButton();
    SecClock::AddListener(Bind(this, &HotButtonCtrl::UpdateActivityState));
    StartRoutine(PlayIdleAnimation());
}

void HotButtonCtrl::OnDisable() {
    SecClock::RemoveListener(Bind(this, &HotButtonCtrl::UpdateActivityState));
    StopAllRoutines();
}

void HotButtonCtrl::UpdateHotButton() {
    // The plain point wins over the number: with both a tip and 5 waiting, the count becomes 0 and
    // the number hides.
    const int count = IsShowRedTip() ? 0 : GetRedTipNum();
    Show("GameObject/RedPoint", IsShowRedTip());
    Show("GameObject/RedPointNum", count > 0);
    if (const auto number = Find<Text>("GameObject/RedPointNum/Num")) {
        number->SetText(std::to_string(count));
    }
    UpdateActivityState();
}

ActivityState HotButtonCtrl::GetActivityState() const {
    // Finish is tested first, so a waiting reward does not show once the event counts as finished.
    return IsShowFinish()  ? ActivityState::Finish
           : IsCanReward() ? ActivityState::CanReward
                           : ActivityState::InProgress;
}

void HotButtonCtrl::UpdateActivityState() {
    const ActivityState state = GetActivityState();
    Show("ShowFinish", state == ActivityState::Finish);
    Show("ShowOpen", state == ActivityState::CanReward);
    Show("ShowTime", state == ActivityState::InProgress);
    if (const auto time = Find<Text>("ShowTime/Time")) {
        time->SetText(TimeUtil::SecStringFormat_Activity(GetRemainTime()));
    }
}

void HotButtonCtrl::Show(std::string_view path, bool shown) const {
    if (const auto part = Find(path)) {
        part->SetActive(shown);
    }
}

Routine HotButtonCtrl::PlayIdleAnimation() {
    for (;;) {
        // Random waits keep neighbouring buttons from moving in step.
        co_await Seconds(Random::Decor().Range(1.0f, 2.5f));
        if (const auto animation = Get<Animation>(); animation && IsShowAnimation()) {
            animation->Play();
            co_await Seconds(1);
        }
        if (const auto icon = Find<Image>(IconPath()); icon && IsShowLight()) {
            constexpr float kSweepSeconds = 1.5f;
            // Not awaited, but its 1.5 seconds are over well within the wait of at least 4 that
            // follows.
            SweepLight(icon, -1, kSweepSeconds);
        }
        co_await Seconds(Random::Decor().Range(4.0f, 8.0f));
    }
}

}  // namespace Game
