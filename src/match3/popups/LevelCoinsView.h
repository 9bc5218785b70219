#pragma once

#include "app/views/BaseView.h"
#include "match3/scene/LevelHooks.h"

namespace Game {

class GameData;

/// Stands before a coin level, into which only the boosters that are unlimited just now are taken.
class LevelCoinsView : public BaseView {
public:
    Event<std::shared_ptr<GameData>> OnGameDidPlay;
    Event<> OnNotEnoughLife;

    void Init(std::shared_ptr<GameData> gameData);
    void PlayDismissAnimaton() override;

protected:
    void StartInit() override;

private:
    void OnPlayClicked();

    std::shared_ptr<GameData> _gameData;
    LevelHooks::ShownPanels _eventPanels;
};

/// The same over a coin level that was left: playing tries again, and closing goes home.
class LevelCoinsFailView final : public LevelCoinsView {
public:
    Event<std::shared_ptr<GameData>>& OnLevelFailDidRetry = OnGameDidPlay;
    Event<> OnLevelFailDidDismiss;

    void OnCloseClicked() override;
    /// Lets the close that follows a play without lives keep the player in the level.
    void ClearOnLevelFailDidMiss() { OnLevelFailDidDismiss.Clear(); }
};

}  // namespace Game
