// Touches, moves, and the verdict after each change of the board.

#include "match3/scene/GameScene.h"
#include "app/data/DataConstant.h"
#include "app/util/HapticHelper.h"
#include "assets/sound/SoundEngine.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/ZDAnimationUtil.h"
#include "match3/model/board/GameData.h"
#include "match3/model/board/TilePage.h"
#include "match3/model/matching/RepairController.h"
#include "match3/scene/LevelLooks.h"
#include "match3/scene/guides/LevelGuideLayer.h"
#include "match3/scene/panels/GameLeftUI.h"
#include "match3/scene/panels/GameRightUI.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/effects/AnimationLayer.h"
#include "services/analytics/TAEvents.h"

namespace Game {

// Both gates must be open: the switch is closed during shuffles and effects, and the status rules
// out levels that are starting, paused or decided.
bool GameScene::IsTakingTouches() const {
    return _enableTouch && _gameData->Status == GameStatus::Playing;
}

void GameScene::Update() {
    if (IsTakingTouches()) {
        UpdateInput();
    }
}

bool GameScene::OnTouchBegan(const ZDTouchPtr& touch) {
    if (_gameRightUI) {
        _gameRightUI->DismissGameSettings();
    }
    // With a booster selected, the beginning and the movement of a touch are kept from the board;
    // its end picks the cell in AimBooster.
    if (!_selectedBoosterButton) {
        _tilePageLayer->OnTouchBegan(touch->Location());
    }
    return true;
}

void GameScene::OnTouchMoved(const ZDTouchPtr& touch) {
    if (!_selectedBoosterButton) {
        _tilePageLayer->OnTouchMoved(touch->Location());
    }
}

void GameScene::OnTouchEnded(const ZDTouchPtr& touch) {
    if (_selectedBoosterButton) {
        AimBooster(touch->Location());
    } else {
        _tilePageLayer->OnTouchEnded(touch->Location());
    }
}

void GameScene::EnablePanels(bool enabled) {
    for (BaseUIPanel* panel : std::initializer_list<BaseUIPanel*>{_gameLeftUI.Get(), _gameRightUI.Get()}) {
        if (panel) {
            panel->SetEnabled(enabled);
        }
    }
}

void GameScene::HiddenGameLeftUI() {
    if (_gameLeftUI) {
        _gameLeftUI->HiddenUI(true);
    }
}

void GameScene::HiddenGameRightUI() {
    if (_gameRightUI) {
        _gameRightUI->HiddenUI(true);
    }
}

// Switches touches, panels and the hint together, so that no hint runs on a board that cannot be
// played.
void GameScene::EnableInput(bool enabled) {
    _enableTouch = enabled;
    EnablePanels(enabled);
    if (enabled) {
        _tilePageLayer->EnableHint();
    } else {
        _tilePageLayer->DisableHint();
    }
}

bool GameScene::IsBoardBusy() const {
    return _tilePageLayer->IsRepairingElements();
}

// At rest means that pieces have stopped falling and that the goal display has caught up with what
// was collected.
bool GameScene::IsAtRest() const {
    return !IsBoardBusy() && _gameData->Goals.IsDisplayDone();
}

// Books one swap: the round and the move are counted first, then the counter, the guide and the
// verdict work with the new numbers.
void GameScene::OnDidExchangeElements() {
    _hasMoved = true;
    _gameData->AddRound();
    _gameData->ConsumeMoves(1);
    // Comparing for equality posts the warning on the move that reaches the number, not again on
    // those after it.
    if (_gameData->Moves == kFewMoves && !_gameData->Goals.IsCoinLevel) {
        ZDEventCenter::Instance().PostEvent(DataConstant::GameEvent_NotEnoughMove);
    } else if (_gameData->Moves == 1) {
        ZDEventCenter::Instance().PostEvent(DataConstant::GameEvent_GameMoveRemain2);
    }
    _gameLeftUI->UpdateMovesLabel();
    if (_guideLayer) {
        _guideLayer->DidExchangeElements();
    }
    CheckLevelGoals();
}

// Runs when the board has settled, and what follows depends on the status. Completed and Fail are
// verdicts reached while pieces still moved, so CheckLevelGoals is asked again and can now open
// what comes next.
void GameScene::OnDidRepairElements() {
    TellGuideOfRest();
    switch (_gameData->Status) {
        case GameStatus::Completed:
        case GameStatus::Fail: return CheckLevelGoals();
        case GameStatus::BonusEffect: return BonusEffect();
        case GameStatus::LevelCompleted:
        case GameStatus::Success: return;
        default: break;
    }
    // The board settles once more when these have been placed.
    if (float delay = 0; CheckUsePreProps(delay) || CheckWinStreak(delay)) {
        return;
    }
    // Gives touches back if OnReadyStartEffect took them. Being an "or", it cannot switch them off
    // or on for another reason.
    _enableTouch |= std::exchange(_prepareStartEffect, false);
    CheckLevelGoals();
    CheckMovable();
}

Vec2 GameScene::OnGetGoalPosition(GoalType goalType) {
    return _gameLeftUI->GetGoalPosition(goalType);
}

void GameScene::OnUpdateCollectGoal(GoalType goalType, int count, bool animated) {
    if (!_gameData->Goals.IsDisplayCompleted(goalType)) {
        _gameLeftUI->DidCollectGoal(goalType, count, animated);
    }
}

// A landing piece may be the last thing IsAtRest was waiting for, so the guide and the verdict are
// asked here as well as after a settling.
void GameScene::OnDidCollectGoal(GoalType goalType, int count, bool animated) {
    OnUpdateCollectGoal(goalType, count, animated);
    TellGuideOfRest();
    CheckLevelGoals();
}

void GameScene::TellGuideOfRest() {
    if (_guideLayer && IsAtRest() && !_gameData->Shuffling) {
        _guideLayer->DidRepairElements();
    }
}

// Decides between winning, losing and playing on. It may be called at any time and repeatedly: the
// verdict is fixed at once, but the result is shown by the call that finds the board at rest.
void GameScene::CheckLevelGoals() {
    GameStatus& status = _gameData->Status;
    // The comparison relies on the order of GameStatus. Completed and Fail must stay below
    // BonusEffect, or a verdict waiting for the board to settle would never be carried out.
    const bool isDecided = status == GameStatus::LevelCompleted || status >= GameStatus::BonusEffect || _isLost;
    // A coin level is won by using up its moves, other levels by their goals. Goals met with the
    // last move win, because the win is tested before the loss.
    const bool won =
        _hasMoved && (_gameData->Goals.IsCoinLevel ? _gameData->IsOutOfMoves() : _gameData->Goals.IsCompleted());
    if (isDecided || _outMoveShowing || (!won && !_gameData->IsOutOfMoves())) {
        return;
    }
    // Later calls find the status at Completed already, so the event is posted once.
    if (won && status != GameStatus::Completed) {
        ZDEventCenter::Instance().PostEvent(DataConstant::GameEvent_Success);
    }
    status = won ? GameStatus::Completed : GameStatus::Fail;
    // Cancelling switches panels and hint back on, so it has to come before input is disabled.
    CancelSelectedBoosterButton();
    EnableInput(false);
    if (!IsAtRest()) {
        return;  // The next piece to land, or the settling, asks again.
    }
    if (won) {
        LevelCompleted();
    } else {
        ShowOutofMoves();
    }
}

// Looks for a possible move on a board in play and mixes the board if there is none. Completed
// goals or a running shuffle make that unnecessary.
void GameScene::CheckMovable() {
    constexpr int kFewestToShuffle = 4;
    constexpr int kLastOpeningRound = 2;
    if (_gameData->Status != GameStatus::Playing) {
        return;
    }
    _tilePage->CheckMovable();
    if (_tilePage->GetMatchHintsCount() > 0 || _gameData->Shuffling || _gameData->Goals.IsCompleted()) {
        return;
    }
    if (const RepairController& repair = _tilePageLayer->Repair();
        repair.HasFreeRainbow() && _tilePageLayer->Elements().HasNormalElement()) {
        // A rainbow with a piece to sweep is a move, so the board is mixed only where that has a chance of giving a
        // better one.
        if (std::ssize(repair.GetShuffleElementNodes(false)) < kFewestToShuffle) {
            return;
        }
        if (_gameData->Round <= kLastOpeningRound) {
            _tilePage->CheckRainbowMovable();
            return;
        }
    }
    Log::Info("GameScene: can not moveable!~!~ : {0}", _gameData->Round);
    Reshuffle();
}

// Input is closed and Shuffling set before the warning delay, so no move can slip in during those
// 0.3 seconds.
void GameScene::Reshuffle() {
    constexpr float kWarningSeconds = 0.3f;
    EnableInput(false);
    ++_gameData->EventLevel.ShuffleNum;
    _gameData->Shuffling = true;
    SoundManager::PlayEffect(SoundEffect::NoMoves);
    After(kWarningSeconds, Bind(this, [this] {
              HapticHelper::QueueVibrate(HapticHelper::NoMovesParmas);
              _tilePageLayer->Repair().ShuffleElements(false);
          }));
}

void GameScene::OnShuffeEvent() {
    constexpr float kWindUpSeconds = 0.5f;
    if (IsBoardBusy()) {
        return;
    }
    // Paying comes first because it ends the selection, which enables the panels again;
    // EnableInput below then closes them for the shuffle.
    OnDidUseBooster(PropID::Shuffle);
    _gameData->Shuffling = true;
    EnableInput(false);
    HapticHelper::QueueVibrate(HapticHelper::ShuffleParmas);
    SoundManager::PlayEffect(SoundEffect::UseBoosterShuffle);
    _tilePageLayer->Animations().PlayAnimationBoosterShuffle();
    After(kWindUpSeconds, Bind(this, [this] { _tilePageLayer->Repair().ShuffleElements(true); }));
}

void GameScene::OnShuffleElementsSuccess() {
    // Clearing the flag first matters, as TellGuideOfRest stays silent while it is set. A call
    // without a running shuffle does nothing.
    if (std::exchange(_gameData->Shuffling, false)) {
        TellGuideOfRest();
        // The level may have been decided during the shuffle, in which case input stays off.
        EnableInput(_gameData->Status == GameStatus::Playing);
    }
}

// A board that cannot be mixed into a playable one loses the level directly, without an offer of
// more moves.
void GameScene::OnShuffleElementsFail() {
    _gameData->Shuffling = false;
    GameFail(TALevelEndStatus::Fail);
}

void GameScene::PauseGame() {
    _gameData->Status = GameStatus::Paused;
    _enableTouch = false;
    EnablePanels(false);
    ZDAnimationUtil::PauseAnimtion();
}

void GameScene::ResumeGame() {
    _gameData->Status = GameStatus::Playing;
    _outMoveShowing = false;
    _enableTouch = true;
    EnablePanels(true);
    ZDAnimationUtil::ResumeAnimation();
}

// The key counts as handled in every case. It does nothing during a lesson or outside play,
// cancels a selected booster, and otherwise asks to quit.
bool GameScene::OnKeyBackClicked() {
    if (_gameData->Status != GameStatus::Playing || _guideLayer) {
        return true;
    }
    if (_selectedBoosterButton) {
        CancelSelectedBoosterButton();
    } else {
        OnGameSettingsDidQuit();
        if (_gameRightUI) {
            _gameRightUI->DismissGameSettings();
        }
    }
    return true;
}

void GameScene::OnGameSettingsDidQuit() {
    if (RewardsEffect::IsBusy() || IsBoardBusy() || _gameData->Shuffling || _gameData->Status != GameStatus::Playing) {
        return;
    }
    // With a life at stake the player is asked first; without one the level is left at once and no
    // loss is booked.
    if (_gameData->NeedCostLife) {
        ShowQuitLevelAlert();
    } else {
        ReplaceMainScene(MainSource::PuzzleQuit);
    }
}

void GameScene::ShowQuitLevelAlert() {
    // Pausing comes before the question because, if no popup opens, AskToQuit calls ResumeGame
    // straight away.
    PauseGame();
    AskToQuit(Bind(this, &GameScene::ResumeGame), Bind(this, [this] { GameFail(TALevelEndStatus::Exit); }));
}

void GameScene::TestSetLevelCompleted() {
    // A test button that is hammered wins once.
    constexpr float kSecondsBetweenUses = 5;
    if (_gameData->Status != GameStatus::Playing ||
        (_finishGmTime && Time::RealNow() - *_finishGmTime < kSecondsBetweenUses)) {
        return;
    }
    _finishGmTime = Time::RealNow();
    Log::Info("TestSetLevelCompleted!!!!");
    TestSetMoves();
    for (const GoalItem& goal : _gameData->Goals.GoalItems()) {
        // The loop sees the goals as const, so each is fetched again by type to be changed.
        // Collected and displayed counts are both filled, since the verdict waits for the display
        // too.
        GoalItem& item = *_gameData->Goals.GetGoalItem(goal.Type);
        item.Collect(item.Count());
        item.DidCollect(item.DisplayCount());
    }
    CheckLevelGoals();
}

void GameScene::TestSetMoves() {
    _gameData->Moves = 2;
    _gameLeftUI->UpdateMovesLabel();
}

}  // namespace Game
