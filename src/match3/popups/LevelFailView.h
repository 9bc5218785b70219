#pragma once

#include "match3/popups/LevelView.h"

namespace Game {

/// The start view once more, over a level that was lost: playing tries again, and closing goes home.
class LevelFailView final : public LevelView {
public:
    Event<std::shared_ptr<GameData>>& OnLevelFailDidRetry = OnGameDidPlay;
    Event<> OnLevelFailDidDismiss;

    void OnCloseClicked() override;
    /// Lets the close that follows a play without lives keep the player in the level.
    void ClearOnLevelFailDidMiss() { OnLevelFailDidDismiss.Clear(); }

protected:
    void OnShowCompleted() override;
    void OnRecycle() override;
    bool IsOutSideClose() const override { return false; }
    void JudgePropGuide() override {}
};

}  // namespace Game
