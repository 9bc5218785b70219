#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "app/views/BaseView.h"
#include "economy/wallet/BagData.h"
#include "home/rooms/data/RoomData.h"
#include "home/story/StoryData.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Game {
namespace {

using enum StoryBuildingType;
using Playtest::Driver;
/// Whether it is a rescue, and its number.
using Room = std::tuple<bool, int>;

constexpr int kPlenty = 500;

bool IsReady(const std::string& viewName) {
    const Ref<GameObject> view = Driver::Find(viewName);
    return view && view->Get<BaseView>() && view->Get<BaseView>()->IsButtonEnable();
}

/// A player with full pockets, at the door of an untouched room.
class EveryRoom : public testing::TestWithParam<Room> {
protected:
    EveryRoom() {
        Playtest::Progress::SkipTo(5);
        Playtest::Progress::EnterRoom(house, roomId, 0);
        DataManager::GetBagData().Add(room().Currency(), kPlenty);
    }

    RoomData& room() const {
        return house == Help ? DataManager::GetHelpRoomData(house, 1, roomId)
                             : DataManager::GetRoomData(house, 1, roomId);
    }

    void Build(const std::string& view, int taskId) {
        game.Tap(fmt::format("{}/Task{}", view, taskId));
        if (house == Main) {
            game.Until("the chooser", [&] { return Driver::Find("SkinRoot") && IsReady(view); });
            game.Tap(fmt::format("Skin{}", SkinFor(taskId)));
            game.Wait(0.5f);
            game.Tap("SkinRoot/OK");
        }
        if (room().GetRoomConfig().GetSlot(taskId) > 0) {
            game.UntilView("PlotView");
            game.Tap("PlotView/SkipBtn");
        }
        game.Until("the build",
                   [&] { return room().TaskIsCompleted(taskId) && (IsReady(view) || !Driver::Find(view)); });
    }

    int SkinFor(int taskId) const {
        return house == Help || room().GetRoomConfig().IsAdsBuilding(taskId) ? 1 : 1 + taskId % 3;
    }

    Driver game;
    const StoryBuildingType house = std::get<0>(GetParam()) ? Help : Main;
    const int roomId = std::get<1>(GetParam());
};

TEST_P(EveryRoom, IsBuiltToItsEndAndPaysItsGiftOnce) {
    const std::string view = house == Help ? "HelpBuildView" : "BuildView";
    const RoomConfig& tasks = room().GetRoomConfig();
    ASSERT_GT(tasks.GetSlot(tasks.GetLastNodeId()), 0) << "the last task has no plot";
    ASSERT_GE(room().ListRow().Rewards.size(), 2u);
    const int funds = DataManager::GetBagData().GetPropCount(room().Currency());
    const int coins = DataManager::GetBagData().GetPropCount(PropID::Gold);
    int spent = room().ListRow().ClearStar;

    game.UntilScene(SceneType::Room);
    game.Tap(house == Help ? "HelpBuildBtn" : "BuildBtn");
    game.Until("the view", [&] { return IsReady(view); });
    if (room().NeedsClearing()) {
        game.Tap("ClearButton");
        game.Until("the clearing", [&] { return room().IsFinishClear && IsReady(view); });
    }
    for (int built = 0; built < room().TaskCount(); ++built) {
        ASSERT_TRUE(tasks.GetItemConfig(built + 1)) << "ids must run from 1";
        const std::vector<TaskData> all = room().Tasks().Values();
        const auto open = std::ranges::find_if(all, &TaskData::IsOpen);
        ASSERT_NE(open, all.end()) << "no task is open after " << built;
        Build(view, open->TaskID);
        spent += tasks.GetCost(open->TaskID);
    }
    game.Wait(2.5f);
    game.Tap(Vec2(540, 200));
    game.Until("the gift", [&] { return room().DidClaimReward; });

    game.Kill();
    game.Restart();
    EXPECT_TRUE(room().CheckCompletedAllTasks() && room().DidClaimReward && room().IsFinishLastPlot);
    EXPECT_EQ(room().GetSlotData(1)->SelectedSkinID, SkinFor(1));
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(room().Currency()), funds - spent);
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), coins + room().ListRow().Rewards[1]);
}

INSTANTIATE_TEST_SUITE_P(Main, EveryRoom, testing::Combine(testing::Values(false), testing::Range(1, 14)));
// The first rescue is played by a flow, as the tutorial that it is.
INSTANTIATE_TEST_SUITE_P(Help, EveryRoom, testing::Combine(testing::Values(true), testing::Range(2, 16)));

TEST(Houses, TheStoryStaysAtTheLastRoom) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    const int last = RoomListConfig::Of(Main).Count();
    Playtest::Progress::EnterRoom(Main, last, kPlenty);
    game.UntilScene(SceneType::Room);
    AlertManager::Instance().PopView(AlertType::UnlockNewRoomView);
    game.UntilView("UnlockNewRoomView");
    EXPECT_EQ(DataManager::GetStoryData().RoomID, last);
    EXPECT_EQ(DataManager::CurrentUser().CurMainRoomId, last);
}

TEST(Houses, AnEmptyGiftStillOpensTheNextRoom) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    Playtest::Progress::EnterRoom(Main, 1, kPlenty);
    game.UntilScene(SceneType::Room);
    AlertManager::Instance().PopView(AlertType::BuildGiftView);
    game.Wait(3);
    game.Tap(Vec2(540, 200));
    game.UntilView("UnlockNewRoomView");
    game.Tap("Container/PlayBtn");
    game.UntilView("PlotView");
    EXPECT_EQ(DataManager::GetStoryData().RoomID, 2);
}

TEST(Houses, AMemoirReplaysItsRoomAndHandsTheScreenBack) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    Playtest::Progress::EnterRoom(Main, 3, 0);
    game.UntilScene(SceneType::Room);
    for (const char* path : {"BottomBtn1", "StoryGaryBtn", "Memoir2/PlayBtn", "PlotView/SkipBtn", "ButtonRoot/LastPlot",
                             "Plot_Opening/SkipBtn", "SkipBonusMoves", "BottomBtn3"}) {
        game.Tap(path);
        game.Wait(4);
    }
    EXPECT_FALSE(Driver::Find("AreaView"));
}

// The scenes count finished tasks to tell how far their story has come.
TEST(Houses, TheRescuesKeepTheOrderThatTheirScenesCountOn) {
    const Driver game;
    constexpr int kRoleTasks[] = {12, 12, 12, 14, 20, 23, 22, 23, 23, 24, 24, 24, 24, 30, 30};
    ASSERT_EQ(RoomListConfig::Of(Help).Count(), std::ssize(kRoleTasks));
    for (int roomId = 1; const int roleTask : kRoleTasks) {
        SCOPED_TRACE(roomId);
        const RoomConfig& tasks = RoomData(Help, 1, roomId++).GetRoomConfig();
        EXPECT_EQ(tasks.GetLastNodeId(), roleTask);
        EXPECT_EQ(tasks.DefIds(), std::vector{1});
        for (int taskId = 2; taskId <= 11; ++taskId) {
            EXPECT_EQ(tasks.GetTaskRearIds(taskId), std::vector{taskId - 1});
        }
    }
    EXPECT_EQ(RoomData(Main, 1, 1).GetRoomConfig().GetCost(1), 1);
}

}  // namespace
}  // namespace Game
