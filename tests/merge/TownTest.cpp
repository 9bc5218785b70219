#include <cmath>

#include "app/scenes/LoadingScene.h"
#include "app/util/GameConstant.h"
#include "app/views/AlertManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "home/guides/GuideData.h"
#include "home/guides/GuideMainData.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/hotbuttons/LRNodeAdaptive.h"
#include "home/screen/HomeView.h"
#include "home/screen/MainView.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/config/MergeExpConf.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/town/map/BuildingNode.h"
#include "merge/town/map/Scenery.h"
#include "merge/town/map/TownManager.h"
#include "merge/town/map/TownResources.h"
#include "merge/town/map/ZoomController.h"
#include "merge/town/story/MergePlotConfig.h"
#include "merge/town/story/MergePlotView.h"
#include "merge/town/tasks/BuildTask.h"
#include "playtest/GuideAnswer.h"
#include "playtest/Inspector.h"
#include "playtest/merge/TownPlayer.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

using Playtest::TownPlayer;
using enum PropID;
using Playtest::Driver;
using testing::HasSubstr;

class TownTest : public MergeTest {
protected:
    static constexpr Vec2 kMiddle{540, 1100};
    /// The repair of the first building, which its guide leads to.
    static constexpr int kFirstTask = 40010101;

    void Enter(int newest) {
        TownPlayer::Reach(newest);
        Town.Enter();
    }

    static int NextTask(int buildId) { return Merge().GetCurLastBuildTask(buildId); }
    static int LevelOf(int buildId) { return Merge().GetBuildLevelById(buildId); }
    static Vec2 Eye() { return Camera::Main()->Node().Position(); }
    static float Zoom() { return Camera::Main()->OrthographicSize; }
    static std::string Shown(const std::string& path) { return Playtest::Inspector::Tree(*Driver::Find(path)); }

    static void Afford(int taskId) {
        for (const BuildTask::Need& need : BuildTask::NeedsOf(taskId)) {
            Give(need.Prop, need.Count);
        }
    }

    /// Restarts the game at home, at merge level 1, with the bricks for the first building's repair and the town's
    /// guide at `guide`.
    void RestartWithTheFirstBuildingAffordable(GuideID guide) {
        DataManager::CurrentUser().GetGuideData().MergeGuideID = guide;
        Playtest::MergePlayer::SetLevel(1);
        Afford(kFirstTask);
        DataManager::SaveUserData();
        Play.Restart();
        Play.UntilScene(SceneType::Room);
    }

    void SkipStory() {
        Play.UntilView("MergePlotView");
        Press("SkipBtn");
    }

    /// Two fingers, level with each other, go from one distance apart to another.
    void Pinch(float from, float to) {
        for (const auto& [phase, gap] :
             {std::pair(TouchPhase::Began, from), {TouchPhase::Moved, to}, {TouchPhase::Ended, to}}) {
            Input::PostTouch(0, phase, kMiddle - Vec2(gap / 2, 0));
            Input::PostTouch(1, phase, kMiddle + Vec2(gap / 2, 0));
            Play.Step(2);
        }
    }

    TownPlayer Town{Play};
};

TEST_F(TownTest, MapGrowsThroughThreeSizes) {
    for (const auto& [newest, size] : {std::pair(15, 21), {16, 40}, {31, 40}, {32, 58}}) {
        SCOPED_TRACE(newest);
        Enter(newest);
        EXPECT_TRUE(TownManager::Current()->GetBuildingNode(size));
        EXPECT_FALSE(TownManager::Current()->GetBuildingNode(size + 1));
        Press("BottomBtn3");
        Play.UntilScene(SceneType::Room);
        EXPECT_EQ(Eye(), Vec2(0));
    }
}

