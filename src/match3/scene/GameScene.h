#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/scenes/MainSource.h"
#include "app/views/AlertType.h"
#include "economy/wallet/PropID.h"
#include "engine/tween/Tween.h"
#include "framework/scenes/ZDSceneBase.h"
#include "framework/widgets/input/ZDEventKeyboard.h"
#include "match3/model/TilePos.h"
#include "match3/model/Vocabulary.h"

namespace Game {

class BoosterButton;
class GameData;
class GameLeftUI;
class GameRightUI;
class IAPTransaction;
class LevelCfg;
class LevelGuideLayer;
class PropClassify;
class SkipBonusMoves;
class TilePage;
class TilePageLayer;
class UseBoosterLayer;
enum class TALevelEndStatus : int;
enum class TAPayScene;

/// Runs one level from its loading to the way out. The level's status goes `Initing`, `Playing`, and then either
/// `Completed`, `LevelCompleted`, `BonusEffect`, `Success`, or `Fail`, from which a continue leads back to `Playing`.
class GameScene : public ZDSceneBase, public IKeyboardEvent {
public:
    /// Where a played level leads when it is left, in place of home: parlow-tools sends the levels that its editor
    /// play-tests back to the editor. Answers whether it took the level.
    static inline std::function<bool(const std::shared_ptr<LevelCfg>&)> LeaveToEditor;

    GameData& GetGameData() const { return *_gameData; }
    const Ref<TilePageLayer>& GetTilePageLayer() const { return _tilePageLayer; }
    const Ref<GameObject>& GameUIContainer() const { return _gameUIContainer; }
    const Ref<GameLeftUI>& GetGameLeftUI() const { return _gameLeftUI; }
    const Ref<GameRightUI>& GetGameRightUI() const { return _gameRightUI; }
    const Ref<LevelGuideLayer>& GetGuideLayer() const { return _guideLayer; }
    /// Whether a touch on the board would be heard now.
    bool IsTakingTouches() const;
    /// Holds the level still under a popup from outside it, as its own alerts do, and then lets it go on.
    void HoldUnderPopup(bool isHeld) { isHeld ? PauseGame() : ResumeGame(); }
    /// Puts a board that was lifted over a shade back on its own layers.
    void LowerBoard();
    /// Slide a panel off the screen, for a feature that wants the board alone.
    void HiddenGameLeftUI();
    void HiddenGameRightUI();

    void TransitionDidFinish() override;
    bool OnTouchBegan(const ZDTouchPtr& touch) override;
    void OnTouchMoved(const ZDTouchPtr& touch) override;
    void OnTouchEnded(const ZDTouchPtr& touch) override;
    bool OnKeyBackClicked() override;

    /// The gift packs that can be sold inside a level; `callBack`, when given, runs once the view has gone.
    void OpenBuyWinterSale(TAPayScene payScene, const Action<>& callBack = {});
    void OpenBuyChristmas24Sale(TAPayScene payScene, const Action<>& callBack = {});

    /// A main level lost often enough that its players are spared an advertisement: 5 or 8 times, or 10 and more.
    bool IsOpenProtect() const;

    // For play-testing.
    void TestSetLevelCompleted();
    void TestSetMoves();

protected:
    void AwakeWithData(const SceneParamPtr& param) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The level of a scene that was opened without one.
    virtual std::shared_ptr<LevelCfg> GetDefaultLevel();
    virtual void LoadResources();
    virtual void InitGoalPanel();
    virtual void InitSkillPanel();
    virtual Vec2 OnGetGoalPosition(GoalType goalType);
    virtual void OnUpdateCollectGoal(GoalType goalType, int count, bool animated);
    virtual void LevelCompleted();

    /// Teaches what the level has to teach, and then starts it.
    void CheckGuide();

    std::shared_ptr<GameData> _gameData;
    Ref<TilePageLayer> _tilePageLayer;
    Ref<GameObject> _gameUIContainer;
    Ref<GameLeftUI> _gameLeftUI;

private:
    using Boosters = std::vector<PlayOnBoosterType>;

    // Loading and leaving: GameScene.cpp
    void ConnectBoard();
    void InitBg();
    void ReplaceMainScene(MainSource mainSource);
    void ReplaceGameScene(std::shared_ptr<GameData> gameData);
    void StopEverything();
    /// Calls back after that much game time, unless the scene is left first.
    void After(float seconds, Action<> callback);

    // GameScene.Start.cpp
    void MoveInPageLayer();
    void StakeLife();
    /// At either end of the level: pays for the boosters taken along, and leaves the next start nothing to charge.
    void SettleStakes();
    Routine RetryInitAds();
    bool ElementGuide();
    void OnGuideEnded();
    void UsePreProps();
    /// The welcome back's bonus moves, counted into the level already, shown arriving on the moves counter.
    void ShowReturnMoves(float& delay);
    bool CheckAdd3Moves(float& delay);
    bool CheckUsePreProps(float& delay);
    bool CheckWinStreak(float& delay);
    bool HasRoomForStartEffects() const;
    bool IsWinStreakDue() const;
    bool OnReadyStartEffect();
    void StartGame();

