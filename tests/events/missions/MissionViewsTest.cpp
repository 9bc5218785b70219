#include <gtest/gtest.h>

#include <set>

#include "app/scenes/SceneType.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "assets/ResManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/missions/MissionRows.h"
#include "events/missions/MissionTasks.h"
#include "events/missions/WeeklyMissionController.h"
#include "framework/language/ZDLanguageManager.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/hotbuttons/LRNodeAdaptive.h"
#include "home/screen/HomeView.h"
#include "home/screen/UIMaskChange.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;
using namespace Game::WeeklyMission;

WeeklyMissionData& Data() {
    return *WeeklyMissionController::Instance().Data();
}

/// How many of the view's own children go by a name that starts so: the copies that fly across it.
size_t Flying(const Ref<GameObject>& view, std::string_view name) {
    return std::ranges::count_if(
        view->Children(), [name](const Ref<GameObject>& child) { return child && child->Name().starts_with(name); });
}

/// The whole game on the home screen of a player past level 80, whose mission of the given form has every task at
/// its first stage's target.
class MissionViews : public testing::Test {
protected:
    explicit MissionViews(WeeklyMissionType form = WeeklyMissionType::Type1) {
        RegisterEventPlugins();
        Progress::SkipTo(85);
        game.UntilScene(SceneType::Room);
        EventPlugins::SettleAll();
        game.Wait(8);
        const EventPlugin& missions = EventPlugins::Named("missions");
        missions.Counters.at("form")(static_cast<int64_t>(form));
        missions.Counters.at("stage")(1);
        WeeklyMissionController::Instance().ClearTaskCompletedEvents();
        game.TakeErrors();
    }

    Ref<GameObject> Open(AlertType type) {
        const Ref<BaseView> view = AlertManager::Instance().PopView<BaseView>(type);
        game.Wait(1);
        return view ? Ref<GameObject>(view->Node()) : nullptr;
    }

    Driver game;
};

class PuzzleMissionViews : public MissionViews {
protected:
    PuzzleMissionViews() : MissionViews(WeeklyMissionType::Type2) {}
};

