#include <gtest/gtest.h>

#include "app/scenes/SceneType.h"
#include "app/views/AlertManager.h"
#include "events/collect/CollectActivityData.h"
#include "events/collect/CollectViews.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

// Closing a three-step popup whose reached steps have nothing left to pay still hands control back to its opener,
// once, or the task that opened it would wait for good.
TEST(CollectView, ClosingWithNothingLeftToPayCallsBackOnce) {
    Driver game;
    RegisterEventPlugins();
    Progress::SkipTo(40);
    game.UntilScene(SceneType::Room);
    EventPlugins::SettleAll();
    game.Wait(8);

    CollectActivityData activity(CollectType::Red, CollectTargetType::More);
    activity.collectTarget = {10, 20, 40};
    activity.CurrentCollectNum = 40;
    activity.DisplayCollectNum = 40;
    activity.MoreReward_1.clear();
    activity.MoreReward_2.clear();
    activity.MoreReward_3.clear();
    ASSERT_TRUE(activity.HaveRemainReward());
    ASSERT_TRUE(activity.GetAllRemainReward_More().empty());

    const auto view = AlertManager::Instance().PopView<CollectMainView_More>(AlertType::CollectMainView_More);
    ASSERT_TRUE(view);
    view->Init(&activity);
    int calls = 0;
    view->OnMainTaskRewardCallBack = SelfContained([&calls] { ++calls; });
    game.Wait(1.5f);
    game.Tap("CollectMainView_More/Container/Close");
    game.Wait(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

}  // namespace
}  // namespace Playtest
