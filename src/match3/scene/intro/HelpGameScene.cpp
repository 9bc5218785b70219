/*
 * Plays the introductory level as a chain of routines: the opening film, a loop of calls for help
 * until a tool is picked, then the board, and at last the rescue that leads to the home screen.
 * The base scene's setup is held back until OnSelectTool, so no board exists before the choice.
 * Goal reports from the board fill a progress bar, and the last of them starts FinishHelp once.
 * The saved guide step decides where a restarted run comes in.
 */
#include "match3/scene/intro/HelpGameScene.h"

#include "app/config/DataConfig.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/GameSceneManager.h"
#include "app/scenes/LoadingScene.h"
#include "app/startup/AppLifeCycle.h"
#include "app/util/HapticHelper.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "assets/pictures/TexturePoolManager.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Image.h"
#include "home/help/HelpData.h"
#include "match3/model/board/GameData.h"
#include "match3/scene/intro/HelpGameSelectUI.h"
#include "match3/scene/panels/GameLeftUI.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/elements/ElementRes.h"

namespace Game {

namespace {

RoutineWait Frames(int frames) {
    // Counts in sixtieths of a second, whatever the real frame rate: 150 frames are 2.5 seconds.
    return Seconds(frames / 60.f);
}

void AdvanceGuideFrom(HelpGuideID step) {
    // Advances and saves only from the expected step, so playing a part again does not push the
    // guide further.
    if (DataManager::GetHelpData().GuideID == step) {
        DataManager::GetHelpData().NextGuide();
        DataManager::SaveUserData();
    }
}

}  // namespace

void HelpGameScene::AwakeWithData(const SceneParamPtr&) {
    // Set before anything else is built, and cleared only at the end of FinishHelp.
    Cache::Instance().IsHelpGame = true;
    _gameUIContainer = World::Find("GameUI");
    _helpGameSelectUI = HelpGameSelectUI::Create(_gameUIContainer);
    _helpGameSelectUI->OnDidSelectTool += Bind(this, &HelpGameScene::OnSelectTool);
    _helpGameSelectUI->Node().SetActive(false);
    LoadingScene::ReleaseSplash();
    TexturePoolManager::Instance().PrepareTexture(1024, 1024, 1);
    // A player who has already seen the opening, but not finished the level, starts straight at
    // the choice.
    StartRoutine(DataManager::GetHelpData().GuideID == HelpGuideID::Choice ? PlayHelp() : PlayOpening());
    StartRoutine(PlayWind());
}

Routine HelpGameScene::PlayWind() {
    constexpr float kGustSeconds = 11;
    for (;;) {
        SoundManager::PlayEffect(SoundEffect::HelpSonw);
        co_await Seconds(kGustSeconds);
    }
}

Routine HelpGameScene::PlayOpening() {
    const Ref<GameObject> opening = Instantiate("GameScene/Help/Open_Sadfishing", Node());
    opening->Get<Animation>()->Play("Ani_Open_Sadfishing");
    // The waits add up, so the ice cracks at frames 150 and 180, the fall sounds at 200 and the
    // film is removed at 428, a little over 7 seconds in.
    co_await Frames(150);
    SoundManager::PlayEffect(SoundEffect::HelpIceSplit);
    co_await Frames(30);
    SoundManager::PlayEffect(SoundEffect::HelpIceSplit);
    co_await Frames(20);
    SoundManager::PlayEffect(SoundEffect::HelpFalling);
    co_await Frames(228);
    opening->Destroy();
    // Saved before the help begins, so a run broken off from here on does not show the opening
    // again.
    AdvanceGuideFrom(HelpGuideID::None);
    co_await PlayHelp();
}

Routine HelpGameScene::PlayHelp() {
    _helpSadfishing = Instantiate("GameScene/Help/Help_Sadfishing", Node());
    _helpSadfishing->Get<Animation>()->Play("Ani_Sadfishing_Help_Loop");
    _helpGameSelectUI->Node().SetActive(true);
    _gameUIContainer->Child("RedWarning")->SetActive(true);

    const auto boy = _helpSadfishing->Child<Skeleton>("Boy");
    // Starts a clip once and returns a wait of its length, so awaiting the result plays the clips
    // one after another. The captured references stay valid because they live in this routine's
    // own frame.
    const auto act = [&](std::string_view clip) {
        boy->SetAnimation(clip, false);
        return Seconds(boy->Length(clip));
    };
    co_await Seconds(2);
    for (;;) {
        _helpGameSelectUI->PlayHelpTip();
        co_await act("Help02");
        // The extra clip is left to chance, so that the loop does not look the same each round.
        if (Random::Decor().Bool()) {
            co_await act("Help03");
        }
        co_await act("Standby01");
    }
}

void HelpGameScene::OnSelectTool(HelpTool tool) {
    // The choice is stored before the base setup runs; FinishHelp reads it again to show the
    // matching tool.
    Cache::Instance().HelpToolType = tool;
    GameScene::AwakeWithData(nullptr);
    CheckGuide();
}

std::shared_ptr<LevelCfg> HelpGameScene::GetDefaultLevel() {
    return DataConfig::Instance().GetLevelCfgForHelp();
}

void HelpGameScene::InitGoalPanel() {
    _gameLeftUI = Instantiate<GameLeftUI>("GameScene/HelpGoalsUI", _gameUIContainer);
    _gameLeftUI->Unable();
    _goalIcon = _gameLeftUI->Child("GoalsPanel/Icon");
    _goalIcon->Get<Image>()->SetSprite(ElementRes::GetElementSprite("Elements-Normal_5"));
}

void HelpGameScene::OnUpdateCollectGoal(GoalType goalType, int count, bool) {
    // The last pieces are spared the player, who has understood by then.
    constexpr int kNearlyAll = 2;
    GoalItem* goal = _gameData->Goals.GetGoalItem(goalType);
    if (!goal) {
        return;
    }
    goal->DidCollect(count);
    EffectMgr::PlayHitSpacks(_goalIcon, NodeType::GoalGetSparks, nullptr);
    // Count is read after the collecting. While 3 or more remain, the bar goes to one half, and a
    // fill already held is not begun again. At 2 or fewer the exchange lets the ending start a
    // single time, however many reports follow.
    if (goal->Count() > kNearlyAll) {
        _progress = _progress ? _progress : FillProgress(0.5f);
    } else if (!std::exchange(_isFinished, true)) {
        // The half fill is stopped first, as two tweens would otherwise write the same fill
        // amount.
        _progress.Kill();
        FillProgress(1).OnComplete(Bind(this, [this] { StartRoutine(FinishHelp()); }));
    }
}

Tween HelpGameScene::FillProgress(float share) {
    constexpr float kSeconds = 0.8f;
    const auto bar = _gameLeftUI->Child<Image>("GoalsPanel/Progress");
    // Starts from the bar's present fill, so a fill that was cut short goes on without a jump.
    return Tween::Value(bar, bar->FillAmount, share, kSeconds, [bar](float fill) { bar->FillAmount = fill; });
}

void HelpGameScene::LevelCompleted() {
    // Replaces the base behaviour with the status alone; the ending is played by FinishHelp.
    _gameData->Status = GameStatus::LevelCompleted;
}

Routine HelpGameScene::FinishHelp() {
    constexpr int kHelpHousePage = 1;
    constexpr int kTotalFrames = 404;
    // Frames to wait before each blow: 114 for the first and 8 for each of the other 15, together
    // 234. The vibration is queued from the same list, so sound and touch keep one rhythm.
    std::array<int, 16> blows{};
    blows.fill(8);
    blows.front() = 114;

    // The page goes first: a run that ended in between would come back to a house that is still locked.
    DataManager::CurrentUser().SetPageIndex(kHelpHousePage);
    AdvanceGuideFrom(HelpGuideID::Choice);

    LevelCompleted();
    for (const Ref<GameObject>& played :
         {Ref<GameObject>(_tilePageLayer->Node()), _gameUIContainer, World::Find("GameAlert")}) {
        played->SetActive(false);
    }
    const HelpTool tool = Cache::Instance().HelpToolType;
    _helpSadfishing->Child("Finger_Tool/Tool/Tool01")->SetActive(tool == HelpTool::Draft);
    _helpSadfishing->Child("Finger_Tool/Tool/Tool02")->SetActive(tool == HelpTool::Awl);
    _helpSadfishing->Get<Animation>()->Play("Ani_Sadfishing_Help_Acting");
    HapticHelper::QueueVibrate(blows);
    // Taken by reference because the last blow is recognised by its address; a copy would never
    // match.
    for (const int& wait : blows) {
        co_await Frames(wait);
        SoundManager::PlayEffect(&wait == &blows.back() ? SoundEffect::EffectPlaneLaunch : SoundEffect::HelpIce);
    }
    // Waits out the rest of the animation: 404 - 234 = 170 frames.
    co_await Frames(kTotalFrames - std::reduce(blows.begin(), blows.end()));

    Log::Info("FinishSave!!!");
    Cache::Instance().IsHelpGame = false;
    // The views' atlas was made at the help game's smaller size: the home screen makes it anew at its own.
    DynamicAtlasMgr::Instance().DestroyAtlas(DynamicAtlasType::View);
    DynamicAtlasMgr::Instance().DestroyAtlas(DynamicAtlasType::Game);
    AppLifeCycle::Instance().ExitGameScene();
    GameSceneManager::LoadScene(SceneParamRoom(MainSource::AppLaunch));
}

}  // namespace Game
