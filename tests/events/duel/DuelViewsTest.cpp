#include <gtest/gtest.h>

#include "app/views/AlertManager.h"
#include "events/duel/HamburgerHelper.h"
#include "events/duel/HamburgerModule.h"
#include "events/duel/HamburgerViews.h"
#include "home/guides/GuideMainData.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/merge/MergePlayer.h"

namespace Playtest {
namespace {

using namespace Game;

Ref<BaseView> TopView() {
    const Ref<GameObject> layer = AlertManager::Instance().AlertTransform();
    if (!layer || layer->Children().empty()) {
        return nullptr;
    }
    return layer->Children().back()->Get<BaseView>();
}

/// The merge board of a player in a week of the duel, in round 2.
class DuelViews : public testing::Test {
protected:
    DuelViews() {
        Progress::SkipTo(60);
        game.UntilScene(SceneType::Room);
        MergePlayer(game).Enter();
        game.Until("the board's popups to go", [] {
            if (const Ref<BaseView> view = TopView(); view && !view->IsShowing() && !view->IsDismissing()) {
                view->OnCloseClicked();
            }
            return !TopView();
        });
        const EventPlugin& duel = EventPlugins::Named("duel");
        duel.Counters.at("open")(1);
        duel.Counters.at("round")(2);
        game.TakeErrors();
    }

    template <class View>
    Ref<View> Top() {
        game.Until("the view", [] { return TopView() && TopView()->Node().Get<View>(); });
        return TopView()->Node().Get<View>();
    }

    Driver game;
};

// A lost round leads on to its replay from the view's own step; whoever opened the view still hears it go.
TEST_F(DuelViews, ALostRoundLeadsToItsReplayAndItsOpenerHearsTheViewGo) {
    EventPlugins::Named("duel").Counters.at("rival")(HamburgerModule::Current().GetThisRoundHamburgerGoalNum());
    ASSERT_TRUE(HamburgerModule::Current().RoundIsLose());
    int heard = 0;
    const Ref<BaseView> main = AlertManager::Instance().PopView(AlertType::HamburgerMainView);
    ASSERT_TRUE(main);
    main->OnAlertDidDismiss += SelfContained([&heard](BaseView*) { ++heard; });
    game.Wait(3);
    game.Tap("HamburgerMainView/Container/StartBtn");
    Top<HamburgerStartView>();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(HamburgerModule::Current().IsRoundRewardClaimed()) << "a lost round pays nothing";
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

bool IsGuiding(GuideID id) {
    return GuideMainData::Instance().HasMergeGuide(id);
}

// The very first start view shows its guide, whose finger is on the start button in its second step; starting the
// round ends it, and the duel's view that follows shows its own. The next start view shows none.
TEST_F(DuelViews, TheFirstStartViewsGuideEndsWithTheRoundItStartsAndLeadsToTheViewsGuide) {
    HamburgerModule& duel = HamburgerModule::Current();
    duel.IsFinishGuid = false;
    // Round 2 lost, and seen so: the start view plays it again.
    EventPlugins::Named("duel").Counters.at("rival")(duel.GetThisRoundHamburgerGoalNum());
    duel.SynAlert();
    ASSERT_TRUE(AlertManager::Instance().PopView(AlertType::HamburgerStartView));
    game.UntilView("HamburgerStartView");
    game.Wait(1.5F);
    ASSERT_TRUE(IsGuiding(GuideID::MergeHamburger_Start));
    EXPECT_TRUE(duel.IsFinishGuid);
    EXPECT_TRUE(HamburgerHelper::IsShowMainGuide());
    EXPECT_FALSE(Driver::Find("HamburgerStartView/Container/StartButton/Finger_Tip_merge")) << "not before its step";
    game.Back();
    EXPECT_TRUE(Driver::Find("HamburgerStartView")) << "the back key waits for the guide";
    game.Tap(Vec2(540, 960));
    game.Wait(0.5F);
    const Ref<GameObject> finger = Driver::Find("HamburgerStartView/Container/StartButton/Finger_Tip_merge");
    ASSERT_TRUE(finger && finger->IsActive());
    game.Tap("HamburgerStartView/Container/StartButton");
    EXPECT_FALSE(IsGuiding(GuideID::MergeHamburger_Start));
    EXPECT_TRUE(duel.IsInHamburgerRoundProgress()) << "the lost round is played again";
    Top<HamburgerMainView>();
    game.Wait(1.5F);
    EXPECT_TRUE(IsGuiding(GuideID::MergeHamburger_Main));
    for (int step = 0; step < 3; ++step) {
        game.Tap(Vec2(540, 960));
        game.Wait(0.5F);
    }
    EXPECT_FALSE(IsGuiding(GuideID::MergeHamburger_Main));
    EXPECT_FALSE(HamburgerHelper::IsShowMainGuide());
    game.Tap("HamburgerMainView/Container/Title/Close");
    game.Until("the view to close", [] { return !Driver::Find("HamburgerMainView"); });
    ASSERT_TRUE(AlertManager::Instance().PopView(AlertType::HamburgerMainView));
    game.Wait(1.5F);
    EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide()) << "shown once";
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// A week that runs out under the start view's guide closes the view from its button, and the guide goes with it.
TEST_F(DuelViews, AStartViewThatClosesUnderItsGuideTakesTheGuideWithIt) {
    HamburgerModule::Current().IsFinishGuid = false;
    EventPlugins::Named("duel").Counters.at("rival")(HamburgerModule::Current().GetThisRoundHamburgerGoalNum());
    ASSERT_TRUE(AlertManager::Instance().PopView(AlertType::HamburgerStartView));
    game.UntilView("HamburgerStartView");
    game.Wait(1.5F);
    game.Tap(Vec2(540, 960));
    game.Wait(0.5F);
    ASSERT_TRUE(IsGuiding(GuideID::MergeHamburger_Start));
    game.GetHost().Clock.Advance(7 * 86400);
    game.Tap("HamburgerStartView/Container/StartButton");
    game.Until("the view to close", [] { return !Driver::Find("HamburgerStartView"); });
    EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide());
    EXPECT_FALSE(Driver::Find("MergeGuideLayer"));
    EXPECT_FALSE(Driver::Find("HamburgerPKView"));
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

}  // namespace
}  // namespace Playtest
