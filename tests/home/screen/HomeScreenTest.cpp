#include <gtest/gtest.h>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/SceneParam.h"
#include "app/startup/InAppEventManager.h"
#include "app/util/GameConstant.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PlayData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/rooms/data/RoomData.h"
#include "home/screen/ContinuePrompt.h"
#include "home/screen/HomeView.h"
#include "home/screen/MainView.h"
#include "home/tasks/ControllerManager.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Game {

namespace {

using Playtest::Driver;

/// A player past the tutorial, on the idle home screen.
class HomeScreen : public testing::Test {
protected:
    HomeScreen() {
        Playtest::Progress::SkipTo(5);
        game.UntilScene(SceneType::Room);
        game.Wait(0.5f);
    }

    static int Count(PropID prop) { return DataManager::GetBagData().GetPropCount(prop); }

    Driver game;
};

TEST_F(HomeScreen, ALinkOpensTheAreasOnItsRoomAndIsUsedUp) {
    InAppEventManager::Instance().EventRoom = "playground";
    ZDEventCenter::Instance().PostEvent(DataConstant::IOSEvent_NewRoom);
    game.Wait(1);
    EXPECT_EQ(MainView::Instance()->CurIndex(), GameConstant::AreaViewIndex);
    EXPECT_TRUE(Driver::Find("AreaScrollView/12/AreaName"));
    EXPECT_FALSE(Driver::Find("AreaScrollView/1/AreaName"));
    EXPECT_TRUE(InAppEventManager::Instance().EventRoom.empty());
}

TEST_F(HomeScreen, ABurstOfPageChangesIsOneStay) {
    std::vector<int> stays;
    MainView::Instance()->OnStay.Add(Bind(MainView::Instance(), [&](int page) { stays.push_back(page); }));
    for (const int page : {0, 4, 0}) {
        MainView::Instance()->OnMoveToPage(page);
        game.Wait(0.2f);
    }
    game.Wait(1);
    EXPECT_EQ(stays, std::vector{0});
}

TEST_F(HomeScreen, TheContinuePromptHoldsTheBackKeyAndGoesOnByItself) {
    int continued = 0;
    ContinuePrompt& prompt = HomeView::Instance()->Continue();
    prompt.SetContinueEvent(Bind(HomeView::Instance(), [&] { ++continued; }));
    prompt.ShowContinue();
    game.Back();
    game.Wait(4.5f);
    EXPECT_FALSE(Driver::Find("QuitGameView"));
    EXPECT_EQ(continued, 0);
    game.Wait(1);
    EXPECT_EQ(continued, 1);
    game.Back();
    game.UntilView("QuitGameView");
}

TEST_F(HomeScreen, WhatALevelStillOwesIsPaidOnce) {
    const int coins = Count(PropID::Gold);
    const int stars = Count(PropID::Star);
    DataManager::CurrentUser().GetPlayData().PlayStarCount = 1;
    DataManager::CurrentUser().GetPlayData().PlayCoinCount = 40;
    for (int visit = 0; visit < 2; ++visit) {
        bool isDone = false;
        HomeView::Instance()->ShowGameBack(Bind(HomeView::Instance(), [&] { isDone = true; }));
        game.Until("the rewards", [&] { return isDone; });
    }
    EXPECT_EQ(Count(PropID::Gold), coins + 40);
    EXPECT_EQ(Count(PropID::Star), stars + 1);
}

TEST_F(HomeScreen, AClaimIgnoresATrailingNumber) {
    const int coins = Count(PropID::Gold);
    EXPECT_FALSE(ControllerManager::OpenClaimRewards({1}));
    EXPECT_EQ(ControllerManager::OpenClaimRewards({1, 100, 1})->CoinNum, 100);
    EXPECT_EQ(Count(PropID::Gold), coins + 100);
}

TEST_F(HomeScreen, APremiumSkinThatIsTooDearLeadsThroughTheShopAndBack) {
    constexpr int kPremiumTask = 4;
    Playtest::Progress::EnterRoom(StoryBuildingType::Main, 1, kPremiumTask - 1);
    DataManager::GetBagData().Add(PropID::Star, 10);
    DataManager::GetBagData().Sub(PropID::Gold, Count(PropID::Gold));
    for (const char* path : {"BuildBtn", "Task4", "Skin3", "OKAds", "VideoBuildingView/BuyBtn"}) {
        game.Tap(path);
        game.Wait(2);
    }
    game.UntilView("ShopView");
    DataManager::GetBagData().Add(PropID::Gold, 1000);
    game.Back();
    game.UntilView("VideoBuildingView");
    game.Tap("VideoBuildingView/BuyBtn");
    RoomData& room = DataManager::GetMainCurRoom();
    game.Until("the build", [&] { return room.TaskIsCompleted(kPremiumTask); });
    EXPECT_EQ(room.GetSlotData(kPremiumTask)->SelectedSkinID, 3);
    EXPECT_EQ(Count(PropID::Gold), 1000 - room.GetRoomConfig().GetSkin3Cost(kPremiumTask));
}

}  // namespace

}  // namespace Game
