#include <gtest/gtest.h>

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataManager.h"
#include "app/scenes/SceneType.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/purchases/AppPurchase.h"
#include "events/mergepass/MergePassConf.h"
#include "events/mergepass/MergePassData.h"
#include "events/mergepass/MergePassHelper.h"
#include "events/mergepass/MergePassMainView.h"
#include "events/mergepass/MergePassTaskData.h"
#include "events/mergepass/MergePassViews.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/screen/HomeView.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "merge/state/MergeData.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

bool IsTouchEnabled() {
    const Ref<EventSystemHelper> input = EventSystemHelper::Instance();
    return !input || input->IsEventSystemEnable();
}

// A player at level 60, at home, with the events settled.
class MergePassView : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEventPlugins();
        Progress::SkipTo(60);
        game.UntilScene(SceneType::Room);
        EventPlugins::SettleAll();
        game.Wait(8);
    }

    /// Opens the pass afresh with its task list, its guide seen or not.
    static MergePassData& OpenPass(bool guideSeen) {
        MergePassData& pass = MergePassData::Current();
        pass.IsOpen = false;
        pass.PassOpen();
        pass.SetFinishGuide(guideSeen);
        MergePassTaskData::Current().PassStartInitTaskList();
        return pass;
    }

    /// Follows the first visit's guide past the gold track and on its unlock button into the purchase, which the back
    /// key closes again.
    void FollowTheGuideToThePurchaseAndBack() {
        game.Tap("GuideMainView");
        game.Wait(1);
        game.Tap("MergePassMainView_Christmas/Container/UnlockPassBtn");
        game.UntilView("MergePassBuyView");
        game.Wait(1);
        game.Back();
        game.Until("the purchase to close", [] { return !Driver::Find("MergePassBuyView_Christmas"); });
    }

    /// The pass's view, with finished tasks whose points fly into its bar once their list is closed.
    Ref<MergePassMainView> OpenWithPoints();

    Driver game;
};

Ref<MergePassMainView> MergePassView::OpenWithPoints() {
    const MergePassData& pass = OpenPass(true);
    MergePassTaskData::Current().AddTaskProgress(MergePassTaskTarget::Coin, 1000);
    const auto main = AlertManager::Instance().PopView<MergePassMainView>(
        MergePassHelper::GetMergePassMainViewAlertType(pass.UIType));
    game.UntilView("MergePassTaskFinishView");
    game.Wait(1);
    game.Back();
    game.Wait(1.2f);
    game.Back();
    game.Until("the points to fly", [&] { return main->IsShowAni(); });
    return main;
}

// A restart or the pool can stop the view's animation halfway; the lock it took is given back all the same, and the
// back key waits while it runs.
TEST_F(MergePassView, AStoppedAnimationGivesBackItsTouchLock) {
    const Ref<MergePassMainView> main = OpenWithPoints();
    EXPECT_FALSE(IsTouchEnabled());
    game.Back();
    EXPECT_TRUE(main->Node().IsActive());
    main->OnCloseClicked();
    game.Wait(1);
    EXPECT_FALSE(main->IsShowAni());
    EXPECT_TRUE(IsTouchEnabled());
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

/// The last offer presents a waiting purchase of the gold track, and leaves any other one for its own view.
TEST_F(MergePassView, TheLastOfferTakesOnlyItsOwnPendingPurchase) {
    auto& pending = DataManager::SharedAppPurchase().PendingTransactions;
    const auto waiting = [&pending](IAPProductID id) {
        auto transaction = std::make_shared<IAPTransaction>();
        transaction->ProductID = id;
        pending.push_back(transaction);
    };
    waiting(IAPProductID::MergePass_Deluxe);
    const auto offer = AlertManager::Instance().PopView<MergePassBuyInEndView>(
        MergePassHelper::GetMergePassBuyInEndViewAlertType(MergePassData::Current().UIType));
    game.Wait(2);
    EXPECT_TRUE(offer->Node().IsActive());
    EXPECT_EQ(pending.size(), 1u);
    waiting(IAPProductID::MergePass_Vip);
    offer->CheckPendingTransactions();
    game.Wait(2);
    EXPECT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.front()->ProductID, IAPProductID::MergePass_Deluxe);
    pending.clear();
    game.TakeErrors();
}