TEST_F(TownTest, EveryBuildingCanBeFinishedAndLeadsToTheNext) {
    const MergeBuildingTaskConf& tasks = MergeBuildingTaskConf::Get();
    for (int id = 1; id <= tasks.GetMaxBuildId(); ++id) {
        SCOPED_TRACE(id);
        ASSERT_GE(Merge().MaxBuildID, id);
        while (!Merge().IsFinishAllBuildTask(id)) {
            const int task = NextTask(id);
            Afford(task);
            ASSERT_NE(BuildTask::Complete(task), BuildTask::Outcome::Refused);
            EXPECT_TRUE(Catalogue::Contains(TownManager::GetBuildingPrefab(id, LevelOf(id)) + ".template"));
            EXPECT_TRUE(MergePlotConfig::HavePlot(task));
        }
    }
    EXPECT_EQ(Merge().MaxBuildID, 58);
    EXPECT_EQ(Held(BuildGold), 0);
}

TEST_F(TownTest, ATaskThatCannotBePaidInFullTakesNothing) {
    TownPlayer::Build(30, 5);
    const int task = NextTask(30);
    const BuildTask::Need bricks = BuildTask::NeedsOf(task).front();
    Give(BuildGold, bricks.Count);
    EXPECT_EQ(BuildTask::Complete(task), BuildTask::Outcome::Refused);
    EXPECT_EQ(Held(BuildGold), bricks.Count);

    Afford(task);
    Afford(task);
    Merge().MergeLevel = 20;
    Merge().CurExp = 0;
    ASSERT_LT(MergeBuildingTaskConf::Get().GetTaskXp(task), MergeExpConf::Get().GetNeedExp(Merge().MergeLevel))
        << "no level is gained, which would save by itself";
    EXPECT_EQ(BuildTask::Complete(task), BuildTask::Outcome::Upgraded);
    EXPECT_EQ(BuildTask::Complete(task), BuildTask::Outcome::Refused);
    Crash();
    EXPECT_TRUE(Merge().IsFinishAllBuildTask(30));
    EXPECT_EQ(Held(BuildGold), 2 * bricks.Count);
}

TEST_F(TownTest, AnUpgradeIsFollowedByItsStoryEachLevelAndEachNewBuilding) {
    Enter(2);
    Merge().CurExp = MergeExpConf::Get().GetNeedExp(2) + MergeExpConf::Get().GetNeedExp(3) - 1;
    Afford(NextTask(2));
    Town.Visit(2);
    Press("UnlockBtn");
    Press("BottomBtn3");
    ASSERT_TRUE(TownManager::Current()) << "the tabs are dead meanwhile";

    SkipStory();
    Press("CloseBtn");
    for (const char* level : {"\"3\"", "\"4\""}) {
        Play.UntilView("MergeLevelUpView");
        EXPECT_THAT(Shown("LevelImg"), HasSubstr(level));
        EXPECT_TRUE(Driver::Find("Buildings/4/CloudLock"));
        Play.Tap(kMiddle);
        Play.Wait(0.8f);
    }
    Play.Until("the clouds have gone", [] { return !TownManager::Current()->IsPresenting(); });
    EXPECT_FALSE(Driver::Find("Buildings/3/CloudLock") || Driver::Find("Buildings/4/CloudLock"));
    EXPECT_TRUE(Driver::Find("Buildings/5/CloudLock"));
    Settle();
    Play.Tap("MergeBtn");
    Play.UntilScene(SceneType::Merge);
}

TEST_F(TownTest, TasksCanBePaidFromWithinTheStory) {
    TownPlayer::Build(8, 1);
    Enter(10);
    Give(BuildGold, 1000);
    Town.Visit(8);
    Press("PlotBtn");
    Press("BuildRoot/FinishBtn");
    EXPECT_EQ(LevelOf(8), 2);
    SkipStory();
    Press("BuildRoot/FinishBtn");
    EXPECT_EQ(LevelOf(8), 3);
    EXPECT_FALSE(Driver::Find("MergePlotView"));

    Play.UntilView("MergePlotView");
    Play.Back();
    ASSERT_TRUE(Driver::Find("SkipBtn")) << "the back key does not cut a story short";
    for (size_t line = 0; line < MergePlotConfig::LinesOf(Merge().GetMaxTaskIdByBuildId(8)).size(); ++line) {
        Play.Tap(kMiddle);
    }
    Play.Back();
    Settle();
    EXPECT_FALSE(Driver::Find("MergePlotView"));
}

