/*
 * Shows the round's stored button values first and then plays the bar up to the real ones, so that
 * a win is seen as a gain. Start paints the stored state, and the three events drive the animation
 * and the reward count. The animation ends in SplashButtonType, which brings the stored values up
 * to the real ones, so whatever compares the two has to run before that step. A listener on the
 * second clock refreshes the countdown until the time is over or the button is disabled.
 */
#include "events/homepass/PassButton.h"

#include "app/data/DataManager.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/util/Cache.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/homepass/PassData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/hotbuttons/FlowLight.h"

namespace Game {
namespace {

constexpr const char* kProgressUpdate = "Pass_Progress_Update";
constexpr const char* kButtonSplash = "Pass_Button_Splash";
constexpr const char* kButtonSplashTip = "Pass_Button_Splash_Tip";

PassData& Pass() {
    return PassData::Current();
}

}  // namespace

void PassButton::Start() {
    // After a won level the difference is kept, because UpdateProgress still has to play it; on
    // other entries it is absorbed and saved at once.
    if (!Cache::Instance().IsWinGameBack && Pass().ButtonDisplayPassDataNoSyn()) {
        Pass().SynButtonDisplayPassData();
        DataManager::SaveUserData();
    }
    ShowDisplayProgress();
    ShowDisplayRewardTip();
    UpdataTimeTxt();
}

void PassButton::OnEnable() {
    // The flag keeps the clock subscribed once. UpdataTimeTxt may have unsubscribed and cleared
    // it, and enabling the button again then subscribes anew.
    if (!std::exchange(_isAddListener, true)) {
        SecClock::AddListener(Bind(this, &PassButton::TimeClick));
    }
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.AddListener(kProgressUpdate, Bind(this, &PassButton::UpdateProgress));
    bus.AddListener(kButtonSplash, Bind(this, &PassButton::SplashButtonView));
    bus.AddListener(kButtonSplashTip, Bind(this, &PassButton::ShowRealRewardTip));
    StartRoutine(LightLoop());
}

void PassButton::OnDisable() {
    if (std::exchange(_isAddListener, false)) {
        SecClock::RemoveListener(Bind(this, &PassButton::TimeClick));
    }
    ZDEventCenter::Instance().RemoveListeners(*this);
    StopAllRoutines();
}

void PassButton::SetFill(float fill) {
    if (const Ref<Image> bar = Find<Image>("Progress")) {
        bar->FillAmount = fill;
    }
}

void PassButton::ShowDisplayProgress() {
    // Without a round the bar rests at 0.14, its empty position. A full bank fills the whole
    // image, beyond the 0.86 that a progress of 1 gives.
    if (!Pass().Round) {
        SetFill(GetButtonDisplayPassProgress(0));
    } else if (Pass().IsDisplayBonusBankMax()) {
        SetFill(1);
    } else {
        SetFill(GetButtonDisplayPassProgress(Pass().GetButtonDisplayPassProgress()));
    }
}

void PassButton::ShowDisplayRewardTip() {
    // Until the guide has been started the tip is left as it is, neither shown nor hidden.
    if (Pass().IsFinishGuide && Find("RewardTip/Num")) {
        const int count = Pass().GetButtonDisplayRewardNum();
        Stagecraft::Show(Node(), "RewardTip", count >= 1);
        if (count >= 1) {
            SetTipNum(count);
        }
    }
}

void PassButton::ShowRealRewardTip() {
    if (Find("RewardTip/Num")) {
        const int count = Pass().GetRealRewardNum();
        Stagecraft::Show(Node(), "RewardTip", count >= 1);
        if (count >= 1) {
            SetTipNum(count);
        }
    }
}

void PassButton::SetTipNum(int num) {
    Stagecraft::Write(Node(), "RewardTip/Num", std::to_string(num));
    Stagecraft::SetFontSize(Node(), "RewardTip/Num", num > 9 ? 33 : 44);
}

void PassButton::UpdataTimeTxt() {
    if (!Pass().PassIsOpenAndActive()) {
        return;
    }
    const int64_t left = Pass().GetShownSecondsLeft();
    if (left >= 0) {
        Stagecraft::Write(Node(), "ShowTime/Time", TimeUtil::SecStringFormat_Activity(left));
        return;
    }
    // Time is over at −1, not at 0. The finish label replaces the countdown only while the open
    // state is hidden, so a gained level stays visible.
    const Ref<GameObject> open = Find("ShowOpen");
    if (open && !open->IsActiveSelf()) {
        Stagecraft::Show(Node(), "ShowFinish", true);
        Stagecraft::Show(Node(), "ShowTime", false);
    }
    if (std::exchange(_isAddListener, false)) {
        SecClock::RemoveListener(Bind(this, &PassButton::TimeClick));
    }
}

float PassButton::GetButtonRealProgress() const {
    // A pending level counts as a full bar, however few medals the new level holds, so the bar
    // runs to its end before the button opens.
    return Pass().IsPassLevelUpInButton() ? 1.0f : Pass().GetRealPassProgress();
}

void PassButton::UpdateProgress() {
    const Ref<Image> bar = Find<Image>("Progress");
    if (!bar) {
        return;
    }
    const float start = bar->FillAmount;
    const float end = GetButtonDisplayPassProgress(GetButtonRealProgress());
    const float gain = end - start;
    // A gain of up to half the image takes 1 s, a larger one twice its size in seconds, capped at
    // 1.5. From 0.14 to 0.86 the gain is 0.72 and takes 1.44 s.
    const float seconds = gain <= 0.5f ? 1.0f : std::min(2 * gain, 1.5f);
    Tween::Sequence(this)
        .AppendInterval(0.2f)
        .Append(Tween::Value(this, start, end, seconds, [this](float fill) { SetFill(fill); }))
        .OnComplete(Bind(this, &PassButton::SplashButtonType));
}

void PassButton::SplashButtonView() {
    ShowDisplayProgress();
    SplashButtonType();
}

void PassButton::SplashButtonType() {
    // Has to be read before the sync below, after which the level gain can no longer be told. The
    // exact comparison works for a gained level because the getter then returns the literal 1.
    const bool levelUp = GetButtonRealProgress() == 1.0f;
    Stagecraft::Show(Node(), "ShowOpen", levelUp);
    Stagecraft::Show(Node(), "ShowTime", !levelUp);
    if (levelUp) {
        RewardsEffect::Instance().CreateLargeSparks(Node());
        PlayButtonShake();
    }
    ShowRealRewardTip();
    if (Pass().ButtonDisplayPassDataNoSyn()) {
        Pass().SynButtonDisplayPassData();
    }
    // A tween to a progress of 1 stops at 0.86; with a full bank the bar goes on to the image's
    // end.
    if (Pass().IsDisplayBonusBankMax()) {
        SetFill(1);
    }
}

void PassButton::PlayButtonShake() {
    // Four steps, 0.26 s in all; the last returns to scale 1, so repeated shakes leave no change
    // of size.
    Tween::Sequence(this)
        .Append(Tween::Scale(Node(), Vec3(0.82f), 0.08f).Ease(Ease::OutQuad))
        .Append(Tween::Scale(Node(), Vec3(1.12f), 0.06f).Ease(Ease::InOutQuad))
        .Append(Tween::Scale(Node(), Vec3(0.94f), 0.06f).Ease(Ease::InOutQuad))
        .Append(Tween::Scale(Node(), Vec3(1), 0.06f).Ease(Ease::InOutSine));
}

void PassButton::ShowLight() {
    if (const Ref<Image> icon = Find<Image>("Icon")) {
        SweepLight(icon, -1, 1.5f);
    }
}

Routine PassButton::LightLoop() {
    // The loop has no exit of its own and ends with StopAllRoutines in OnDisable. The first sweep
    // comes after 1.5 s, later ones 6.5 s apart.
    for (;;) {
        co_await Seconds(1.5f);
        ShowLight();
        co_await Seconds(5);
    }
}

}  // namespace Game
