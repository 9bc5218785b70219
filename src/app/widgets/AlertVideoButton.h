/*
 * Adds a video icon, a time display and a choice of two styles to the dialog button. ShowTimeLabel
 * and HiddenTimeLabel only swap what is visible; StartUpdateTime runs the countdown, so a caller
 * that wants both calls both.
 */
#pragma once

#include "app/widgets/AlertButton.h"
#include "framework/widgets/text/ZDUILabel.h"

namespace Game {

NAMED_ENUM(VideoButtonStyle, Blue = 0, Green);

/// A button that offers a video, or counts down to the next one.
class AlertVideoButton : public AlertButton {
public:
    // Must give the seconds left at the moment of the call, since it is asked again at every
    // refresh.
    Callback<int()> OnGetRemainSeconds;
    // Runs after zero has been shown. A countdown stopped earlier does not reach it.
    Event<> OnUpdateTimeFinished;

    Ref<ZDImage> VideoIcon() const { return Find<ZDImage>("VideoIcon"); }
    Ref<ZDImage> TimeIcon() const { return Find<ZDImage>("TimeIcon"); }
    Ref<ZDUILabel> TimeLabel() const { return Find<ZDUILabel>("TimeLabel"); }

    void SetEnabled(bool enabled) override;
    void ShowLoadingTitle() { ButtonTitleText().SetLocalized("Common.Loading", LocalizedFileTag::Common); }
    void ShowWatchTitle() { ButtonTitleText().SetLocalized(_watchLocalizedKey, _watchLocalizedFileTag); }
    void ShowTimeLabel() { ShowTime(true); }
    void HiddenTimeLabel() { ShowTime(false); }
    void StartUpdateTime();
    void StopUpdateTime() { _countdown.Stop(); }
    /// Shows and answers the remaining seconds.
    int UpdateTimeLabel();

    void Expose(Fields& fields) override;

protected:
    virtual std::string GetVideoIconAtlas(bool enabled) const;
    Color GetButtonTitleOutline(bool enabled) const override;
    Color GetButtonTitleShadow(bool enabled) const override;

private:
    bool IsGreen() const { return _buttonStyle == VideoButtonStyle::Green; }
    void ShowTime(bool isShown);
    Routine CountDown();

    VideoButtonStyle _buttonStyle = VideoButtonStyle::Blue;
    std::string _watchLocalizedKey = "Common.Watch";
    LocalizedFileTag _watchLocalizedFileTag = LocalizedFileTag::Common;
    // While set, SetEnabled and ShowTime leave the icon alone; it does not itself hide the icon.
    bool _hiddenVideoIcon = false;
    RoutineHandle _countdown;
};

}  // namespace Game
