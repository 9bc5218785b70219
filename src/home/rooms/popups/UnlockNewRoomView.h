#pragma once

#include "app/views/BaseView.h"
#include "home/story/StoryBuildingType.h"

namespace Game {

/// Announces the next room of the main house. The story moves on as it opens; however it closes, the room is entered.
class UnlockNewRoomView : public BaseView {
public:
    /// Runs when the new room's first plot has been played.
    void SetPlotFinishEvent(Action<> callBack) { _plotFinishEvent = std::move(callBack); }
    void ReinvokeInOnEnable() override;
    /// The play button, the close button, a tap outside and the back key: the first while it stands still.
    void OnCloseClicked() override;

protected:
    virtual StoryBuildingType House() const { return StoryBuildingType::Main; }
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }
    void OnDismissCompleted() override;

private:
    Action<> _plotFinishEvent;
    bool _hasNewRoom = false;
    bool _isClick = false;
};

/// Sits on the continue hint of the room views; the hint's clips do the moving.
class ContinueAniCtrl final : public Component {
protected:
    void Start() override {}
    void Update() override {}
};

/// The same for the next rescue.
class HelpUnlockNewRoomView final : public UnlockNewRoomView {
protected:
    StoryBuildingType House() const override { return StoryBuildingType::Help; }
};

}  // namespace Game