// Leaving the town stops every tween: a story stopped as it falls in stands in its place and takes its buttons, and
// Back closes it.
TEST_F(TownTest, AStoryStoppedAsItFallsInTakesItsButtons) {
    TownPlayer::Build(8, 1);
    Enter(10);
    const auto story = AlertManager::Instance().PopView<MergePlotView>(AlertType::MergePlotView);
    ASSERT_TRUE(story);
    story->InitFinishPlot(8);
    Play.Step(3);
    ASSERT_TRUE(story->IsShowing());
    Tween::KillAll();
    Play.Step(2);
    EXPECT_TRUE(story->IsButtonEnable());
    EXPECT_FLOAT_EQ(story->Child("Container")->LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(story->Child("BlackMask")->LocalPosition().y, 0);
    Play.Back();
    Settle();
    EXPECT_FALSE(Driver::Find("MergePlotView"));
}

TEST_F(TownTest, TheStoryAfterAnUpgradeIsHeadedWithTheLevelOfTheJobItOffersNext) {
    const auto jobTitle = [] { return BuildTask::Title(8, MergeBuildingTaskConf::Get().GetLevel(NextTask(8))); };
    TownPlayer::Build(8, 1);
    Enter(10);
    Give(BuildGold, 1000);
    Town.Visit(8);
    Press("PlotBtn");
    const std::string before = jobTitle();
    EXPECT_THAT(Shown("Image/TitleText"), HasSubstr(before));
    constexpr int kMostJobsInALevel = 5;
    for (int job = 0; job < kMostJobsInALevel && jobTitle() == before; ++job) {
        Press("BuildRoot/FinishBtn");
        SkipStory();
    }
    ASSERT_NE(jobTitle(), before) << "the level's jobs are done";
    EXPECT_THAT(Shown("Image/TitleText"), HasSubstr(jobTitle()));
}

TEST_F(TownTest, ABuildingIsHeadedByItsNameFollowedAtOnceByItsLevelOutOfItsLast) {
    TownPlayer::Build(8, 1);
    Enter(10);
    Town.Visit(8);
    const std::string title =
        BuildTask::Text("BuildingTask.title8") +
        fmt::format("({}/{})", Merge().GetBuildLevelById(8), MergeBuildingTaskConf::Get().GetTaskMaxLevelByBuildId(8));
    EXPECT_THAT(Shown("TopRoot/TitleImg/TitleTxt"), HasSubstr(title)) << "the job's view";
    Press("PlotBtn");
    EXPECT_THAT(Shown("Image/TitleText"), HasSubstr(title)) << "the story";
}

TEST_F(TownTest, TheTaskViewOpensOnTheTaskThatIsDueEachTime) {
    TownPlayer::Build(2, 2);
    TownPlayer::Build(3, 1);
    Enter(3);
    for (const int id : {2, 3, 2}) {
        Town.Visit(id);
        EXPECT_TRUE(Playtest::Inspector::TapPoint(*Driver::Find("HelpBtn"))) << id;
        Press("Root/Container/Close");
    }
}

TEST_F(TownTest, AShortCountStepsLeftWhenItsHeldAmountIsTheMuchShorterText) {
    TownPlayer::Build(2, 2);
    Enter(3);
    // The task that is due asks for 15 build gold.
    for (const auto& [held, x] : {std::pair(5, -15.f), {12, 0.f}}) {
        Give(BuildGold, held - DataManager::GetBagData().GetPropCount(BuildGold));
        Town.Visit(2);
        EXPECT_EQ(Driver::Find("NoEnoughTxt")->LocalPosition().x, x) << held;
        Press("Root/Container/Close");
        Play.Wait(1);
    }
}

TEST_F(TownTest, LockedBuildingsAndTheEndOfAPanOpenNothing) {
    Enter(1);
    Town.LookAt(2);
    Play.Tap(TownPlayer::PointOf(2));
    Town.LookAt(1);
    Play.Drag(TownPlayer::PointOf(1), TownPlayer::PointOf(1) + Vec2(40, 0));
    Settle();
    EXPECT_FALSE(Driver::Find("MergeCanvas/Container"));

    Town.Visit(1);
    Play.Tap(Vec2(30, 400));
    Settle();
    EXPECT_FALSE(Driver::Find("MergeCanvas/Container")) << "a tap on the ground closes the view";
}

TEST_F(TownTest, AFlingCoastsOnAndTheEdgeSpringsBack) {
    Enter(10);
    const Vec2 start = Eye();
    Play.Drag(kMiddle, kMiddle - Vec2(300, 0));
    const float released = Eye().x;
    Play.Wait(3);
    EXPECT_GT(released, start.x + 4);
    EXPECT_GT(Eye().x, released + 1);
    EXPECT_FLOAT_EQ(Eye().y, start.y);

    const Ref<ZoomController> camera = TownManager::Current()->Get<ZoomController>();
    camera->SetCameraPosition({-1000, start.y});
    const float edge = Eye().x;
    Play.Drag(kMiddle, kMiddle + Vec2(500, 0));
    EXPECT_LT(Eye().x, edge - 0.5f);
    EXPECT_GT(Eye().x - Zoom() * 9 / 16, -51.2f) << "nothing beyond the map shows";
    Play.Wait(2);
    EXPECT_NEAR(Eye().x, edge, 0.02f);
}

// A second finger during a pan makes a pinch, and the pan goes on under it until the last finger lifts: only then does
// a camera pulled past the edge spring back.
TEST_F(TownTest, APanGoesOnUnderAPinchUntilTheLastFingerLifts) {
    Enter(10);
    const Ref<ZoomController> camera = TownManager::Current()->Get<ZoomController>();
    camera->SetCameraPosition({-1000, Eye().y});
    const float edge = Eye().x;
    Input::PostTouch(0, TouchPhase::Began, kMiddle);
    Play.Step(2);
    for (int frame = 1; frame <= 10; ++frame) {
        Input::PostTouch(0, TouchPhase::Moved, kMiddle + Vec2(40.0f * frame, 0));
        Play.Step();
    }
    const Vec2 second = kMiddle - Vec2(300, 0);
    Input::PostTouch(1, TouchPhase::Began, second);
    Play.Step(2);
    Input::PostTouch(1, TouchPhase::Ended, second);
    Play.Wait(1);
    EXPECT_LT(Eye().x, edge - 0.5f) << "held past the edge while the first finger stays down";

    Input::PostTouch(0, TouchPhase::Ended, kMiddle + Vec2(400, 0));
    Play.Wait(2);
    EXPECT_NEAR(Eye().x, edge, 0.02f);
}

TEST_F(TownTest, AFrameThatTakesNoTimeLeavesTheFlingWhole) {
    Enter(10);
    const Vec2 start = Eye();
    Input::PostTouch(0, TouchPhase::Began, kMiddle);
    Play.Step(2);
    for (int frame = 1; frame <= 6; ++frame) {
        Input::PostTouch(0, TouchPhase::Moved, kMiddle - Vec2(50.0f * frame, 0));
        Play.Step();
    }
    // The game stands still (a pause) while the finger is let go: the camera learns no speed from those frames.
    Time::SetScale(0);
    Play.Step(2);
    Input::PostTouch(0, TouchPhase::Ended, kMiddle - Vec2(300, 0));
    Play.Step(2);
    Time::SetScale(1);
    Play.Wait(3);
    EXPECT_TRUE(std::isfinite(Eye().x) && std::isfinite(Eye().y));
    EXPECT_GT(Eye().x, start.x + 4);
    EXPECT_FLOAT_EQ(Eye().y, start.y);
}

TEST_F(TownTest, ALabelSlidesInFromTheEdgeOfTheScreenAndBackWithItsBuilding) {
    constexpr float kPlaqueHalfWidth = 1.9f;
    constexpr float kReach = 3;
    Enter(1);
    const Ref<BuildingNode> building = TownManager::Current()->GetBuildingNode(2);
    const GameObject& label = building->Child("../CloudLock")->GetInChildren<KeepInView>()->Node();
    const float scale = label.WorldScale().x;
    const float home = building->Node().Position().x;
    const Ref<ZoomController> camera = TownManager::Current()->Get<ZoomController>();

    const float halfView = Camera::Main()->WorldRect().Size().x / 2;
    camera->SetCameraPosition({home - halfView + 1, Eye().y});
    Play.Step();
    EXPECT_LE(label.Position().x + kPlaqueHalfWidth * scale, Camera::Main()->WorldRect().max.x);
    EXPECT_GE(label.Position().x, home - kReach * scale);

    camera->SetCameraPosition({home, Eye().y});
    Play.Step();
    EXPECT_NEAR(label.Position().x, home, 1e-3f);
}

TEST_F(TownTest, ALabelThatCannotStayWholeHasFadedBeforeTheEdgeCutsIt) {
    constexpr float kPlaqueHalfWidth = 1.9f;
    Enter(1);
    const Ref<BuildingNode> building = TownManager::Current()->GetBuildingNode(2);
    const GameObject& label = building->Child("../CloudLock")->GetInChildren<KeepInView>()->Node();
    const float half = kPlaqueHalfWidth * label.WorldScale().x;
    const float home = building->Node().Position().x;
    const Ref<ZoomController> camera = TownManager::Current()->Get<ZoomController>();
    const float halfView = Camera::Main()->WorldRect().Size().x / 2;
    int faded = 0;
    for (float x = home - halfView - 4; x <= home; x += 0.05f) {
        camera->SetCameraPosition({x, Eye().y});
        Play.Step();
        const float alpha = CanvasGroup::AlphaAt(label);
        const float outside = label.Position().x + half - Camera::Main()->WorldRect().max.x;
        EXPECT_TRUE(outside <= 0 || alpha == 0) << "seen cut, " << outside << " past the edge, at " << alpha;
        faded += alpha < 1;
    }
    EXPECT_GT(faded, 0);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(label), 1) << "whole again with its building";
}