// The pass opened from its button while it is on the screen already hears a purchase twice: the goods still fly once,
// and the input that their flight locks comes back.
TEST_F(MergePassView, APassOpenedTwiceShowsItsPurchaseOnce) {
    OpenPass(true);
    EventPopups::ShowButton(HomeButtonType::MergePass);
    game.Wait(1);
    const auto open = [] { HomeView::Instance()->HotButtons().OnHotButtonEvent(HomeButtonType::MergePass); };
    open();
    game.UntilView("MergePassMainView");
    game.Wait(1);
    open();
    game.Wait(1);
    game.Tap("MergePassMainView_Christmas/Container/UnlockPassBtn");
    game.UntilView("MergePassBuyView");
    game.Wait(1);
    game.Tap("MergePassBuyView_Christmas/Container/BuyBtn2");
    game.Tap("StoreSheet/Buy");
    game.UntilView("BuySuccessView");
    game.Tap("BuySuccessView/PlayBtn");
    game.Wait(6);
    EXPECT_TRUE(IsTouchEnabled());
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// Bought from its popup, a track drops the popups that the home screen still had queued, which would cover the
// purchase's presentation.
TEST_F(MergePassView, APurchaseDropsTheQueuedHomePopups) {
    MergePassData& pass = OpenPass(true);
    EventPopups::ShowButton(HomeButtonType::MergePass);
    game.Wait(1);
    HomeView::Instance()->HotButtons().OnHotButtonEvent(HomeButtonType::MergePass);
    game.UntilView("MergePassMainView");
    game.Wait(1);
    game.Tap("MergePassMainView_Christmas/Container/UnlockPassBtn");
    game.UntilView("MergePassBuyView");
    game.Wait(1);
    ControllerManager::InitMainTask();
    ASSERT_TRUE(ControllerManager::GetMainTaskController());
    game.Tap("MergePassBuyView_Christmas/Container/BuyBtn1");
    game.Tap("StoreSheet/Buy");
    game.UntilView("BuySuccessView");
    EXPECT_FALSE(ControllerManager::GetMainTaskController());
    EXPECT_TRUE(pass.IsBuyPass());
}

// The first visit's guide shows the gold track, then the unlock button, and waits for that button: a tap beside it
// does nothing, the button opens the purchase and the guide ends.
TEST_F(MergePassView, TheGuideEndsOnlyWhenItsUnlockButtonIsPressed) {
    MergePassData& pass = OpenPass(false);
    AlertManager::Instance().PopView<MergePassMainView>(MergePassHelper::GetMergePassMainViewAlertType(pass.UIType));
    game.UntilView("MergePassMainView");
    game.Wait(2);
    const auto guideShown = [] {
        const Ref<GameObject> guide = Driver::Find("GuideMainView");
        return guide && guide->IsActive();
    };
    ASSERT_TRUE(guideShown());
    game.Tap("GuideMainView");
    game.Wait(1);
    game.Tap("GuideMainView");
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(guideShown()) << "the second step waits for the unlock button";
    EXPECT_TRUE(pass.IsFinishGuide);
    game.Tap("MergePassMainView_Christmas/Container/UnlockPassBtn");
    game.UntilView("MergePassBuyView");
    game.Wait(1);
    EXPECT_FALSE(guideShown());
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// Tasks finished before the first visit wait for its guide: their popup would open under the guide's overlay and their
// run would scroll the gold track that its first step points at. Their points play in at the next visit.
TEST_F(MergePassView, TheFirstVisitsGuideHoldsThePointsOfTasksFinishedBeforeIt) {
    MergePassData& pass = OpenPass(false);
    MergePassTaskData::Current().AddTaskProgress(MergePassTaskTarget::Coin, 1000);
    ASSERT_FALSE(MergePassTaskData::Current().GetFinishTaskList().empty());
    const int points = pass.Round->PassPointsNum;
    AlertManager::Instance().PopView<MergePassMainView>(MergePassHelper::GetMergePassMainViewAlertType(pass.UIType));
    game.UntilView("MergePassMainView");
    game.Wait(2);
    ASSERT_TRUE(Driver::Find("GuideMainView"));
    EXPECT_FALSE(Driver::Find("MergePassTaskFinishView_Christmas")) << "the points' popup opened under the guide";
    EXPECT_EQ(pass.Round->PassPointsNum, points);
    FollowTheGuideToThePurchaseAndBack();
    game.Wait(1);
    EXPECT_FALSE(Driver::Find("GuideMainView"));
    game.Tap("MergePassMainView_Christmas/Container/Title/Close");
    game.Until("the pass to close", [] { return !Driver::Find("MergePassMainView_Christmas"); });
    game.Wait(1);
    AlertManager::Instance().PopView<MergePassMainView>(MergePassHelper::GetMergePassMainViewAlertType(pass.UIType));
    game.UntilView("MergePassTaskFinishView");
    EXPECT_GT(pass.Round->PassPointsNum, points) << "the held points are added at the next visit";
    EXPECT_TRUE(MergePassTaskData::Current().GetFinishTaskList().empty());
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// Points that the first visit's guide held back are the season's: a season that ends before the next visit counts
// them before it pays, so that the levels they reach pay their rewards.
TEST_F(MergePassView, PointsHeldByTheFirstVisitCountWhenTheSeasonEndsBeforeTheNext) {
    MergePassData& pass = OpenPass(false);
    MergePassTaskData& tasks = MergePassTaskData::Current();
    tasks.AddTaskProgress(MergePassTaskTarget::Coin, 1000);
    const std::vector<MergePassTaskItemData> finished = tasks.GetFinishTaskList();
    ASSERT_FALSE(finished.empty());
    const int points = pass.Round->PassPointsNum + MergePassHelper::GetNewPointsNum(finished);
    AlertManager::Instance().PopView<MergePassMainView>(MergePassHelper::GetMergePassMainViewAlertType(pass.UIType));
    game.UntilView("MergePassMainView");
    game.Wait(2);
    FollowTheGuideToThePurchaseAndBack();
    game.Tap("MergePassMainView_Christmas/Container/Title/Close");
    game.Until("the pass to close", [] { return !Driver::Find("MergePassMainView_Christmas"); });
    ASSERT_FALSE(tasks.GetFinishTaskList().empty()) << "the first visit held the points";

    MergeData::Current().MergeLevel =
        std::max(MergeData::Current().MergeLevel, ConfigManager::GetGlobalConfigInt(GlobalConfig::MergePassOpenLevel));
    pass.Round->EndDate = UtcTimeUtil::Now() - 1;
    MainTask end;
    for (const MainTask& task : MainTaskFactory::Registered()) {
        if (task.TaskType == EMainTaskType::MergePassEnd) {
            end = task;
        }
    }
    ASSERT_TRUE(end.IsEnable && end.IsEnable());
    end.Run([] {});
    EXPECT_FALSE(pass.IsOpen);
    EXPECT_EQ(pass.Round->PassPointsNum, points) << "the held points were lost with the season";
    EXPECT_EQ(pass.GetCurrentPassLevel(), MergePassHelper::Table().GetLevelByPointsNum(points));
    EXPECT_TRUE(tasks.GetFinishTaskList().empty());
    EXPECT_TRUE(pass.IsFreeRewardClaimed(pass.GetCurrentPassLevel()));
    game.Wait(3);
    game.TakeErrors();
}

}  // namespace
}  // namespace Playtest