TEST_F(MissionViews, TheLightCrossesOnePictureAtATime) {
    const Ref<GameObject> view = Open(AlertType::WeeklyMission1View);
    ASSERT_TRUE(view);
    std::vector<MaterialPtr> lights;
    for (const char* path :
         {"Container/CupRoot/Stage1/CupRoot/Cup", "Container/CupRoot/Stage2/CupRoot/Cup",
          "Container/CupRoot/Stage3/CupRoot/Cup", "Container/CupRoot/Stage4/CupRoot/Cup", "Container/CupRoot/Box"}) {
        const auto image = view->Find<Image>(path);
        ASSERT_TRUE(image) << path;
        ASSERT_TRUE(image->GetMaterial()) << path;
        EXPECT_EQ(image->GetMaterial()->GetShader(), Shader::FlowLight) << path;
        lights.push_back(image->GetMaterial());
    }
    EXPECT_EQ(std::set(lights.begin(), lights.end()).size(), lights.size()) << "a light of its own for each";
    const auto crossing = [&lights] {
        return std::ranges::count_if(lights, [](const MaterialPtr& light) {
            const float at = light->GetTextureOffset("_FLowLightTex").x;
            return at > -1 && at < 1;
        });
    };
    for (int sweep = 0; sweep < 5; ++sweep) {
        game.Until("a sweep", [&] { return crossing() > 0; }, 6);
        EXPECT_EQ(crossing(), 1);
        game.Until("its end", [&] { return crossing() == 0; }, 2);
    }
    game.Tap("WeeklyMission1View/Container/Close");
    game.Wait(1);
    // Longer than the longest round of light: none comes in a closed view.
    for (int frame = 0; frame < 100; ++frame) {
        game.Wait(0.1f);
        ASSERT_EQ(crossing(), 0) << frame;
    }
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

TEST_F(MissionViews, AGemStoppedInFlightKeepsItsClaimAndLandsAtTheNextOpening) {
    const Ref<GameObject> view = Open(AlertType::WeeklyMission1View);
    ASSERT_TRUE(view);
    game.Tap("Missions/Missions2");
    game.Wait(0.2f);
    EXPECT_EQ(Flying(view, "GemCopy_Flying"), 1U) << "the gem flies";
    EXPECT_FALSE(view->Child("Container/CupRoot/Stage1/Gem1/Image")->IsActiveSelf()) << "until it lands";
    game.Tap("WeeklyMission1View/Container/Close");
    game.Wait(1);
    EXPECT_EQ(Flying(view, "GemCopy_Flying"), 0U);
    EXPECT_EQ(Data().GemData->GetTaskClaimedCount(1), 1);

    ASSERT_EQ(Open(AlertType::WeeklyMission1View), view) << "the one view, parked";
    EXPECT_TRUE(view->Child("Container/CupRoot/Stage1/Gem1/Image")->IsActiveSelf());
    EXPECT_FALSE(view->Child("Container/CupRoot/Stage1/Gem2/Image")->IsActiveSelf());
    // A gem lands on the slot of the claims so far, whichever row it left.
    game.Tap("Missions/Missions4");
    game.Wait(1);
    EXPECT_TRUE(view->Child("Container/CupRoot/Stage1/Gem2/Image")->IsActiveSelf());
    EXPECT_TRUE(view->Child("Container/MissionRoot/Missions/Missions4/OK")->IsActiveSelf());
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

TEST_F(MissionViews, ALanguageChosenBetweenTwoOpeningsRewritesTheStagesAndTheTasks) {
    const Ref<GameObject> view = Open(AlertType::WeeklyMission1View);
    ASSERT_TRUE(view);
    const auto stage = view->Find<Engine::Text>("Container/Stages/Stage2Off/Text");
    const auto task = view->Find<Engine::Text>("Container/MissionRoot/Missions/Missions1/Complete");
    ASSERT_TRUE(stage && task);
    EXPECT_EQ(stage->GetText(), "Stage 2");
    const std::string english = task->GetText();
    game.Tap("WeeklyMission1View/Container/Close");
    game.Wait(1);

    ZDLanguageManager::Instance().SetGameLangauge(ZDLanguageType::German);
    ASSERT_EQ(Open(AlertType::WeeklyMission1View), view);
    EXPECT_EQ(stage->GetText(), "Etappe 2");
    EXPECT_NE(task->GetText(), english);
    ZDLanguageManager::Instance().SetGameLangauge(ZDLanguageType::English);
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// The gem mission's countdown shows its last second before it says the mission has ended.
TEST_F(MissionViews, TheCountdownEndsAfterItsLastSecond) {
    const Ref<GameObject> view = Open(AlertType::WeeklyMission1View);
    ASSERT_TRUE(view);
    const Ref<GameObject> time = view->Child("Container/MissionRoot/TimeRoot/Time");
    game.GetHost().Clock.Advance(static_cast<double>(Data().EndTime - UtcTimeUtil::Now()));
    game.Wait(0.1f);
    ASSERT_EQ(UtcTimeUtil::Now(), Data().EndTime);
    EXPECT_TRUE(time->Child("Text")->IsActiveSelf());
    EXPECT_FALSE(time->Child("FinishedTxt")->IsActiveSelf());
    game.Wait(1);
    EXPECT_FALSE(time->Child("Text")->IsActiveSelf());
    EXPECT_TRUE(time->Child("FinishedTxt")->IsActiveSelf());
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// The task of one form's first-time guide, which no queue lists, guides only on its form's days: the driver's
// Wednesday is the gem mission's.
TEST_F(MissionViews, AFormsOwnGuideTaskIsDueOnItsDaysAndPointsAtItsButton) {
    Data().GemData->IsFinishGuide = false;
    const MainTask gem = MainTaskWeeklyMission1();
    const MainTask puzzle = MainTaskWeeklyMission2();
    ASSERT_TRUE(gem.IsEnable());
    EXPECT_FALSE(puzzle.IsEnable());
    const auto completions = std::make_shared<int>(0);
    gem.Run(SelfContained([completions] { ++*completions; }));
    game.Wait(1);
    EXPECT_EQ(*completions, 1);
    EXPECT_TRUE(Data().GemData->IsFinishGuide);
    EXPECT_TRUE(WeeklyMissionController::Instance().IsInGuide());
    EXPECT_FALSE(gem.IsEnable());
    // The day's album start stands over the home screen, and the guide waits for the player to close it.
    for (int closes = 0; closes < 5 && AlertManager::Instance().IsHavePopView(); ++closes) {
        game.Back();
        game.Wait(1);
    }
    ASSERT_FALSE(AlertManager::Instance().IsHavePopView());
    // The guide's hand goes with the tap on the button, which opens the view.
    EXPECT_TRUE(HomeView::Instance()->RemoveGuideView());
    WeeklyMissionController::Instance().SetIsInGuide(false);
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// A hot-button guide leaves the guide flag for the view's own guide to clear; a view whose guide has played already
// (the week's is the other form, or the player opened the view by another way) closes all the same by its button,
// instead of holding the player for good.
TEST_F(MissionViews, AViewWhoseGuideHasPlayedClosesAfterAButtonGuide) {
    ASSERT_TRUE(Data().IsFinishPlayGuide());
    WeeklyMissionController::Instance().SetIsInGuide(true);
    ASSERT_TRUE(Open(AlertType::WeeklyMission1View));
    game.Wait(1);
    game.Tap("WeeklyMission1View/Container/Close");
    game.Wait(1);
    EXPECT_FALSE(Driver::Find("WeeklyMission1View"));
    EXPECT_FALSE(WeeklyMissionController::Instance().IsInGuide());
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// The back key closes a view as its close button does, whatever the guide flag said when the view came up: a kept
// view opened again after a button guide whose own guide has played closes by the key; during its own guide the key
// does nothing.
TEST_F(MissionViews, TheBackKeyClosesTheViewUnlessItsOwnGuideRuns) {
    ASSERT_TRUE(Data().IsFinishPlayGuide());
    ASSERT_TRUE(Open(AlertType::WeeklyMission1View));
    game.Back();
    game.Wait(1);
    ASSERT_FALSE(Driver::Find("WeeklyMission1View"));
    WeeklyMissionController::Instance().SetIsInGuide(true);
    ASSERT_TRUE(Open(AlertType::WeeklyMission1View));
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(Driver::Find("WeeklyMission1View"));

    Data().GemData->IsFinishPlayGuide = false;
    ASSERT_TRUE(Open(AlertType::WeeklyMission1View));
    ASSERT_TRUE(WeeklyMissionController::Instance().IsInGuide());
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(Driver::Find("WeeklyMission1View"));
    EXPECT_TRUE(WeeklyMissionController::Instance().IsInGuide());
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// A row's count rolls as long as its bar fills, the last step too: the notice of a task one short of its target still
// reads one short halfway through.
TEST_F(MissionViews, ARowCountsAsLongAsItsBarFills) {
    for (const bool isPuzzle : {false, true}) {
        SCOPED_TRACE(isPuzzle ? "puzzle" : "gem");
        WeeklyMissionTask task;
        task.TaskType = WeeklyMissionTaskType::MergeCount;
        task.CurrentProgress = 24;
        task.StageTargets = {25, 50, 75, 100};
        task.StageClaimed.assign(task.StageTargets.size(), false);
        const Ref<GameObject> tip = ResManager::PrefabInstantiate(
            isPuzzle ? "Alert/Common/WeeklyMission/MissionsItemTip2" : "Alert/Common/WeeklyMission/MissionsItemTip1",
            AlertManager::Instance().TopTransform());
        const Ref<GameObject> item = tip->Child("MissionsItem");
        Ref<MissionTaskRow> row;
        if (isPuzzle) {
            item->Get<WeeklyMission2TaskItem>()->Init(task, 0, 1, false);
            row = item->Get<WeeklyMission2TaskItem>();
        } else {
            item->Get<WeeklyMissionTaskItem>()->Init(task, 0, 1);
            row = item->Get<WeeklyMissionTaskItem>();
        }
        const auto count = item->Find<Engine::Text>("TaskRoot/Task/ProgressText");
        ASSERT_TRUE(count);
        row->PlayCompleteEffect();
        game.Wait(0.25f);
        EXPECT_EQ(count->GetText(), "24/25") << "halfway";
        game.Wait(0.35f);
        EXPECT_EQ(count->GetText(), "25/25");
        tip->Destroy();
    }
}

// A guide lifts the button clear of its column, unmasked; a tap on it puts it back under the column's edges.
TEST_F(PuzzleMissionViews, ItsButtonIsMaskedAgainOnceTheGuideOnItHasGone) {
    const Ref<GameObject> button = HomeView::Instance()->HotButtons().GetHotButtonTF(HomeButtonType::WeeklyMission2);
    ASSERT_TRUE(button);
    const Ref<UIMaskChange> masking = button->Add<UIMaskChange>();
    const JsonData fields = *JsonData::Parse(R"({"maskPath": "ShowTime", "maskMat": "Gray", "noMaskMat": "Bright"})");
    for (const auto& [name, value] : fields.AsObject()) {
        Fields(*masking).Read(name, value, {*button, *button});
    }
    // Not the icon, whose material is its band of light's.
    const Ref<Image> icon = button->Find<Image>("ShowTime");
    ASSERT_TRUE(icon);
    // A column too short for its buttons scrolls, and cuts them off at its edges.
    const Ref<LRNodeAdaptive> column = HomeView::Instance()->Child<LRNodeAdaptive>("TopRightMaskNode");
    const float roomBottom = std::exchange(column->RoomBottom, 1700.f);
    column->CheckScrollView();
    ASSERT_TRUE(icon->GetMaterial());
    EXPECT_EQ(icon->GetMaterial()->GetShader(), Shader::Gray) << "in a column that scrolls";
    // The popups that the home screen has queued go first: a guide waits for them.
    for (int popup = 0; popup < 10 && AlertManager::Instance().IsHavePopView(); ++popup) {
        game.Back();
        game.Wait(2);
    }
    HomeView::Instance()->ShowHotButtonGuide(HomeButtonType::WeeklyMission2);
    game.Until("the guide", [] { return static_cast<bool>(Driver::Find("GuideArrow")); });
    game.Wait(1);
    ASSERT_TRUE(icon->GetMaterial());
    EXPECT_EQ(icon->GetMaterial()->GetShader(), Shader::Bright) << "lifted over the guide";
    game.Tap(button->Path());
    game.UntilView("WeeklyMission2View");
    ASSERT_TRUE(column->IsScrollEnable()) << "a column that scrolls";
    ASSERT_TRUE(icon->GetMaterial());
    EXPECT_EQ(icon->GetMaterial()->GetShader(), Shader::Gray) << "back in the column";
    column->RoomBottom = roomBottom;
    column->CheckScrollView();
    ASSERT_TRUE(icon->GetMaterial());
    EXPECT_EQ(icon->GetMaterial()->GetShader(), Shader::Bright) << "in a column that shows all its buttons";
}

// The score bar's number rolls for as long as the bar grows.
TEST_F(PuzzleMissionViews, TheScoreCountsAsLongAsItsBarGrows) {
    const Ref<GameObject> view = Open(AlertType::WeeklyMission2View);
    ASSERT_TRUE(view);
    const auto score = view->Find<Engine::Text>("Container/Bg/Progress/ProgressText");
    ASSERT_TRUE(score);
    game.Tap("Missions/Missions1");
    const std::string reached = std::to_string(Data().PuzzleData->Score) + "/3000";
    // The first magnifier lands half a second after the tap, and the bar grows for 0.83 s from then.
    game.Wait(1.1f);
    EXPECT_NE(score->GetText(), reached) << "still counting";
    game.Wait(0.5f);
    EXPECT_EQ(score->GetText(), reached);
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// The bar's text is the score over 3000 as plain numbers, the score held at its maximum.
TEST_F(PuzzleMissionViews, TheScoreTextIsPlainAndStopsAtItsMaximum) {
    const auto textAt = [this](int score) {
        Data().PuzzleData->Score = score;
        const Ref<GameObject> view = Open(AlertType::WeeklyMission2View);
        const auto text = view ? view->Find<Engine::Text>("Container/Bg/Progress/ProgressText") : nullptr;
        std::string shown = text ? text->GetText() : "";
        if (view) {
            game.Tap("WeeklyMission2View/Container/Close");
            game.Wait(1);
        }
        return shown;
    };
    EXPECT_EQ(textAt(1500), "1500/3000");
    EXPECT_EQ(textAt(4200), "3000/3000");
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// The stage moves on with the claim's magnifiers, so they land on a view closed under them.
TEST_F(PuzzleMissionViews, AStageClosedInFlightStillMovesOn) {
    const Ref<GameObject> view = Open(AlertType::WeeklyMission2View);
    ASSERT_TRUE(view);
    for (int row = 1; row <= 4; ++row) {
        game.Tap(fmt::format("Missions/Missions{}", row));
        game.Wait(1);
    }
    game.Tap("Missions/Missions5");
    game.Wait(0.3f);
    EXPECT_GT(Flying(view, "MagnifierCopy_Flying_"), 0U);
    game.Tap("WeeklyMission2View/Container/Close");
    game.Wait(3);
    EXPECT_EQ(Flying(view, "MagnifierCopy_Flying_"), 0U);
    EXPECT_EQ(Data().PuzzleData->CurrentStage, 2);
    EXPECT_EQ(Data().PuzzleData->UnlockedStage, 2);
    EXPECT_EQ(Data().PuzzleData->Score, 200);

    ASSERT_EQ(Open(AlertType::WeeklyMission2View), view) << "the one view, parked";
    EXPECT_TRUE(view->Child("Container/Stages/Stage2On")->IsActiveSelf());
    EXPECT_FALSE(view->Child("Container/MissionRoot/Missions/Missions1/Locked")->IsActiveSelf());
    const auto score = view->Find<Engine::Text>("Container/Bg/Progress/ProgressText");
    ASSERT_TRUE(score);
    EXPECT_EQ(score->GetText(), "200/3000");
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

}  // namespace
}  // namespace Playtest
