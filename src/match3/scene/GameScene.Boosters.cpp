// Selecting, aiming and paying for the four in-level boosters.

#include "match3/scene/GameScene.h"
#include "app/data/DataManager.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/wallet/BagData.h"
#include "engine/render/SortingGroup.h"
#include "match3/model/board/TilePage.h"
#include "match3/scene/guides/LevelGuideLayer.h"
#include "match3/scene/panels/BoosterButton.h"
#include "match3/scene/panels/GameRightUI.h"
#include "match3/scene/panels/UseBoosterLayer.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/boosters/BoardBoosters.h"

namespace Game {

// Clicking while a booster is selected cancels the selection, whichever button was clicked, so
// changing to another booster takes two clicks.
void GameScene::OnClickBooster(const Ref<BoosterButton>& button) {
    if (RewardsEffect::IsBusy()) {
        return;
    }
    if (_selectedBoosterButton) {
        CancelSelectedBoosterButton();
        return;
    }
    const PropID booster = button->BoosterPropID;
    // A button in guide mode skips the count, so a lesson works with an empty bag.
    if (!button->IsGuide() && DataManager::GetBagData().GetPropCount(booster) < 1) {
        ShowBuyBoosterAlert(booster);
        return;
    }
    // The shuffle mixes a board at rest.
    if (booster == PropID::Shuffle && IsBoardBusy()) {
        return;
    }
    // The selection is stored first because ShowUseBoosterLayer reads the booster from it.
    _selectedBoosterButton = button;
    button->SelectedBooster();
    if (_guideLayer) {
        _guideLayer->DidSelectedBoosterButton(booster);
    } else {
        ShowUseBoosterLayer();
    }
}

void GameScene::ShowUseBoosterLayer() {
    // The overlay is created once and reused, which also keeps the shuffle handler from being
    // bound twice.
    if (!_useBoosterLayer) {
        _useBoosterLayer = UseBoosterLayer::Create(_gameUIContainer);
        _useBoosterLayer->OnShuffeEvent += Bind(this, &GameScene::OnShuffeEvent);
    }
    const PropID booster = _selectedBoosterButton->BoosterPropID;
    _useBoosterLayer->Node().SetAsLastSibling();
    _useBoosterLayer->Reload(booster);
    _useBoosterLayer->ShowAction();
    _useBoosterLayer->SetBooster(*_selectedBoosterButton);
    // The board is lifted for boosters that need a cell to be tapped. The shuffle needs none, so
    // the board stays where it is.
    if (booster != PropID::Shuffle) {
        _tilePageLayer->SetSortingLayerName("GameAlert");
    }
    EnablePanels(false);
    _tilePageLayer->ClearTouchesAndSelects();
    _tilePageLayer->DisableHint();
}

void GameScene::LowerBoard() {
    if (const auto lift = _tilePageLayer->Get<SortingGroup>()) {
        lift->DestroyNow();
    }
}

// Ends a touch made while a booster is selected. An empty cell cancels the selection, but a cell
// that UseGameBooster refuses keeps it, so the player can tap another.
void GameScene::AimBooster(Vec2 location) {
    const PropID booster = _selectedBoosterButton->BoosterPropID;
    const TilePos cell = _tilePageLayer->GetTilePos(location);
    if (booster == PropID::Shuffle || _tilePage->IsTileEmpty(cell)) {
        CancelSelectedBoosterButton();
    } else if (_tilePageLayer->Family<BoardBoosters>().UseGameBooster(cell, booster,
                                                                      _selectedBoosterButton->Node().Position())) {
        OnDidUseBooster(booster);
    }
}

void GameScene::OnDidUseBooster(PropID booster) {
    // Using a booster counts as having moved, without which CheckLevelGoals grants no win.
    _hasMoved = true;
    _tilePage->CloseProtectRandom();
    if (!_selectedBoosterButton) {
        return;
    }
    // In a lesson the selection is emptied before the guide hears of the use, and the method
    // returns before the bag is charged.
    if (_guideLayer) {
        std::exchange(_selectedBoosterButton, nullptr)->UnselectedBooster();
        _guideLayer->DidUseBooster(booster);
        return;
    }
    // By now the effect has started, so a failed deduction is just logged and the selection still
    // ends.
    if (!_selectedBoosterButton->IsGuide() && !DataManager::GetBagData().Sub(booster, 1)) {
        Log::Warning("GameLayer OnDidUseBooster fail, PropID '{0}' count is <= 0", EnumName(booster));
    }
    CancelSelectedBoosterButton();
}

void GameScene::CancelSelectedBoosterButton() {
    if (!_useBoosterLayer || !_selectedBoosterButton) {
        return;
    }
    // The member is emptied first, while the local reference keeps the button at hand for the
    // steps below.
    const Ref<BoosterButton> button = std::exchange(_selectedBoosterButton, nullptr);
    _useBoosterLayer->UnSelectedBooster();
    // The button goes back under the right panel without jumping on screen, as its world placement
    // is kept.
    button->Node().SetParent(_gameRightUI->RightPanel(), Keep::World);
    button->SetOriginalScale(1);
    button->UnselectedBooster();
    LowerBoard();
    _useBoosterLayer->DismissAction();
    EnablePanels(true);
    _tilePageLayer->EnableHint();
}

}  // namespace Game
