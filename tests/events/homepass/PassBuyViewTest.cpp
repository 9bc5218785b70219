#include <gtest/gtest.h>

#include "app/data/DataConstant.h"
#include "engine/ui/Text.h"
#include "home/tasks/ControllerManager.h"
#include "playtest/Progress.h"
#include "support/HomeTest.h"

namespace Game {
namespace {

class PassBuyView : public HomeTest {
protected:
    PassBuyView() { Playtest::Progress::SkipTo(38); }

    /// The popup as the pass's view opens it, from the gold reward of level 0.
    void OpenFromThePass() {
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
    }
};

// The popup's heart counts the lives that its text promises for the season.
TEST_F(PassBuyView, TheHeartShowsTheLivesThatTheTextPromises) {
    OpenFromThePass();
    const Ref<GameObject> lives =
        Playtest::Driver::Find("BuyPassView_Christmas/Container/Bg1/RewardRoot/Reward1/LifeNum");
    ASSERT_TRUE(lives && lives->IsActive());
    const std::string count = std::to_string(DataConstant::MaxPassLifeCount);
    EXPECT_EQ(lives->Get<Engine::Text>()->GetText(), count);
    const std::string promise =
        Playtest::Driver::Find("BuyPassView_Christmas/Container/ShowTxt")->Get<Engine::Text>()->GetText();
    EXPECT_NE(promise.find(count + " lives"), std::string::npos) << promise;
}

// Bought from its popup, the pass drops the popups that the home screen still had queued, which would cover the
// purchase's presentation.
TEST_F(PassBuyView, APurchaseDropsTheQueuedHomePopups) {
    OpenFromThePass();
    ControllerManager::InitMainTask();
    ASSERT_TRUE(ControllerManager::GetMainTaskController());
    Play.Tap("BuyPassView_Christmas/Container/BuyBtn");
    Play.Tap("StoreSheet/Buy");
    Play.UntilView("BuySuccessView");
    EXPECT_FALSE(ControllerManager::GetMainTaskController());
}

}  // namespace
}  // namespace Game
