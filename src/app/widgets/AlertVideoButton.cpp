/*
 * Draws the button by style and state, and runs its countdown. The remaining time is asked for
 * again at each step, so the display follows its source and does not count by itself.
 */
#include "app/widgets/AlertVideoButton.h"

#include "app/data/DataConstant.h"
#include "app/util/CommonUtil.h"
#include "framework/widgets/MonoHelper.h"

namespace Game {

void AlertVideoButton::SetEnabled(bool enabled) {
    AlertButton::SetEnabled(enabled);
    if (const Ref<ZDImage> icon = VideoIcon(); icon && !_hiddenVideoIcon) {
        icon->SetAtlasName(GetVideoIconAtlas(enabled));
    }
}

std::string AlertVideoButton::GetVideoIconAtlas(bool enabled) const {
    // Disabled wins over style: a disabled green button gets _2, an enabled green one _3 and an
    // enabled blue one _1.
    return !enabled ? "Common-videoIcon_2" : IsGreen() ? "Common-videoIcon_3" : "Common-videoIcon_1";
}

Color AlertVideoButton::GetButtonTitleOutline(bool enabled) const {
    return enabled && !IsGreen() ? DataConstant::BlueOutlineColor : AlertButton::GetButtonTitleOutline(enabled);
}

Color AlertVideoButton::GetButtonTitleShadow(bool enabled) const {
    if (!enabled) {
        return DataConstant::GrayShadowColor;
    }
    return IsGreen() ? DataConstant::GreenShadowColor : DataConstant::BlueShadowColor;
}

void AlertVideoButton::ShowTime(bool isShown) {
    MonoHelper::SetObjectActive(Find("TimeIcon"), isShown);
    MonoHelper::SetObjectActive(Find("TimeLabel"), isShown);
    MonoHelper::SetObjectActive(Find("ButtonTitle"), !isShown);
    if (!_hiddenVideoIcon) {
        MonoHelper::SetObjectActive(Find("VideoIcon"), !isShown);
    }
}

void AlertVideoButton::StartUpdateTime() {
    // Ends an earlier countdown first, so that two never run on one button.
    StopUpdateTime();
    UpdateTimeLabel();
    _countdown = StartRoutine(CountDown());
}

int AlertVideoButton::UpdateTimeLabel() {
    // A time already past counts as zero: -5 is shown and returned as 0.
    const int seconds = std::max(0, OnGetRemainSeconds());
    if (const Ref<ZDUILabel> label = TimeLabel()) {
        label->SetText(CommonUtil::TimeFormatting(seconds, true));
    }
    return seconds;
}

Routine AlertVideoButton::CountDown() {
    // With 2 seconds left it shows 2, 1 and 0, waiting between them, then reports the finish. With
    // none left it finishes without a wait.
    while (UpdateTimeLabel() > 0) {
        co_await RealSeconds(1);
    }
    OnUpdateTimeFinished.Run();
}

void AlertVideoButton::Expose(Fields& fields) {
    AlertButton::Expose(fields);
    fields("style", _buttonStyle);
    fields("watchKey", _watchLocalizedKey);
    fields("watchTable", _watchLocalizedFileTag);
    fields("hideIcon", _hiddenVideoIcon);
}

}  // namespace Game
