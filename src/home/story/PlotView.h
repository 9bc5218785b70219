#pragma once

#include "app/views/BaseView.h"
#include "engine/tween/Tween.h"
#include "home/story/PlotConfig.h"
#include "home/story/StoryBuildingType.h"

namespace Engine {
class Animation;
}

namespace Game {

/// Plays one plot over the screen: portraits on two sides, typed lines, thoughts, a letter and a phone call.
class PlotView final : public BaseView {
public:
    /// Plays a plot to its end; nothing happens for a plot below 1. `wasSkipped` hears of the skip button.
    static Routine Play(StoryBuildingType house, int roomId, int plotId, bool* wasSkipped = nullptr);

    /// A line types at sixty letters a second, counted as the text system counts them, whatever the script.
    static float TypingSeconds(std::string_view line);

    void PlayPopupAnimation() override { OnShowCompleted(); }
    bool OnKeyBackClicked() override { return true; }

protected:
    void StartInit() override;

private:
    void InitScreenScale() const;
    void OnClickSkipButton();
    Routine PlayClip(std::string name) const;
    Routine PlayMiddleClear();
    Routine PlayClosePlotView();
    Routine Run(const PlotConfig& plot);
    Routine Speak(PlotConfigItem step);
    Routine Think(PlotConfigItem step);
    Routine ShowSpecialEvent(PlotConfigItem step);
    Routine ShowLetter(PlotConfigItem step);
    Routine ShowPhone(PlotConfigItem step);
    Routine TypeLine(std::string path, std::string key, float lockSeconds);
    Routine AwaitTap();
    void FillSide(std::string_view side, const std::vector<int>& roles) const;
    void ClearStage();

    std::string _textTable;
    Ref<Animation> _phone;
    /// A conversation is on the stage.
    bool _isShowText = false;
    PlotEventType _stepType = PlotEventType::None;
    /// The view is on its way out.
    bool _isInAni = false;
    bool _wasTapped = false;
    bool _wasSkipped = false;
    RoutineHandle _playback;
};

}  // namespace Game
