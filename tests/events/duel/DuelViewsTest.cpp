#include <gtest/gtest.h>

#include "app/views/AlertManager.h"
#include "events/duel/HamburgerModule.h"
#include "events/duel/HamburgerViews.h"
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

}  // namespace
}  // namespace Playtest
