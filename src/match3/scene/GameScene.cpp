// Building the level, and leaving it.

#include "match3/scene/GameScene.h"

#include "match3/scene/LevelHooks.h"
#include "match3/scene/guides/LevelGuideLayer.h"

#include "app/config/DataConfig.h"
#include "app/data/DataManager.h"
#include "app/scenes/GameSceneManager.h"
#include "app/startup/AppLifeCycle.h"
#include "app/startup/ApplicationHelper.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "assets/ResManager.h"
#include "assets/sound/SoundEngine.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/runtime/ZDScheduler.h"
#include "framework/widgets/ZDAnimationUtil.h"
#include "home/story/StoryData.h"
#include "match3/model/board/GameData.h"
#include "match3/model/board/TilePage.h"
#include "match3/model/levelfile/LevelCfg.h"
#include "match3/model/matching/RepairController.h"
#include "match3/scene/LevelPools.h"
#include "match3/scene/panels/GameLeftUI.h"
#include "match3/scene/panels/GameRightUI.h"
#include "match3/view/board/TilePageLayer.h"

namespace Game {

// Builds a level's scene from the data handed to it, and takes the scene down again. Loading goes
// in a fixed order: game data, loading hooks, tile page, resources, board, then the panels, each
// step using what the one before it set. The board's events are tied to the scene's handlers here,
// and the panels they update are created just after. Both ways out go through StopEverything
// first, so that no delayed callback reaches a scene being left.
void GameScene::AwakeWithData(const SceneParamPtr& param) {
    // Null when there is no parameter or it is of another type; both cases, like a request without
    // data, fall back to the default level.
    const auto* request = dynamic_cast<const SceneParamPuzzle*>(param.get());
    if (request && request->Data) {
        _gameData = request->Data;
    } else {
        Log::Info("Game.AwakeWithData: not gamedata");
        _gameData = std::make_shared<GameData>(GetDefaultLevel());
    }
    // Runs before the goals and the tile page are read, so a handler that changes the game data is
    // taken into account.
    LevelHooks::Instance().OnLoading.Run(*_gameData);
    // Only what the board clears by itself waits for a move: a try-out that asks for nothing is won at once.
    _hasMoved = !_gameData->Goals.IsCoinLevel && _gameData->Goals.IsCompleted();
    _tilePage = _gameData->CurrentTilePage();
    _gameData->StartCollectCounting();
    Input::SetMultiTouchEnabled(false);
    // Needs `_tilePage`, which LoadResources passes on to prepare the pools, and comes before the
    // board is initialised.
    LoadResources();
    ConnectBoard();

    _gameUIContainer = World::Find("GameUI");
    InitGoalPanel();
    InitSkillPanel();
    _gameAlertContainer = World::Find("GameAlert");
    AlertManager::Instance().SetAlertNode(_gameAlertContainer->Get<ZDNode>());
    AlertManager::Instance().SetTopNode(World::Find("TopCanvas"));
    if (_gameData->IsPlayTest) {
        // A try-out from the editor names the language that its texts are shown in.
        const Ref<GameObject> buttons = _gameUIContainer->Child("TopUI/TestButtons");
        buttons->SetActive(true);
        buttons->Child<Text>("Language/Text")
            ->SetText(ApplicationHelper::GetNameCN(ZDLanguageManager::CurrentGameLanguage()));
    }
    _gameUIContainer->Child("TopUI")->SetAsLastSibling();
    SetPurchaseStage();
    // Without a request this scene makes the call itself, as the step that follows loading.
    if (!request) {
        TransitionDidFinish();
    }
}

std::shared_ptr<LevelCfg> GameScene::GetDefaultLevel() {
    return DataConfig::Instance().GetLevelCfg(1);
}

void GameScene::LoadResources() {
    LevelPools::Prepare(*_tilePage);
    AppLifeCycle::Instance().EnterGameScene();
    InitBg();
}

// Picks the backdrop by priority: the first hook that returns a key, then the story room's picture
// if the main storyline is unlocked, then the blurred one.
void GameScene::InitBg() {
    const Vec2 kRoomSize(14.4f, 26);
    std::string key;
    for (const auto& backdrop : LevelHooks::Instance().Backdrops) {
        // Assigns the outer `key`, so after the loop it holds the first answer found, or is empty
        // if no hook gave one.
        if (key = backdrop(); !key.empty()) {
            break;
        }
    }
    if (key.empty()) {
        key = Cache::IsUnlockMainPL()
                  ? fmt::format("Webp/GameLayerBg/level_backdrop_{}.bytes", DataManager::GetStoryData().RoomID)
                  : "BlurBg/level_backdrop.bytes";
    }
    const auto background = World::Find("GameBg")->Get<SpriteRenderer>();
    // If the picture fails to load, the background keeps the sprite and scale it had.
    if (const SpritePtr sprite = Sprite::Load(key)) {
        background->SetSprite(sprite);
        // Each axis is scaled on its own to fill the room: a sprite of 7.2 by 13 units gets a
        // scale of 2 by 2.
        background->Node().SetLocalScale(kRoomSize / sprite->Size());
    }
}

// Initialises the board and then subscribes to it, so whatever Init raises itself is not heard
// here. Several handlers use `_gameLeftUI`, which InitGoalPanel creates later; the board must not
// raise those events before then.
void GameScene::ConnectBoard() {
    _tilePageLayer = Child<TilePageLayer>("TilePageLayer");
    TilePageLayer& board = *_tilePageLayer;
    board.Node().SetActive(true);
    board.Init(_gameData, _tilePage);
    board.OnDidExchangeElements += Bind(this, &GameScene::OnDidExchangeElements);
    board.OnDidRepairElements += Bind(this, &GameScene::OnDidRepairElements);
    board.OnReadyStartEffect += Bind(this, &GameScene::OnReadyStartEffect);
    // Assigned and not added, because the board needs one position back as the answer.
    board.OnGetGoalPosition = Bind(this, &GameScene::OnGetGoalPosition);
    board.OnDidCollectGoal += Bind(this, &GameScene::OnDidCollectGoal);
    board.OnUpdateGoal += Bind(this, [this](GoalType goalType) { _gameLeftUI->UpdateGoal(goalType); });
    board.OnDidExplodeBonusEffect += Bind(this, &GameScene::OnDidExplodeBonusEffect);
    board.OnDidMakeEffect += Bind(this, [this](const ElementPtr& special) {
        // There may be no guide layer, in which case the new piece is simply not reported.
        if (_guideLayer) {
            _guideLayer->DidMakeEffect(special);
        }
    });
    // Changes the panel's figure only; the game data's coins are not touched here.
    board.OnCollectCoin += Bind(this, [this] { _gameLeftUI->AddBonusCoins(1); });
    board.OnDisableTouch += Bind(this, [this] { EnableInput(false); });
    // The board may ask for touches back after the level is decided; the status check then keeps
    // input off.
    board.OnEnableTouch += Bind(this, [this] { EnableInput(_gameData->Status <= GameStatus::Playing); });
    board.Repair().OnShuffleElementsSuccess += Bind(this, &GameScene::OnShuffleElementsSuccess);
    board.Repair().OnShuffleElementsFail += Bind(this, &GameScene::OnShuffleElementsFail);
}

void GameScene::InitGoalPanel() {
    _gameLeftUI = GameLeftUI::Create(*_gameData, _gameUIContainer);
    _gameLeftUI->Init(_gameData);
    _gameLeftUI->Unable();
}

// The panel starts disabled, like the goals panel, and nothing in AwakeWithData itself enables it.
// It asks IsBoardBusy through a function, so it gets the board's state at the time of asking.
void GameScene::InitSkillPanel() {
    _gameRightUI = GameRightUI::Create(*_gameData, _gameUIContainer);
    _gameRightUI->Init(_gameData);
    _gameRightUI->OnClickBooster += Bind(this, &GameScene::OnClickBooster);
    _gameRightUI->OnGameSettingsDidQuit += Bind(this, &GameScene::OnGameSettingsDidQuit);
    _gameRightUI->IsPlayRepairingFunc = Bind(this, &GameScene::IsBoardBusy);
    _gameRightUI->Unable();
}

void GameScene::OnEnable() {
    ZDEventKeyboard::Instance().AddListener(this);
    AppLifeCycle::Instance().CurScene = SceneType::Puzzle;
}

void GameScene::OnDisable() {
    // StopEverything may have removed the listener already, so this can be the second removal.
    ZDEventKeyboard::TryRemoveListener(this);
}

void GameScene::ReplaceMainScene(MainSource mainSource) {
    StopEverything();
    AppLifeCycle::Instance().ExitGameScene();
    // A true answer means the level was taken over, and home is not loaded. With no function set,
    // or on false, the player goes home.
    if (LeaveToEditor && LeaveToEditor(_gameData->GetLevelCfg())) {
        return;
    }
    GameSceneManager::LoadScene(SceneParamRoom(mainSource));
}

// Goes straight to another level, so unlike ReplaceMainScene it does not call ExitGameScene. The
// background music is resumed because LevelCompleted, for one, stops it.
void GameScene::ReplaceGameScene(std::shared_ptr<GameData> gameData) {
    StopEverything();
    SoundEngine::Instance().StopEffects();
    SoundEngine::Instance().ResumeBackground();
    GameSceneManager::LoadScene(SceneParamPuzzle(std::move(gameData)));
}

// Tweens, the scene's own routines and the scheduler's callbacks are separate and are stopped one
// by one. Leaving one out would let its pending work run against a scene that is going away.
void GameScene::StopEverything() {
    Tween::KillAll();
    StopAllRoutines();
    SoundEngine::Instance().StopAllRoutines();
    ZDScheduler::Instance().StopAllRoutines();
    ZDAnimationUtil::ResumeAnimation();
    ZDEventKeyboard::TryRemoveListener(this);
    EnableInput(false);
    _tilePageLayer->PausedUpdate = true;
}

void GameScene::After(float seconds, Action<> callback) {
    // Runs on the scheduler, so Tween::KillAll alone, as in a skipped bonus phase, does not cancel
    // it; StopEverything does.
    ZDScheduler::Instance().PerformCallback(std::move(callback), seconds);
}

}  // namespace Game
