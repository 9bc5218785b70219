/*
 * Plays a level through to its win, or opens its start view, to check what the entries added to
 * HomeHooks and LevelHooks get to do. The fixture starts the game first; each test then adds its
 * hooks, and only after that wins or taps. The run of the TreasureGameBack task is judged by the
 * main task queue, by the names noted as feedbacks start, and by the errors the driver took.
 */
#include <gtest/gtest.h>

#include "app/scenes/GameSceneManager.h"
#include "app/scenes/SceneParam.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tween.h"
#include "home/screen/HomeHooks.h"
#include "home/tasks/ControllerManager.h"
#include "match3/model/board/GameData.h"
#include "match3/scene/LevelHooks.h"
#include "playtest/level/LevelPlayer.h"
#include "support/HomeTest.h"

namespace Game {
namespace {

using Playtest::Driver;
using Playtest::LevelPlayer;

class HomeHooksTest : public HomeTest {
protected:
    HomeHooksTest() { Start(); }

    /// Wins the current level from its start view, and comes home.
    void WinALevel() {
        LevelPlayer player(Play);
        player.Enter();
        player.FollowGuide();
        LevelPlayer::MeetGoals();
        // With the goals met and a single move left, the move played next ends the level, whatever
        // the board looks like.
        LevelPlayer::SetMoves(1);
        player.Move();
        Play.UntilView("GameSuccessView");
        Play.Wait(2);
        Play.Tap(Screen::Size() / 2.f);
        Play.UntilScene(SceneType::Room);
    }
};

TEST_F(HomeHooksTest, AfterAWinTheEventsIconsFlyHomeSideBySideAndTheFirstToLandEndsTheTask) {
    std::vector<std::string> flown;
    // Builds a feedback that notes its name as it starts and reports its landing after the given
    // seconds. Name and seconds are copied into the callbacks, which outlive this call; the list
    // of names is shared by reference.
    const auto flight = [&flown](const std::string& name, bool isDue, float seconds) -> HomeHooks::GameBack {
        return {.IsDue = [isDue] { return isDue; },
                .Play =
                    [&flown, name, seconds](const Action<>& done) {
                        flown.push_back(name);
                        Tween::After(seconds, done);
                    }};
    };
    HomeHooks& hooks = HomeHooks::Instance();
    hooks.GameBacks.Add(0, flight("pass", true, 3));
    hooks.GameBacks.Add(1, flight("race", false, 0));
    hooks.GameBacks.Add(2, flight("collect", true, 1));
    int entries = 0;
    hooks.Entering.Add(0, [&entries] { ++entries; });

    WinALevel();
    EXPECT_EQ(entries, 1);
    // Three feedbacks are added but "race" is not due, so two names are all that can come, in the
    // order of their keys.
    Play.Until("the feedback to start", [&] { return flown.size() == 2; });
    EXPECT_EQ(flown, (std::vector<std::string>{"pass", "collect"}));
    // The collect icon lands after 1 second and the pass after 3, so at 1.5 seconds only the
    // former has called back.
    Play.Wait(1.5f);
    const auto queue = ControllerManager::GetMainTaskController();
    EXPECT_NE(queue->GetCurrentTaskType(), EMainTaskType::TreasureGameBack) << "the collect icon has landed";
    // By now the pass has landed too and calls back for a task that is already over.
    Play.Wait(3);
    EXPECT_EQ(Play.TakeErrors(), std::vector<std::string>()) << "the pass's later landing changes nothing";
}

// In the treasure room the pass medals may land first; the task still waits for the round's key.
TEST_F(HomeHooksTest, AnAwaitedFeedbackEndsTheTaskThoughAnotherLandsFirst) {
    HomeHooks& hooks = HomeHooks::Instance();
    hooks.GameBacks.Add(0,
                        {.IsDue = [] { return true; }, .Play = [](const Action<>& done) { Tween::After(0.5f, done); }});
    hooks.GameBacks.Add(
        1,
        {.IsDue = [] { return true; }, .Play = [](const Action<>& done) { Tween::After(3, done); }, .IsAwaited = true});

    WinALevel();
    const auto queue = ControllerManager::GetMainTaskController();
    Play.Until("the feedback to start", [&] { return queue->GetCurrentTaskType() == EMainTaskType::TreasureGameBack; });
    // At 2 seconds the feedback of 0.5 seconds has landed and the awaited one of 3 has not; at 4
    // both have.
    Play.Wait(2);
    EXPECT_EQ(queue->GetCurrentTaskType(), EMainTaskType::TreasureGameBack)
        << "the first landing is not the awaited one";
    Play.Wait(2);
    EXPECT_NE(queue->GetCurrentTaskType(), EMainTaskType::TreasureGameBack);
    EXPECT_EQ(Play.TakeErrors(), std::vector<std::string>());
}

TEST_F(HomeHooksTest, TheLevelStartViewShowsThePanelsOfTheEventsThatRun) {
    std::vector<int> levels;
    LevelHooks::Instance().StartPanels.Add(0, {.TemplateKey = "Common/Button/HotButton",
                                               .IsShown = [] { return true; },
                                               .Init =
                                                   [&levels](GameObject& panel, GameData& level) {
                                                       panel.SetName("RacePanel");
                                                       levels.push_back(level.LevelID());
                                                   },
                                               .Lift = 200});
    // Its Init would name the panel "Hidden", which the last check looks for in vain.
    LevelHooks::Instance().StartPanels.Add(1, {.TemplateKey = "Common/Button/HotButton",
                                               .IsShown = [] { return false; },
                                               .Init = [](GameObject& panel, GameData&) { panel.SetName("Hidden"); }});
    Play.Tap("LevelBtn");
    Play.UntilView("LevelView");
    // A single entry shows that Init ran once, with the data of the level about to be played.
    EXPECT_EQ(levels, std::vector{kLevel});
    EXPECT_TRUE(Driver::Find("Container/RacePanel"));
    EXPECT_FALSE(Driver::Find("Container/Hidden"));
}

}  // namespace
}  // namespace Game