// The home screen's Level and Merge buttons and its tabs take the foot of the screen, where a label rises clear of them
// with its building going down, and fades out once it can rise no further.
TEST_F(TownTest, ALabelStaysClearOfTheButtonsAtTheFootOfTheScreen) {
    constexpr float kPlaqueHalfHeight = 1.5f;
    constexpr float kButtons = 0.27f;
    Enter(1);
    // The lock of the third row, which a new town shows low on the screen.
    const Ref<BuildingNode> building = TownManager::Current()->GetBuildingNode(5);
    const GameObject& label = building->Child("../CloudLock")->GetInChildren<KeepInView>()->Node();
    const float half = kPlaqueHalfHeight * label.WorldScale().y;
    const Ref<ZoomController> camera = TownManager::Current()->Get<ZoomController>();
    const float start = Eye().y;
    int rose = 0;
    int faded = 0;
    for (float y = start; y <= start + 20; y += 0.1f) {
        camera->SetCameraPosition({Eye().x, y});
        Play.Step();
        const Rect view = Camera::Main()->WorldRect();
        const float alpha = CanvasGroup::AlphaAt(label);
        const float under = view.min.y + kButtons * view.Size().y - (label.Position().y - half);
        EXPECT_TRUE(under <= 1e-3f || alpha < 1) << "under the buttons by " << under << ", at " << alpha;
        rose += label.LocalPosition().y > 1e-3f && alpha == 1;
        faded += alpha == 0;
    }
    EXPECT_GT(rose, 0);
    EXPECT_GT(faded, 0);
}

