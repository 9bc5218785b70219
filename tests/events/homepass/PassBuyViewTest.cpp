#include <gtest/gtest.h>

#include "home/tasks/ControllerManager.h"
#include "playtest/Progress.h"
#include "support/HomeTest.h"

namespace Game {
namespace {

class PassBuyView : public HomeTest {
protected:
    PassBuyView() { Playtest::Progress::SkipTo(38); }
};

// Bought from its popup, the pass drops the popups that the home screen still had queued, which would cover the
// purchase's presentation.
TEST_F(PassBuyView, APurchaseDropsTheQueuedHomePopups) {
    Start();
    Play.Wait(3);
    Play.Tap("PassButton_Christmas");
    Play.UntilView("PassMainView");
    Play.Wait(5);
    Play.Tap("GuideMainView");
    Play.Wait(1);
    Play.Tap("GuideMainView");
    Play.Wait(1);
    Play.Tap("PassRewardItem0/PayReward");
    Play.UntilView("BuyPassView");
    Play.Wait(1);
    ControllerManager::InitMainTask();
    ASSERT_TRUE(ControllerManager::GetMainTaskController());
    Play.Tap("BuyPassView_Christmas/Container/BuyBtn");
    Play.Tap("StoreSheet/Buy");
    Play.UntilView("BuySuccessView");
    EXPECT_FALSE(ControllerManager::GetMainTaskController());
}

}  // namespace
}  // namespace Game
