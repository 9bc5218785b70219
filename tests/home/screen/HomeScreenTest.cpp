/*
 * Drives the home screen through taps, the back key, posted events and direct calls, and checks
 * what it shows, opens and pays. The fixture brings the player to the room scene; the tests then
 * change the game's data through its singletons and let time pass, so that slides, popups and
 * tasks can go on before they look. The level entry tests work without the fixture:
 * TryToStartLevel36 swaps in its own level file before it waits for the room scene, then reports
 * the warnings and errors logged when the level button is tapped.
 */
#include <gtest/gtest.h>

#include "app/config/DataConfig.h"
#include "app/data/ABTestData.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/SceneParam.h"
#include "app/startup/AppLifeCycle.h"
#include "app/startup/InAppEventManager.h"
#include "app/time/TimeUtil.h"
#include "app/util/GameConstant.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/offers/energy/EnergyGiftData.h"
#include "economy/purchases/AppPurchase.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/IAPProductID.h"
#include "economy/purchases/IAPTransaction.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/DisPlayLifeData.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/PlayData.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/help/HelpData.h"
#include "home/rooms/data/RoomData.h"
#include "home/rooms/data/RoomListConfig.h"
#include "home/scene/HomePage.h"
#include "home/scene/IResources.h"
#include "home/scene/Popups.h"
#include "home/screen/BottomSwitch.h"
#include "home/screen/ContinuePrompt.h"
#include "home/screen/HomeView.h"
#include "home/screen/MainView.h"
#include "home/story/StoryData.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/MainTaskFactory.h"
#include "host/posix/Installation.h"
#include "match3/model/levelfile/LevelCfg.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"

namespace Game {

namespace {

using Playtest::Driver;

/// A player past the tutorial, on the idle home screen.
class HomeScreen : public testing::Test, public Trackable {
protected:
    HomeScreen() {
        // The progress is set before the scene is awaited, so that the home screen is built for a
        // player who has got this far.
        Playtest::Progress::SkipTo(5);
        game.UntilScene(SceneType::Room);
        game.Wait(0.5f);
    }

    static int Count(PropID prop) { return DataManager::GetBagData().GetPropCount(prop); }