TEST_F(TownTest, APinchZoomsWithinItsLimits) {
    Enter(10);
    Pinch(400, 500);
    EXPECT_NEAR(Zoom(), 9.6f / 0.55f * 0.8f, 0.01f);
    Pinch(200, 900);
    EXPECT_FLOAT_EQ(Zoom(), 12);
    TownManager::Current()->Get<ZoomController>()->UpdateScaleCamera(kMiddle, kMiddle, kMiddle, kMiddle);
    EXPECT_FLOAT_EQ(Zoom(), 12) << "fingers that meet give no scale";
    // Fingers wide apart, but clear of the event buttons down the screen's left edge.
    Pinch(600, 100);
    EXPECT_NEAR(Zoom(), 21.333f, 0.01f);
    EXPECT_FALSE(Driver::Find("MergeCanvas/Container"));
}

TEST_F(TownTest, TheTrainRunsOnlyWhileTheRailwayIsInSight) {
    Enter(5);
    Play.Wait(30);
    EXPECT_FALSE(Driver::Find("train"));
    Town.LookAt(13);
    Play.Wait(30);
    EXPECT_TRUE(Driver::Find("train"));
}

TEST_F(TownTest, AMapThatWasPutAwayComesBackAsItWas) {
    Enter(3);
    const auto place = std::static_pointer_cast<TownResources>(IResources::Active());
    const Ref<BuildingNode> building = TownManager::Current()->GetBuildingNode(3);
    const Ref<GameObject> scene = Driver::Find("HomeScene");
    const Ref<MapChunkNode> chunk = Driver::Find("Chunk0_0")->Get<MapChunkNode>();
    const SpritePtr ground = chunk->CreateSprite();
    place->Recycle();
    Play.Step();
    EXPECT_FALSE(Driver::Find("Buildings"));

    place->Show(scene);
    EXPECT_EQ(TownManager::Current()->GetBuildingNode(3), building);
    EXPECT_TRUE(ground && chunk->CreateSprite() == ground);
    Town.Visit(3);
}

