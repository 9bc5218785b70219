#include <gtest/gtest.h>

#include "app/data/DataConstant.h"
#include "app/time/UtcTimeUtil.h"
#include "app/util/Cache.h"
#include "engine/ui/Text.h"
#include "events/homepass/PassData.h"
#include "events/homepass/PassMainView.h"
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

    /// The season's end passes, with the popups on show.
    void EndTheSeason() {
        constexpr int64_t kPast = 60;
        Play.GetHost().Clock.Advance(PassData::Current().GetEndDate() - UtcTimeUtil::Now() + kPast);
        Play.Wait(1.5f);
    }

    static bool IsShown(const std::string& path) {
        const Ref<GameObject> node = Playtest::Driver::Find(path);
        return node && node->IsActive();
    }
};

// The season ends under the pass's first tour: the tap on the gold reward that its last step asks for sells nothing
// of the ended season, and ends the tour, so that the player can close the pass.
TEST_F(PassBuyView, TheTourAtTheSeasonsEndSellsNothingAndLetsThePlayerGo) {
    Start();
    Play.Wait(3);
    Play.Tap("PassButton_Christmas");
    Play.UntilView("PassMainView");
    Play.Wait(5);
    Play.Tap("GuideMainView");
    Play.Wait(1);
    Play.Tap("GuideMainView");
    Play.Wait(1);
    EndTheSeason();
    Play.Tap("PassRewardItem0/PayReward");
    Play.Wait(1);
    EXPECT_FALSE(IsShown("BuyPassView_Christmas")) << "the ended season's pass is offered";
    EXPECT_FALSE(IsShown("GuideMainView")) << "the tour is still up";
    EXPECT_FALSE(Cache::Instance().IsShowPassGuide);
    Play.Tap("PassMainView_Christmas/Container/BtnBg/Close");
    Play.Wait(1);
    EXPECT_FALSE(IsShown("PassMainView_Christmas"));
}

// Medals won before the first opening wait for the tour to end: their run would scroll the first row away from the
// tour's pointer and hold the tap on the gold reward that its last step asks for. They play into the bar at the next
// opening.
TEST_F(PassBuyView, TheFirstTourHoldsTheMedalsWonBeforeIt) {
    constexpr int kMedalsForLevels = 30;
    Start();
    Play.Wait(3);
    PassData::Current().AddPassMedalNum(kMedalsForLevels);
    Play.Tap("PassButton_Christmas");
    Play.UntilView("PassMainView");
    Play.Wait(4.5f);
    Play.Tap("GuideMainView");
    Play.Wait(0.7f);
    Play.Tap("GuideMainView");
    Play.Wait(2.5f);
    Play.Tap("PassRewardItem0/PayReward");
    Play.Wait(1);
    EXPECT_TRUE(IsShown("BuyPassView_Christmas")) << "the gold reward's tap was not taken";
    EXPECT_EQ(Play.TakeErrors(), std::vector<std::string>());
    Play.Back();
    Play.Wait(1);
    Play.Tap("PassMainView_Christmas/Container/BtnBg/Close");
    Play.Wait(1);
    Play.Tap("PassButton_Christmas");
    Play.Wait(0.5f);
    const Ref<GameObject> view = Playtest::Driver::Find("PassMainView_Christmas");
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->Get<PassMainView>()->IsShowAni()) << "the medals play into the bar";
}

// The season ends with its buy popup on show: its button closes the popup, and no store sheet opens.
TEST_F(PassBuyView, TheBuyPopupAtTheSeasonsEndSellsNothing) {
    OpenFromThePass();
    EndTheSeason();
    Play.Tap("BuyPassView_Christmas/Container/BuyBtn");
    Play.Wait(1);
    EXPECT_FALSE(IsShown("StoreSheet"));
    EXPECT_FALSE(IsShown("BuyPassView_Christmas"));
    EXPECT_FALSE(PassData::Current().IsBuyPass());
}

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