    Driver game;
};

// A page that comes in ends the home view's own slide, and brings its buttons back unless the home page has taken the
// whole interface away, which then stays away.
TEST_F(HomeScreen, APageThatComesInEndsTheButtonsSlide) {
    RectTransform* const bottom = Driver::Find("BottomNode")->GetRectTransform();
    const Vec2 rest = bottom->AnchoredPosition();
    // The round with the page out comes last, as it leaves the interface away, while the resting
    // place was read with the buttons in.
    for (const bool isPageOut : {false, true}) {
        SCOPED_TRACE(isPageOut ? "page out" : "page in");
        ZDEventCenter::Instance().PostEvent(DataConstant::Event_HomeUIMoveOut);
        if (isPageOut) {
            HomePage::Instance()->MoveOut();
        }
        // A tenth of a second catches the slide midway. The assertion below keeps the test from
        // passing when there was no slide to end.
        game.Wait(0.1f);
        ASSERT_TRUE(HomeView::Instance()->IsSliding());
        HomeView::Instance()->SetNodesIn();
        EXPECT_FALSE(HomeView::Instance()->IsSliding());
        game.Wait(1);
        // One comparison serves both rounds: with the page in, the buttons must be back at rest;
        // with it out, they must be anywhere but there.
        EXPECT_EQ(bottom->AnchoredPosition() == rest, !isPageOut);
        EXPECT_EQ(HomePage::Instance()->IsInMoveOut(), isPageOut);
    }
}

TEST_F(HomeScreen, ALinkOpensTheAreasOnItsRoomAndIsUsedUp) {
    InAppEventManager::Instance().EventRoom = "playground";
    ZDEventCenter::Instance().PostEvent(DataConstant::IOSEvent_NewRoom);
    game.Wait(1);
    EXPECT_EQ(MainView::Instance()->CurIndex(), GameConstant::AreaViewIndex);
    // Card 12 must be found and card 1 must not, so a list that stands at the wrong room, or that
    // holds both cards, fails.
    EXPECT_TRUE(Driver::Find("AreaScrollView/12/AreaName"));
    EXPECT_FALSE(Driver::Find("AreaScrollView/1/AreaName"));
    // The name is cleared once it has been used, so the same link cannot steer a later visit.
    EXPECT_TRUE(InAppEventManager::Instance().EventRoom.empty());
}

// The sign of rooms to come tops each house's list only once the house's last room is open.
TEST_F(HomeScreen, TheSignOfRoomsToComeWaitsForTheLastRoom) {
    for (const bool isLast : {false, true}) {
        SCOPED_TRACE(isLast);
        if (isLast) {
            // Rooms are numbered from 1, so the count of rooms is also the number of the last one.
            Playtest::Progress::EnterRoom(StoryBuildingType::Main, RoomListConfig::Of(StoryBuildingType::Main).Count(),
                                          0);
            game.UntilScene(SceneType::Room);
        }
        MainView::Instance()->OnMoveToPage(GameConstant::AreaViewIndex);
        game.Wait(1);
        const Ref<GameObject> list = Driver::Find("AreaScrollView");
        // Down the list and back up to its top.
        list->Get<ScrollRect>()->SetVerticalNormalizedPosition(0);
        // Each of the two moves gets a frame of its own, so that the list sees both positions and
        // not just the final one.
        game.Step();
        list->Get<ScrollRect>()->SetVerticalNormalizedPosition(1);
        game.Step();
        const Ref<GameObject> sign = list->Find("Viewport/Content/AreasUnOpenItem/Sign");
        ASSERT_TRUE(sign);
        EXPECT_EQ(sign->IsActiveSelf(), isLast);
    }
}

// A room finished since the list was last seen fills its card's bar over a second before the card shows as
// finished, and the name stands out in its house's colours.
TEST_F(HomeScreen, ARoomFinishedOutOfSightFillsItsCardBeforeItShowsFinished) {
    using enum StoryBuildingType;
    constexpr int kRoom = 7;
    const struct {
        StoryBuildingType House{};
        const char* List = nullptr;
        Color Shadow, Outline;
    } houses[] = {
        {Main, "AreaScrollView", Color::Bytes(201, 5, 72), Color::Bytes(157, 6, 42)},
        {Help, "HelpScrollView", Color::Bytes(94, 13, 171), Color::Bytes(94, 13, 171)},
    };
    for (const auto& [house, listName, shadow, outline] : houses) {
        SCOPED_TRACE(listName);
        // The room is entered twice: first to make it the current one, so that its task count can
        // be read, then with all but its last task done.
        Playtest::Progress::EnterRoom(house, kRoom, 0);
        RoomData& room = DataManager::GetCurRoom();
        Playtest::Progress::EnterRoom(house, kRoom, room.TaskCount() - 1);
        MainView::Instance()->OnMoveToPage(GameConstant::AreaViewIndex);
        game.Wait(1);
        const Ref<GameObject> list = Driver::Find(listName);
        ASSERT_TRUE(list && list->IsActive());
        // The entry in the list bears the room's number, and the card itself is that entry's first
        // child.
        const Ref<GameObject> card = list->Find(fmt::format("Viewport/Content/{}", kRoom))->ChildAt(0);
        ASSERT_TRUE(card);
        ASSERT_TRUE(card->Child("Progress")->IsActiveSelf());
        const Ref<GameObject> name = card->Child("AreaName");
        EXPECT_EQ(Engine::Outline::PlainShadowOn(*name)->EffectColor, shadow);
        EXPECT_EQ(name->Get<Engine::Outline>()->EffectColor, outline);

        // The list is hidden while the last task is completed and saved, so the change happens out
        // of sight. The card must not learn of it before the list is shown again.
        list->SetActive(false);
        // Tasks are counted from 1, so the task count is also the number of the last task.
        room.GetTaskData(room.TaskCount())->Status = TaskStatus::Completed;
        room.DidClaimReward = true;
        room.Save();
        UserData& user = DataManager::CurrentUser();
        // Each house keeps its own progress and its own current room, and both have to move on,
        // here from room 7 to room 8.
        if (house == Help) {
            user.GetHelpData().NextRoom();
            user.UpdateCurHelpRoomId(kRoom + 1);
        } else {
            user.GetStoryData().NextRoom();
            user.UpdateCurMainRoomId(kRoom + 1);
        }
        DataManager::SaveUserData();
        list->SetActive(true);
        // The bar takes a second to fill: at 0.5 seconds it is still on show, and at 1.1, after
        // the next wait, the enter button has taken its place.
        game.Wait(0.5f);
        EXPECT_TRUE(card->Child("Progress")->IsActiveSelf()) << "still filling";
        EXPECT_FALSE(card->Child("EnterBtnMiddle")->IsActiveSelf());
        game.Wait(0.6f);
        EXPECT_FALSE(card->Child("Progress")->IsActiveSelf());
        EXPECT_TRUE(card->Child("EnterBtnMiddle")->IsActiveSelf()) << "finished once full";
        // Going back to the home page lets the next house begin from the same place as the first.
        MainView::Instance()->OnMoveToPage(GameConstant::HomeViewIndex);
        game.Wait(1);
    }
}

TEST_F(HomeScreen, ABurstOfPageChangesIsOneStay) {
    std::vector<int> stays;
    MainView::Instance()->OnStay.Add(Bind(MainView::Instance(), [&](int page) { stays.push_back(page); }));
    // The pages are asked for 0.2 seconds apart, too fast for the pager to settle between them, so
    // only the last one, page 0, may be reported.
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
    // The prompt goes on by itself about five seconds after it is shown: not yet at 4.5, but by
    // 5.5. The back key pressed meanwhile neither opens the quit popup nor hurries the prompt.
    game.Wait(4.5f);
    EXPECT_FALSE(Driver::Find("QuitGameView"));
    EXPECT_EQ(continued, 0);
    game.Wait(1);
    EXPECT_EQ(continued, 1);
    // With the prompt gone the same key opens the quit popup, so it was the prompt that held it
    // before.
    game.Back();
    game.UntilView("QuitGameView");
}

TEST_F(HomeScreen, TheBackKeyWaitsForTheTabsToStop) {
    MainView::Instance()->OnMoveToPage(GameConstant::SettingViewIndex);
    // The key is pressed before a single frame has passed since the page change was asked for, so
    // the tabs are still on their way.
    game.Back();
    game.Wait(0.5f);
    EXPECT_FALSE(Driver::Find("QuitGameView")) << "the tabs were moving";
    // The early press is dropped and not kept for later, so it takes a second one to open the
    // popup.
    game.Back();
    game.UntilView("QuitGameView");
}

TEST_F(HomeScreen, WhatALevelStillOwesIsPaidOnce) {
    const int coins = Count(PropID::Gold);
    const int stars = Count(PropID::Star);
    DataManager::CurrentUser().GetPlayData().PlayStarCount = 1;
    DataManager::CurrentUser().GetPlayData().PlayCoinCount = 40;
    // The second visit finds nothing left to pay: the totals grow by 40 coins and one star, not by
    // 80 and two. It must still call back, or the wait below would not end.
    for (int visit = 0; visit < 2; ++visit) {
        bool isDone = false;
        HomeView::Instance()->ShowGameBack(Bind(HomeView::Instance(), [&] { isDone = true; }));
        game.Until("the rewards", [&] { return isDone; });
    }
    EXPECT_EQ(Count(PropID::Gold), coins + 40);
    EXPECT_EQ(Count(PropID::Star), stars + 1);
}

TEST_F(HomeScreen, APurchaseThatCameWhileALevelPaidOutIsShownOnceTheCoinsHaveLanded) {
    DataManager::CurrentUser().GetPlayData().PlayCoinCount = 40;
    bool isDone = false;
    HomeView::Instance()->ShowGameBack(Bind(HomeView::Instance(), [&] { isDone = true; }));
    // Granted while the coins flew, by a store callback that no popup presented.
    auto& pending = DataManager::SharedAppPurchase().PendingTransactions;
    auto waiting = std::make_shared<IAPTransaction>();
    waiting->ProductID = IAPProductID::Coins_1;
    waiting->SetProduct(IAPManager::Instance().GetProduct(IAPProductID::Coins_1));
    // The purchase is queued after the payout has begun, so it is not there when ShowGameBack is
    // called and has to be noticed later.
    pending.push_back(waiting);
    game.UntilView("BuySuccessView");
    EXPECT_TRUE(pending.empty());
    game.Tap("BuySuccessView/PlayBtn");
    // The payout still has to report its end once the purchase popup has been left.
    game.Until("the rewards", [&] { return isDone; });
}

TEST_F(HomeScreen, AClaimIgnoresATrailingNumber) {
    const int coins = Count(PropID::Gold);
    // A claim is read as pairs of prop and count. {1} is half a pair and opens nothing; {1, 100,
    // 1} gives 100 coins, and its last 1 is dropped.
    EXPECT_FALSE(ControllerManager::OpenClaimRewards({1}));
    EXPECT_EQ(ControllerManager::OpenClaimRewards({1, 100, 1})->CoinNum, 100);
    EXPECT_EQ(Count(PropID::Gold), coins + 100);
}

TEST_F(HomeScreen, APremiumSkinThatIsTooDearLeadsThroughTheShopAndBack) {
    constexpr int kPremiumTask = 4;
    // Three tasks are done, which makes task 4 the next to build.
    Playtest::Progress::EnterRoom(StoryBuildingType::Main, 1, kPremiumTask - 1);
    DataManager::GetBagData().Add(PropID::Star, 10);
    // The gold is taken down to nothing while stars are plentiful, so that only the price of the
    // skin stands in the way.
    DataManager::GetBagData().Sub(PropID::Gold, Count(PropID::Gold));
    // Each tap needs what the one before it opened, hence the wait between them. The last one asks
    // to buy the skin without the gold for it, which leads to the shop.
    for (const char* path : {"BuildBtn", "Task4", "Skin3", "OKAds", "VideoBuildingView/BuyBtn"}) {
        game.Tap(path);
        game.Wait(2);
    }
    game.UntilView("ShopView");
    // The gold is added straight to the bag while the shop is open, in place of a purchase.
    DataManager::GetBagData().Add(PropID::Gold, 1000);
    game.Back();
    game.UntilView("VideoBuildingView");
    game.Tap("VideoBuildingView/BuyBtn");
    RoomData& room = DataManager::GetMainCurRoom();
    game.Until("the build", [&] { return room.TaskIsCompleted(kPremiumTask); });
    EXPECT_EQ(room.GetSlotData(kPremiumTask)->SelectedSkinID, 3);
    // The purse was empty before the 1000 came, so what is left shows that the skin was charged
    // once and that the first try, which ended in the shop, cost nothing.
    EXPECT_EQ(Count(PropID::Gold), 1000 - room.GetRoomConfig().GetSkin3Cost(kPremiumTask));
}

TEST_F(HomeScreen, APlaceThatFailsToLoadDoesNotLeaveTheScreenCovered) {
    struct Broken final : IResources {
        StoryBuildingType BuildingType() const override { return StoryBuildingType::Help; }
        Routine LoadRoomAsync() override {
            throw std::runtime_error("the room is broken");
            // Never reached, but its presence makes the method a coroutine, so the exception comes
            // out of the routine's body and not out of an ordinary call.
            co_return;
        }
        void Show(const Ref<GameObject>&) override {}
        void Destory() override {}
    };
    // This is a reference to the registered entry itself, so assigning to it changes what the game
    // builds for the help house.
    IResources::Factory& help = IResources::Factories()[StoryBuildingType::Help];
    const IResources::Factory real = std::exchange(help, [] { return std::make_shared<Broken>(); });
    MainView::Instance()->OnMoveToPage(GameConstant::HelpViewIndex);
    // The exception comes out through the driver's wait, as the load runs in the frames that it
    // steps.
    EXPECT_THROW(game.Wait(0.5f), std::runtime_error);
    // The real factory is put back as soon as the load has failed, so that whatever builds the
    // help house later gets the real one.
    help = real;
    game.Wait(2);
    // A failed load must still take the loading cover down and give the buttons back, or the
    // player would be stuck.
    EXPECT_FALSE(LoadingScene::IsLoadingActive());
    EXPECT_TRUE(HomeView::Instance()->ButtonClickable());
}

TEST_F(HomeScreen, AFlowGoesOnWhenItsPopupCannotOpen) {
    bool isOnItsWay = false;
    PopThen(AlertType::PBSaveCoins, Bind(HomeView::Instance(), [&] { isOnItsWay = true; }));
    // No frame passes between the call and this check, so the flow must go on before PopThen
    // returns.
    EXPECT_TRUE(isOnItsWay);
    EXPECT_TRUE(HomeView::Instance()->ButtonClickable());
}

// Each bar opens its popup from the top, and also as a button, where the magic stick and build coin bars are dead; a
// button waits for the interface to have slid away, a bar does not.
TEST_F(HomeScreen, EachButtonGoesWhereItsTypeSays) {
    using enum HomeButtonType;
    // One press: the button's type, whether it comes from the top bar, whether the interface is
    // sliding out at that moment, and the popup that must open, null for none.
    struct Case {
        HomeButtonType Type;
        bool AsBar;
        bool Sliding;
        const char* Opens;
    };
    const Case cases[] = {
        {CoinBar, false, false, "ShopView"},     {CoinBar, true, false, "ShopView"},
        {StarBar, false, false, "HelpStarView"}, {StarBar, true, true, "HelpStarView"},
        {StarBar, false, true, nullptr},         {MagicStickBar, true, false, "HelpMagicStickView"},
        {MagicStickBar, false, false, nullptr},  {CashBar, true, false, "HelpCashView"},
        {CashBar, false, false, nullptr},        {LifeBar, false, false, "BuyLifeView"},
        {Turntable, false, false, nullptr},      {Halloween, false, false, nullptr},
    };
    const Ref<HomeView> home = HomeView::Instance();
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", ToInt(test.Type), test.AsBar ? "bar" : "button"));
        if (test.Sliding) {
            home->PlayUIMoveOut();
            // After a single frame the slide has begun but is not over, which is the state that
            // tells bars from buttons.
            game.Step();
        }
        test.AsBar ? home->OnTopButtonEvent(test.Type) : home->OnButtonEvent(test.Type);
        game.Wait(1);
        const Ref<GameObject> popup = test.Opens ? Driver::Find(test.Opens) : nullptr;
        // Two things are checked: that a popup is open at all, and that it is the expected one. A
        // wrong popup would pass the first check and fail the second; with null, none may be open.
        EXPECT_EQ(AlertManager::Instance().IsHavePopView(), test.Opens != nullptr);
        EXPECT_EQ(bool(popup), test.Opens != nullptr);
        if (AlertManager::Instance().IsHavePopView()) {
            game.Back();
            game.Until("the popup to go", [] { return !AlertManager::Instance().IsHavePopView(); });
        }
        // The interface is brought back after each case, so that the next one starts from the same
        // state whether or not this one sent it away.
        home->PlayUIMoveIn();
        game.Wait(0.5f);
    }
}

TEST_F(HomeScreen, TheEnergyGiftsButtonShowsWhileTheGiftRuns) {
    const Ref<GameObject> button = Driver::Find("TopRightMaskNode")->Child("Viewport/Content/EnergyGiftBtn");
    EXPECT_FALSE(button->IsActiveSelf());
    EnergyGiftData::Current().OpenEnergyGift();
    HomeView::Instance()->OnPageInfoUpdate();
    game.Wait(1.5f);
    EXPECT_TRUE(button->IsActiveSelf());
    // The gift lasts an hour, and 1.5 seconds after its start the label has lost one whole second:
    // 3600 - 1.
    EXPECT_EQ(button->Child<Text>("ShowTxt/Text")->GetText(), TimeUtil::SecStringFormat_Activity(3600 - 1));
    game.Tap("EnergyGiftBtn");
    game.UntilView("SpecialEnergyView");
    game.Back();
    game.Until("the popup to go", [] { return !AlertManager::Instance().IsHavePopView(); });

    // Its hour runs out on screen: the button tells the game once, which takes it away.
    int finishes = 0;
    ZDEventCenter::Instance().AddListener(DataConstant::EnergyGiftFinish, Bind(this, [&finishes] { ++finishes; }));
    // The end is moved to a second from now. The wait of 2.5 seconds runs well past it, so that an
    // event posted again on a later tick would be counted too.
    EnergyGiftData::Current().EndDate = TimeUtil::Now() + 1;
    game.Wait(2.5f);
    // The listener writes to a local variable, so it has to go before the test returns.
    ZDEventCenter::Instance().RemoveListeners(*this);
    EXPECT_FALSE(button->IsActiveSelf());
    EXPECT_EQ(finishes, 1);
}

TEST_F(HomeScreen, TheLivesBarTakesASmallerTypeForACountdownInHours) {
    const Ref<Text> countdown = HomeView::Instance()->Child<Text>("TopRoot/TopNode/TopEnergy/Number");
    const struct {
        int added;
        const char* shown;
        int size;
    } steps[] = {{2 * 3600 + 5 * 60 + 30, "02:05:30", 31}, {24 * 3600, "1d 02h", 40}};
    for (const auto& [added, shown, size] : steps) {
        SCOPED_TRACE(shown);
        DataManager::CurrentUser().GetLivesData().AddUnlimited(added);
        DataManager::Instance().GetDisPlayLifeData().UpdateDisplayLife();
        // The display data is brought up to date before the event is posted. The label is read
        // right after it with no frame between, so the bar must redraw within the event.
        ZDEventCenter::Instance().PostEvent(DataConstant::UpdateLifeBar);
        EXPECT_EQ(countdown->GetText(), shown);
        EXPECT_EQ(countdown->FontSize(), size);
    }
}

// When unlimited lives run out the panel counts down to the next life, or says the lives are full.
TEST_F(HomeScreen, TheLivesPanelFollowsTheEndOfUnlimitedLives) {
    LivesData& lives = DataManager::CurrentUser().GetLivesData();
    for (const bool isFull : {false, true}) {
        SCOPED_TRACE(isFull ? "full" : "short of lives");
        // At most two lives are left, so that there is a next life to count down to. The second
        // round fills them up again just below.
        while (lives.RealLive() > 2) {
            lives.Use();
        }
        if (isFull) {
            lives.SetFullReal();
        }
        // Two seconds of unlimited lives run out within the 3.5 waited for, while the panel is on
        // show, so it has to notice the end by itself.
        lives.AddUnlimited(2);
        const Ref<GameObject> panel = Instantiate("Common/UI/LifePanel", HomeView::Instance()->Node());
        game.Step();
        EXPECT_TRUE(panel->Child("Icon/Unlimited")->IsActiveSelf());
        game.Wait(3.5f);
        EXPECT_FALSE(panel->Child("Icon/Unlimited")->IsActiveSelf());
        EXPECT_EQ(panel->Child("FullSprite")->IsActiveSelf(), isFull);
        EXPECT_EQ(panel->Child("TimeLabel")->IsActiveSelf(), !isFull);
        if (!isFull) {
            const std::string before = panel->Child<Text>("TimeLabel")->GetText();
            // The label counts in seconds, so a little over one second is enough for its text to
            // change.
            game.Wait(1.1f);
            EXPECT_NE(panel->Child<Text>("TimeLabel")->GetText(), before) << "the countdown goes on";
        }
        panel->DestroyNow();
    }
}

TEST_F(HomeScreen, ADragAlongTheTabsTurnsThePageUnlessTheScreenIsBusy) {
    const Ref<MainView> pager = MainView::Instance();
    const Ref<BottomSwitch> tabs = Driver::Find("BottomPanel")->Get<BottomSwitch>();
    const int home = pager->CurIndex();
    // This flag makes the screen count as busy: the same call that turns the page further down
    // must leave it where it is.
    HomeView::Instance()->IsStopClick = true;
    pager->MoveNext(true);
    EXPECT_EQ(pager->CurIndex(), home);
    HomeView::Instance()->IsStopClick = false;
    pager->MoveNext(true);
    // MoveNext(true) goes to the page one index lower, and the tabs must follow the pager to the
    // same index.
    EXPECT_EQ(pager->CurIndex(), home - 1);
    EXPECT_EQ(tabs->CurIndex(), home - 1);

    // A drag that is let go of puts the highlight back under the tab.
    const Ref<GameObject> highlight = Driver::Find("BottomPanel/SelectImg");
    // The highlight gets time to reach its tab, as its resting place is read next and both later
    // checks rest on it.
    game.Wait(0.5f);
    const float resting = highlight->LocalPosition().x;
    tabs->OnDragBegin();
    tabs->OnDragMove(0.5f);
    // A drag of 0.5 moves the highlight by 40 units, at once and without a frame in between.
    EXPECT_FLOAT_EQ(highlight->LocalPosition().x, resting + 40);
    tabs->OnDragCancel();
    game.Wait(0.5f);
    EXPECT_FLOAT_EQ(highlight->LocalPosition().x, resting);
}

TEST_F(HomeScreen, TheTabsWaitForAForcedPopupTask) {
    // Leaving the town stops every tween and reward flight, and with them what a running task waits for to complete.
    Action<> complete;
    // The task is always enabled and forced, so it is sure to run once the queue is built anew.
    MainTaskFactory::Register({.TaskType = EMainTaskType::UnlockedProp,
                               .IsEnable = [] { return true; },
                               .Run =
                                   [&complete](Action<> done) {
                                       // As a task that waits for the player lets the input go.
                                       EventSystemHelper::SetTouchEnable(true, 30);
                                       // The completion is kept and not called, so the task goes
                                       // on running until the test calls it.
                                       complete = std::move(done);
                                   },
                               .IsForce = true});
    // The queue is emptied and built again so that it takes in the task just registered, and only
    // then run.
    ControllerManager::ClearMainTask();
    ControllerManager::InitMainTask();
    ControllerManager::RunMainTask();
    ASSERT_TRUE(ControllerManager::HasForceTask());
    const int home = MainView::Instance()->CurIndex();
    game.Tap("BottomPanel/BottomBtn2");
    game.Wait(1);
    EXPECT_EQ(MainView::Instance()->CurIndex(), home) << "a tab must wait while a forced task runs";

    // Completing the task lifts the hold at once. The same tap that did nothing before now turns
    // to the tab's page, one index lower.
    complete();
    EXPECT_FALSE(ControllerManager::HasForceTask());
    game.Tap("BottomPanel/BottomBtn2");
    game.Wait(1);
    EXPECT_EQ(MainView::Instance()->CurIndex(), home - 1);
}

/// Taps the level button of a player at level 36 whose level file reads as `text`, and answers what the game logged.
/// The level must not start, and no life may go.
std::vector<std::string> TryToStartLevel36(const std::string& text) {
    // Below the home pass's level, whose season would greet the player first; the day's collect event has greeted
    // this player already.
    constexpr int kLevel = 36;
    Driver game;
    Playtest::Progress::SkipTo(kLevel);
    Playtest::RegisterEventPlugins();
    Playtest::EventPlugins::SettleAll();
    // Only a path that ends in "/Level_36.json" reads as the given text; any other goes on to the
    // installation's own reader, which the callback keeps a copy of.
    Catalogue::Open([read = Host::Installation::CatalogueReader(), text, kLevel](const std::string& path) {
        return path.ends_with(fmt::format("/Level_{}.json", kLevel)) ? std::optional<std::string>(text) : read(path);
    });
    struct Listener : Trackable {
        std::vector<std::string> Lines;
    } listener;
    Log::OnMessage() += Bind(&listener, [&](Log::Level level, std::string_view message) {
        if (level >= Log::Level::Warning) {
            // The message comes as a view, so it is copied into a string that can outlast the
            // call.
            listener.Lines.emplace_back(message);
        }
    });
    game.UntilScene(SceneType::Room);
    game.Wait(1);
    const int lives = DataManager::CurrentUser().GetLivesData().RealLive();
    game.Tap("HomeView/LevelBtn");
    game.Wait(2);
    // Either play button would mean that the level's start view had opened.
    EXPECT_FALSE(Driver::Find("PlayBtn") || Driver::Find("PlayBtn1")) << text;
    EXPECT_EQ(DataManager::CurrentUser().GetLivesData().RealLive(), lives) << text;
    EXPECT_EQ(AppLifeCycle::Instance().CurScene, SceneType::Room) << text;
    // The errors are expected here, so they are taken from the driver and dropped; the caller
    // judges the lines that the listener kept.
    game.TakeErrors();
    return listener.Lines;
}

bool Says(const std::vector<std::string>& lines, const std::string& said) {
    // Part of a line is enough, so callers need not know what else the message holds.
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(said) != std::string::npos; });
}