TEST(LockedTown, NamesItsLevelAndOffersTheNextOne) {
    Driver play;
    Playtest::Progress::SkipTo(6);
    play.UntilScene(SceneType::Room);
    MainView::Instance()->OnMoveToPage(GameConstant::TownViewIndex);
    play.Wait(1);
    EXPECT_THAT(Playtest::Inspector::Tree(*Driver::Find("EventView")), HasSubstr("level 19"));
    EXPECT_FALSE(Driver::Find("EventView/MergeBtn") || TownManager::Current());

    play.Tap("EventView/PlayBtn");
    play.UntilView("LevelView");
    play.Back();
    play.Tap("BottomBtn3");
    EXPECT_FALSE(Driver::Find("EventView"));
}

// The town takes taps while its guide shows the first building; a player who opened it meanwhile is not asked to.
TEST_F(TownTest, AFirstBuildingOpenedWhileItsGuideComesIsNotAskedFor) {
    RestartWithTheFirstBuildingAffordable(GuideID::UnlockBuild);
    Press("BottomPanel/BottomBtn4");
    Play.Until("the town", [] { return TownManager::Current() && !LoadingScene::IsLoadingActive(); });
    ASSERT_TRUE(GuideMainData::Instance().HasMergeGuide(GuideID::UnlockBuild));
    ASSERT_NE(BuildTask::Complete(kFirstTask), BuildTask::Outcome::Refused);
    Play.Wait(3);
    EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide(GuideID::UnlockBuild));
    EXPECT_FALSE(Driver::Find("MergeGuideLayer"));
    EXPECT_EQ(DataManager::CurrentUser().GetGuideData().MergeGuideID, GuideID::MergeClaimReward);
}

// A first building opened while its guide was between two steps (a quick tap on its button, a restart) leaves the guide
// nothing to point at: the next visit does not ask for it again, and the tutorial goes on to the building's gift.
TEST_F(TownTest, AFirstBuildingOpenedOutsideItsGuideIsNotAskedForAgain) {
    GuideData& guides = DataManager::CurrentUser().GetGuideData();
    guides.MergeGuideID = GuideID::UnlockBuild;
    Playtest::MergePlayer::SetLevel(1);
    Afford(kFirstTask);
    ASSERT_NE(BuildTask::Complete(kFirstTask), BuildTask::Outcome::Refused);
    DataManager::SaveUserData();
    Play.Restart();
    Play.UntilScene(SceneType::Room);
    Town.Enter();
    Play.Wait(3);
    EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide(GuideID::UnlockBuild));
    EXPECT_EQ(DataManager::CurrentUser().GetGuideData().MergeGuideID, GuideID::MergeClaimReward);
}

/// The text of the town guide's step on show; empty for none.
std::string ShownTownStep() {
    const Ref<GameObject> node = Driver::Find("MergeGuideLayer");
    const GuideStepConfig* step = node && node->IsActive() ? node->Get<MergeGuideLayer>()->ShownStep() : nullptr;
    return step ? step->GuideContent : "";
}

