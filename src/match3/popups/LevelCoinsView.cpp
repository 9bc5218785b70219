/*
 * Shows a coin level before it is played and, in the derived view, after it was left. Init
 * supplies the game data and lays out the event panels, and the play button then leads to one of
 * two events, depending on lives.
 */
#include "match3/popups/LevelCoinsView.h"

#include "app/data/DataManager.h"
#include "economy/wallet/BagData.h"
#include "match3/popups/LevelView.h"
#include "match3/scene/LevelLooks.h"

namespace Game {

void LevelCoinsView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/PlayBtn", Bind(this, &LevelCoinsView::OnPlayClicked));
}

void LevelCoinsView::Init(std::shared_ptr<GameData> gameData) {
    _gameData = std::move(gameData);
    ShowLevelNumber(*Child("Container/Title/Text"), *_gameData);
    _eventPanels.LayOut(*Child("Container"), *_gameData);
}

void LevelCoinsView::PlayDismissAnimaton() {
    constexpr float kPanelsLeave = 0.25f;
    // The panels are sent off once, not again while the popup is already moving.
    if (!IsAnimating()) {
        _eventPanels.Leave(kPanelsLeave);
    }
    BaseView::PlayDismissAnimaton();
}

void LevelCoinsView::OnPlayClicked() {
    using enum PropID;
    if (!_gameData) {
        return;
    }
    OnDismissCompleted();
    if (!LevelView::HasLife()) {
        OnNotEnoughLife.Run();
        return;
    }
    for (const auto& [unlimited, booster] :
         {std::pair(InfiniteRainbow, Rainbow), {InfiniteTNT, Bomb}, {InfiniteScrew, RowCol}}) {
        // With only InfiniteTNT still running, one Bomb marked as unlimited is added.
        if (DataManager::GetBagData().GetInfiniteItemTime(unlimited) > 0) {
            _gameData->PreProps.push_back({.PropId = booster, .IsUnlimited = true});
        }
    }
    OnGameDidPlay.Run(_gameData);
}

void LevelCoinsFailView::OnCloseClicked() {
    OnDismissCompleted();
    OnLevelFailDidDismiss.Run();
}

}  // namespace Game