// Each file would be played as some board, and a life lost on it, but for the first, which does not parse.
TEST(LevelEntry, ADamagedLevelFileIsNotStartedAndCostsNoLife) {
    // Each text breaks one thing: JSON cut short, a page without content, a page that is a string,
    // pages given as a number, and rows given as a list where the playable form has an object
    // keyed by row number.
    const std::pair<const char*, std::string_view> cases[] = {
        {R"({"3":)", "is damaged and is not read: "},
        {R"({"3":20,"6":"1=10","5":[{}]})", "is damaged and is not read: page 1 has no rows of tiles"},
        {R"({"3":20,"6":"1=10","5":["abc"]})", "is damaged and is not read: page 1 is no object"},
        {R"({"3":20,"6":"1=10","5":7})", "is damaged and is not read: it has no pages"},
        {R"({"3":20,"6":"1=10","5":[{"2":["3,3,3"]}]})", "is damaged and is not read: page 1 has no rows of tiles"},
    };
    for (const auto& [text, reason] : cases) {
        const std::vector<std::string> lines = TryToStartLevel36(text);
        EXPECT_TRUE(Says(lines, fmt::format("Configs/Levels/Level_36.json {}", reason)))
            << text << ": " << Strings::Join(lines, "\n");
    }
}

// Started, such a board finds no move and no reshuffle that gives one: the level would be lost, a life gone, at once
// and on every try.
TEST(LevelEntry, ALevelWithoutAMoveFromItsStartIsNotStartedAndCostsNoLife) {
    // Both texts have the rows that the damaged files above lack, one with three rows of three
    // entries and one with a single row of two. They are refused for want of a move, not for their
    // form.
    for (
        const char* text :
        {R"({"3":20,"6":"1=10","5":[{"2":{"0":"3,3,3","1":"3,3,3","2":"3,3,3"},"3":{"0":"2,2,2","1":"2,2,2","2":"2,2,2"}}]})",
         R"({"3":20,"6":"1=10","5":[{"2":{"0":"3,3"},"3":{"0":","}}]})"}) {
        const std::vector<std::string> lines = TryToStartLevel36(text);
        EXPECT_TRUE(Says(lines, "Level 36: no move can be made from its start"))
            << text << ": " << Strings::Join(lines, "\n");
        // The refusal is logged as well as its reason, so both messages must be among the lines.
        EXPECT_TRUE(Says(lines, "Level 36 is missing or damaged, and is not started")) << text;
    }
}

TEST(LevelEntry, TheSecondSetOfLevelsFallsBackToTheFirstForALevelThatItLacks) {
    Driver game;
    DataManager::CurrentUser().GetABTestData().Level = ABTestLevel::LevelB_New;
    DataConfig& levels = DataConfig::Instance();
    // The second set has a level 35, so the general lookup must give the very same one. It has no
    // level 36, which is asserted first, so the playable level found for 36 has to come from the
    // first set.
    EXPECT_EQ(levels.GetLevelCfg(35), levels.GetLevelCfgForPlanB(35));
    ASSERT_FALSE(levels.GetLevelCfgForPlanB(36));
    EXPECT_TRUE(levels.GetLevelCfg(36)->IsPlayable());
}

}  // namespace

}  // namespace Game