// The first building's guide asks for a tap on it, and then for its repair in the view that opens. A game killed or
// closed while that view opens, or while it asks for the repair, has repaired nothing: the guide was not yet seen
// done, and the next visit to the town leads the player to the building again, and on through its repair.
TEST_F(TownTest, AFirstBuildingLeftUnrepairedInItsGuideIsAskedForAgain) {
    constexpr float kMoments[] = {0.3f, 0.6f, 1.0f, 2.5f};
    const auto reachTheGuide = [this] {
        Town.Enter();
        Play.Until("the guide's first step", [] { return ShownTownStep() == "TownGuide.Task_1_11"; });
    };
    RestartWithTheFirstBuildingAffordable(GuideID::UnlockBuild);
    for (const bool kills : {true, false}) {
        for (const float moment : kMoments) {
            SCOPED_TRACE(fmt::format("{} {} s after the tap on the building", kills ? "killed" : "closed", moment));
            reachTheGuide();
            Playtest::AnswerShownGuide(Play);
            Play.Wait(moment);
            if (kills) {
                Play.Kill();
            }
            Play.Restart();
            Play.UntilScene(SceneType::Room);
            ASSERT_EQ(DataManager::CurrentUser().GetGuideData().MergeGuideID, GuideID::UnlockBuild);
        }
    }
    reachTheGuide();
    Playtest::AnswerShownGuide(Play);
    Playtest::AnswerShownGuide(Play);
    Play.Until("the step after the repair", [] { return ShownTownStep() == "TownGuide.Task_1_13"; });
    EXPECT_TRUE(Merge().IsFinishBuildTask(MergeBuildingTaskConf::Get().GetBuildId(kFirstTask), kFirstTask));
    // Killed before its last tap, the guide has done its work: the board goes on with the building's gift.
    Play.Kill();
    Play.Restart();
    Play.UntilScene(SceneType::Room);
    Play.Tap("MergeBtn");
    Play.UntilScene(SceneType::Merge);
    Play.Until("the gift's guide", [] { return GuideMainData::Instance().HasMergeGuide(GuideID::MergeClaimReward); });
}

// Saves from before the first building's guide was saved at its end hold its gift's guide as due while the building,
// closed or killed as its view opened, is still to repair: coming to the board first, or to the town, the player is led
// to the building again, and not left with the building at 100 % and both guides gone.
TEST_F(TownTest, AnOldSaveWithTheGiftDueAndTheBuildingClosedLeadsToTheBuilding) {
    for (const bool boardFirst : {true, false}) {
        SCOPED_TRACE(boardFirst ? "the board first" : "the town first");
        RestartWithTheFirstBuildingAffordable(GuideID::MergeClaimReward);
        if (boardFirst) {
            Play.Tap("MergeBtn");
            Play.UntilScene(SceneType::Merge);
            Play.Wait(3);
            EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide());
            Play.Tap("ReturnHome");
            Play.UntilScene(SceneType::Room);
        }
        EXPECT_EQ(DataManager::CurrentUser().GetGuideData().MergeGuideID, GuideID::UnlockBuild);
        Town.Enter();
        Play.Until("the guide at the building", [] { return ShownTownStep() == "TownGuide.Task_1_11"; });
    }
    // Past merge level 1 the building's guide is not shown again: the chain is left to go on from the gift.
    DataManager::CurrentUser().GetGuideData().MergeGuideID = GuideID::MergeClaimReward;
    Playtest::MergePlayer::SetLevel(2);
    DataManager::SaveUserData();
    Play.Restart();
    Play.UntilScene(SceneType::Room);
    Town.Enter();
    Play.Wait(3);
    EXPECT_NE(DataManager::CurrentUser().GetGuideData().MergeGuideID, GuideID::UnlockBuild);
}

