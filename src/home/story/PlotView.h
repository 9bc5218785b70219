#pragma once

#include "app/views/BaseView.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/PointerEventData.h"
#include "home/story/PlotConfig.h"
#include "home/story/StoryBuildingType.h"

namespace Game {

/// Plays one plot over the screen: portraits on two sides, typed lines, thoughts, a letter and a phone call.
class PlotView final : public BaseView {
public:
    /// Plays a plot to its end; nothing happens for a plot below 1. `wasSkipped` hears of the skip button.
    static Routine Play(StoryBuildingType house, int roomId, int plotId, bool* wasSkipped = nullptr);

    void PlayPopupAnimation() override { OnShowCompleted(); }
    bool OnKeyBackClicked() override { return true; }

protected:
    void StartInit() override;

private:
    Routine Run(const PlotConfig& plot);
    Routine Speak(PlotConfigItem step);
    Routine Think(PlotConfigItem step);
    Routine ShowSpecialEvent(PlotConfigItem step);
    Routine TypeLine(std::string path, std::string key, float lockSeconds);
    Routine AwaitTap();
    void FillSide(std::string_view side, const std::vector<int>& roles, int speaker);
    void ClearStage();

    std::string _textTable;
    bool _wasTapped = false;
    bool _wasSkipped = false;
    RoutineHandle _playback;
};

}  // namespace Game
