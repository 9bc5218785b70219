// The dungeon's button in the left column: its flame rises above the button, where a scrolling column cuts it off, so
// it shows the masked flame while the column scrolls and the plain one while the buttons fit.
#include <gtest/gtest.h>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/SceneParam.h"
#include "events/dungeon/DungeonQuestData.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/screen/HomeView.h"
#include "home/tasks/MainTaskFactory.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Game {
namespace {

using Playtest::Driver;

TEST(DungeonQuestButton, TheFlameIsTheMaskedOneWhileTheLeftColumnScrolls) {
    constexpr int kCrowd = 8;
    Driver play;
    Playtest::Progress::SkipTo(60);
    DungeonQuestData::Current().CheckOpen();
    DungeonQuestData::Current().CheckResetQuest();
    DataManager::SaveUserData();
    play.Restart();
    std::vector<HomeButtonType> crowd;
    for (int type = ToInt(HomeButtonType::PatrickGift); static_cast<int>(crowd.size()) < kCrowd; ++type) {
        const auto kind = static_cast<HomeButtonType>(type);
        if (std::ranges::none_of(HotButtonController::Registry(),
                                 [kind](const HotButton& button) { return button.Type == kind; })) {
            crowd.push_back(kind);
        }
    }
    for (int n = 0; n < kCrowd; ++n) {
        HotButtonController::Registry().Add(n, {.Type = crowd[n],
                                                .Side = HotButton::Column::Left,
                                                .IsEnable = [] { return true; },
                                                .AddressableKey = [] { return "Common/Button/HotButton"; },
                                                .OnClick = [](const Action<>& closed) { closed(); }});
    }
    play.UntilScene(SceneType::Room);
    play.Wait(2);
    const Ref<GameObject> button = Driver::Find("TopLeftMaskNode/Viewport/Content/DungeonQuestButton");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->Child("Fire")->IsActiveSelf());
    EXPECT_TRUE(button->Child("FireMask")->IsActiveSelf());

    for (const HomeButtonType type : crowd) {
        HomeView::Instance()->HotButtons().DisableHotButton(type);
    }
    play.Step();
    EXPECT_TRUE(button->Child("Fire")->IsActiveSelf()) << "the buttons fit again";
    EXPECT_FALSE(button->Child("FireMask")->IsActiveSelf());
}

// A start whose queue opens the quest but never runs its start popup (a guide ahead of it empties the queue) leaves the
// quest open: its button is on the home screen all the same, so that the day's quest can be played.
TEST(DungeonQuestButton, AQuestOpenedAtAStartHasItsButtonThoughItsPopupNeverCame) {
    Driver play;
    Playtest::Progress::SkipTo(50);
    play.Restart();
    play.UntilScene(SceneType::Room);
    play.Wait(2);
    ASSERT_FALSE(DungeonQuestData::Current().IsOpen());
    ASSERT_FALSE(Driver::Find("DungeonQuestButton")) << "below the quest's level";

    DataManager::CurrentUser().UnlockedLevelID = 60;
    for (const MainTask& task : MainTaskFactory::Registered()) {
        if (task.TaskType == EMainTaskType::DungeonQuestStart) {
            task.IsEnable();
        }
    }
    play.Step();
    ASSERT_TRUE(DungeonQuestData::Current().IsOpen());
    EXPECT_TRUE(Driver::Find("DungeonQuestButton")) << "the open quest's button";
}

}  // namespace
}  // namespace Game