// The repair takes the bricks that the building's view asks for. With them gone from the bag (before the tap on the
// building, or once its view has opened), neither step leads on: the guard ends the guide with its error, the refused
// repair leaves nothing hidden, and the player is free in the town.
TEST_F(TownTest, TheFirstBuildingsGuideWithTheBricksGoneLetsThePlayerGo) {
    for (const bool isViewOpen : {false, true}) {
        SCOPED_TRACE(isViewOpen ? "the bricks gone once the view opened" : "the bricks gone before the tap");
        RestartWithTheFirstBuildingAffordable(GuideID::UnlockBuild);
        Town.Enter();
        Play.Until("the guide's first step", [] { return ShownTownStep() == "TownGuide.Task_1_11"; });
        if (isViewOpen) {
            Playtest::AnswerShownGuide(Play);
            Play.Until("the repair's step", [] { return ShownTownStep() == "TownGuide.Task_1_12"; });
        }
        Play.TakeErrors();
        DataManager::GetBagData().Sub(PropID::BuildGold, Held(PropID::BuildGold));
        if (isViewOpen) {
            Play.Tap("UnlockBtn");
        }
        Play.Wait(2.5f);
        EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide());
        EXPECT_FALSE(Driver::Find("MergeGuideLayer"));
        const std::vector<std::string> errors = Play.TakeErrors();
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_THAT(errors.front(), HasSubstr(isViewOpen ? "Task_1_12" : "Task_1_11"));
        EXPECT_FALSE(Merge().IsFinishBuildTask(MergeBuildingTaskConf::Get().GetBuildId(kFirstTask), kFirstTask));
        // The town is the player's: the view closes on the back key, and the building opens it again.
        if (isViewOpen) {
            Play.Back();
            Play.Wait(1);
        }
        Town.TapOn(1);
        Play.UntilView("MergeTaskUnlockView");
    }
}

// The columns of event buttons at the sides of the home screen stand over the town: a label that its building brings
// under one slides out from under it towards the middle, and fades out once it can slide no further.
TEST_F(TownTest, ALabelStaysClearOfTheColumnsOfEventButtons) {
    constexpr Vec2 kPlaqueHalfSize{1.9f, 1.5f};
    constexpr int kButtons = 3;
    Enter(1);
    HotButtonController& buttons = HomeView::Instance()->HotButtons();
    for (int n = 0; n < kButtons; ++n) {
        const auto type = static_cast<HomeButtonType>(ToInt(HomeButtonType::PatrickGift) + n);
        HotButtonController::Registry().Add(n, {.Type = type,
                                                .Side = HotButton::Column::Right,
                                                .IsEnable = [] { return true; },
                                                .AddressableKey = [] { return "Common/Button/HotButton"; },
                                                .OnClick = [](const Action<>& closed) { closed(); }});
        buttons.AddHotButton(type);
    }
    Play.Step(2);
    const auto column = HomeView::Instance()->Child<LRNodeAdaptive>("TopRightMaskNode");
    const auto columnInWorld = [&column] {
        const Rect taken = column->ButtonsOnScreen();
        const Vec2 low(Camera::Main()->ScreenToWorldPoint(taken.min));
        const Vec2 high(Camera::Main()->ScreenToWorldPoint(taken.max));
        return Rect{glm::min(low, high), glm::max(low, high)};
    };
    ASSERT_FALSE(column->ButtonsOnScreen().IsEmpty());
    const Ref<BuildingNode> building = TownManager::Current()->GetBuildingNode(2);
    const GameObject& label = building->Child("../CloudLock")->GetInChildren<KeepInView>()->Node();
    const Vec2 half = kPlaqueHalfSize * Vec2(label.WorldScale());
    const Vec2 rest(label.Parent()->Position());
    // The eye puts the label level with the column's middle, and then moves so that the label goes under it.
    const Vec2 fromEye = columnInWorld().Center() - Eye();
    const Ref<ZoomController> camera = TownManager::Current()->Get<ZoomController>();
    int slid = 0;
    int faded = 0;
    for (float x = 8; x >= -4; x -= 0.1f) {
        camera->SetCameraPosition({rest.x - fromEye.x + x, rest.y - fromEye.y});
        Play.Step();
        const Rect box = Rect::Around(Vec2(label.Position()), 2.f * half);
        const Rect under = box.Intersection(columnInWorld());
        const float alpha = CanvasGroup::AlphaAt(label);
        EXPECT_TRUE(under.IsEmpty() || alpha == 0)
            << "under the column by " << under.Width() << " at " << x << ", at " << alpha;
        slid += label.Position().x < rest.x - 1e-3f && alpha == 1;
        faded += alpha == 0;
    }
    EXPECT_GT(slid, 0);
    EXPECT_GT(faded, 0);
}

}  // namespace
}  // namespace Game