    // GameScene.Play.cpp
    void EnablePanels(bool enabled);
    /// Touches, panels and hints together.
    void EnableInput(bool enabled);
    bool IsBoardBusy() const;
    /// Nothing moves, and every collected piece has reached the panel.
    bool IsAtRest() const;
    void OnDidExchangeElements();
    void OnDidRepairElements();
    void OnDidCollectGoal(GoalType goalType, int count, bool animated);
    void TellGuideOfRest();
    void CheckLevelGoals();
    void CheckMovable();
    void Reshuffle();
    void OnShuffeEvent();
    void OnShuffleElementsSuccess();
    void OnShuffleElementsFail();
    void PauseGame();
    void ResumeGame();
    void OnGameSettingsDidQuit();
    void ShowQuitLevelAlert();

    // GameScene.Boosters.cpp
    void OnClickBooster(const Ref<BoosterButton>& button);
    void ShowUseBoosterLayer();
    void AimBooster(Vec2 location);
    void OnDidUseBooster(PropID booster);
    void CancelSelectedBoosterButton();

    // GameScene.Win.cpp
    void RecordMainWin();
    /// Won levels count for the weekly mission's level tasks.
    void ReportWinToMissions() const;
    void ShowLevelCompleted();
    void StartBonusEffect();
    void BonusEffect();
    bool BonusRemainMoves();
    void ConvertMove(TilePos cell, Vec2 from);
    void OnDidExplodeBonusEffect(EffectType effect, TilePos cell);
    void FlyBonusCoin(TilePos cell, int coins);
    void SkipBonusMovesAction();
    void BonusEffectDone();
    void GameSuccess();
    void ShowGameSuccessAlert();

    // GameScene.Fail.cpp
    void ShowOutofMoves();
    void ShowPlayOnAlert(bool isOutMove);
    void ReportPlayOnOffer();
    void OnPlayOnAlertDidPlayOn(int moves, const Boosters& boosters, int coins);
    void OnPlayOnAlertDidWatchExtraAd(int moves, const Boosters& boosters);
    /// What follows the shop, or a pack: the continue that came with it, or the offer once more.
    void ContinueAfterPurchase();
    void GrantContinue(int moves, const Boosters& boosters, float restAfterBoosters);
    void AddMovesDone();
    /// Both answers are reported through their callbacks; a question that cannot be shown counts as `onStay`.
    void AskToQuit(Action<> onStay, Action<> onQuit);
    void OnGiveUpGame();
    /// The one bookkeeping of a level that was lost or left.
    void GameFail(TALevelEndStatus ending);
    void ReportLevelEnd(TALevelEndStatus ending);
    void ShowGameFailAlert(MainSource mainSource);
    void OnShowFailView(MainSource mainSource, std::shared_ptr<GameData> retry);

    // GameScene.Purchases.cpp
    void OpenGiftPack(AlertType popup, TAPayScene payScene, const Action<>& callBack);
    void ShowBuyBoosterAlert(PropID booster);
    void ShowBuyBoosterAlert(MainSource mainSource, const GameData& retry, PropID booster);
    void OnShowBuyLifeView(MainSource mainSource, const std::shared_ptr<GameData>& retry);
    void SetPurchaseStage();
    void PurchaseCompleted(const IAPTransaction& transaction);
    /// Dims all but the boosters, to which the goods fly.
    void RaiseFlightTargets(const PropClassify& goods);
    void LowerFlightTargets(const PropClassify& goods);
    /// Bought coins land in a bar of their own below the goals panel, clear of its tabs, and the bar goes back home
    /// after.
    void PlaceCoinBarBelowGoals();
    void ReturnCoinBar();
    Ref<GameObject> BlackMask() const { return _gameUIContainer->Child("BlackMask"); }

    std::shared_ptr<TilePage> _tilePage;
    Ref<GameRightUI> _gameRightUI;
    /// Where the reward layer keeps its coin bar, while the bar waits below the goals for a purchase's coins.
    std::optional<Vec3> _coinBarHome;
    Ref<GameObject> _gameAlertContainer;
    Ref<UseBoosterLayer> _useBoosterLayer;
    Ref<BoosterButton> _selectedBoosterButton;
    Ref<LevelGuideLayer> _guideLayer;
    Ref<SkipBonusMoves> _skipBonusMoves;

    /// A popup or an overlay is teaching.
    bool _guide = false;
    bool _enableTouch = false;
    /// Boosters that found no room at the start are waiting for the board to settle.
    bool _prepareStartEffect = false;
    bool _outMoveShowing = false;
    bool _isLost = false;
    /// The player has swapped, tapped a piece or used a booster, or the level asked for nothing. What the board does
    /// on its own before that, as the opening pieces fall and match, never wins the level.
    bool _hasMoved = false;
    bool _isConvertingMoves = false;
    /// Moves that have left the counter and have not yet become a special piece.
    int _waitingBonusEffectCount = 0;

    /// The last purchase came with a free continue.
    bool _purchasePlayOn = false;
    /// Real time of the last test win.
    std::optional<double> _finishGmTime;
};

}  // namespace Game
