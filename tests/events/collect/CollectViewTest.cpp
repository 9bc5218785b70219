#include <gtest/gtest.h>

#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/RuntimeData.h"
#include "app/scenes/SceneType.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/popups/NormalGift.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PropClassify.h"
#include "engine/ui/Text.h"
#include "events/collect/CollectActivityData.h"
#include "events/collect/CollectData.h"
#include "events/collect/CollectHelper.h"
#include "events/collect/CollectTypes.h"
#include "events/collect/CollectViews.h"
#include "home/screen/HomeView.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "playtest/Counters.h"
#include "playtest/Driver.h"
#include "playtest/Inspector.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

/// Closes the popup on top once it has opened, and lets a panel of rewards that waits for a tap fly; true when
/// nothing is left on the screen.
bool CloseTopPopup() {
    if (RewardsEffect::Instance().BlackMask()->IsActive()) {
        RewardsEffect::Instance().OnKeyBackClicked();
        return false;
    }
    const auto& popups = AlertManager::Instance().AlertTransform()->Children();
    if (const auto view = popups.empty() ? nullptr : popups.back()->Get<BaseView>();
        view && !view->IsShowing() && !view->IsDismissing()) {
        view->OnCloseClicked();
    }
    return !AlertManager::Instance().IsHavePopView() && !RewardsEffect::IsBusy();
}

/// The home screen of a player well into the game, with the events settled and what the entry showed closed.
void ReachHome(Driver& game) {
    RegisterEventPlugins();
    Progress::SkipTo(40);
    game.UntilScene(SceneType::Room);
    EventPlugins::SettleAll();
    game.Wait(8);
    game.Until("the home queue to finish", [] {
        const ControllerManager::Queue queue = ControllerManager::GetMainTaskController();
        return CloseTopPopup() && (!queue || queue->IsCompletedAllTasks());
    });
}

// Closing a three-step popup whose reached steps have nothing left to pay still hands control back to its opener,
// once, or the task that opened it would wait for good.
TEST(CollectView, ClosingWithNothingLeftToPayCallsBackOnce) {
    Driver game;
    ReachHome(game);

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

// A single-target popup with nothing to claim, closed by its button or by the back key, hands control back to its
// opener once. The reward task's popup came to this when the player had claimed its activity from the home button
// before the task's turn, so that the record showed the next activity of the loop in its place; a claim whose card
// packs stopped leaves the popup open on a claimed reward.
TEST(CollectView, ClosingASingleTargetWithNothingToClaimCallsBackOnce) {
    struct Case {
        const char* name;
        int collected;
        bool isClaimed;
        bool byBackKey;
    };
    for (const Case& each :
         {Case{"not reached, closed", 3, false, false}, Case{"not reached, backed out", 3, false, true},
          Case{"claimed, closed", 10, true, false}, Case{"claimed, backed out", 10, true, true}}) {
        SCOPED_TRACE(each.name);
        Driver game;
        ReachHome(game);
        CollectActivityData activity(CollectType::Bomb, CollectTargetType::Single);
        activity.collectTarget = {10};
        activity.CurrentCollectNum = each.collected;
        activity.DisplayCollectNum = each.collected;
        activity.IsGetSingleReward = each.isClaimed;

        const auto view = AlertManager::Instance().PopView<CollectMainView_Single>(AlertType::CollectMainView_Single);
        ASSERT_TRUE(view);
        view->Init(&activity);
        int calls = 0;
        view->OnMainTaskRewardCallBack = SelfContained([&calls] { ++calls; });
        game.Wait(1.5f);
        if (each.byBackKey) {
            game.Back();
        } else {
            game.Tap("CollectMainView_Single/Container/Close");
        }
        game.Wait(2);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(Driver::Find("CollectMainView_Single")) << "the popup has gone";
        EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
    }
}

/// The running activity made afresh as one of that kind (its collect name index) at that count.
CollectActivityData& StageActivity(int kind, int count) {
    const EventPlugin& collect = EventPlugins::Named("collect");
    collect.Counters.at("kind")(kind);
    collect.Counters.at("count")(count);
    collect.Counters.at("display")(count);
    CollectData::Current().IsFinishGuide = true;
    return CollectData::Current().CollectActivityList.front();
}

int Coins() {
    return DataManager::GetBagData().GetPropCount(PropID::Gold);
}

/// Once every flight has landed: whether a coin counter is on show, and every counter stands at what the bag holds.
void ExpectCountersShowTheBag(Driver& game) {
    game.Until("the flights to land",
               [] { return !RewardsEffect::IsBusy() && EffectMgr::Instance().CheckAllFlyCompleted(); });
    game.Wait(1);
    const auto isCoins = [](const Ref<Component>& bar) {
        return bar.As<TopBar>() && bar.As<TopBar>()->Id() == PropID::Gold;
    };
    EXPECT_TRUE(std::ranges::any_of(Inspector::ActiveOfClass("TopBar"), isCoins)) << "a coin counter on show";
    EXPECT_EQ(Counters::OffTheBag(), std::vector<std::string>());
}

// Closing a three-step popup at its last step with nothing claimed pays all three steps at once. The grant tells no
// counter, so the coins must fly into them as coins: as a pile of gold they went to no counter, and every coin counter
// stayed where it was until the next start.
TEST(CollectView, ClosingAtTheLastStepFliesItsCoinsIntoTheCounters) {
    Driver game;
    ReachHome(game);
    CollectActivityData& activity = StageActivity(CollectHelper::MultiCollectRed, 0);
    activity.CurrentCollectNum = activity.DisplayCollectNum = activity.GetCollectTarget_More(3);
    const int paid = PropClassify(activity.GetAllRemainReward_More()).CoinsCount;
    ASSERT_GT(paid, 0);
    const int before = Coins();

    const auto view = AlertManager::Instance().PopView<CollectMainView_More>(AlertType::CollectMainView_More);
    ASSERT_TRUE(view);
    view->Init(&activity);
    game.Wait(1.5f);
    game.Tap("CollectMainView_More/Container/Close");
    // The coins land on the counter while the rest of the rewards still show.
    game.Until("coins to land on the counter", [&] {
        return RewardsEffect::IsBusy() && DataManager::Instance().GetRuntimeData().DisplayCoins > before;
    });
    game.Until("the claim to end", CloseTopPopup);
    EXPECT_EQ(Coins(), before + paid);
    ExpectCountersShowTheBag(game);
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// A single target's gift holds its rewards as they are paid, coins as coins, and they land in the counters.
TEST(CollectView, AGiftShowsItsCoinsAsCoinsAndTheyLandInTheCounters) {
    Driver game;
    ReachHome(game);
    CollectActivityData& activity = StageActivity(CollectHelper::SingleCollectRed, 0);
    activity.CurrentCollectNum = activity.DisplayCollectNum = activity.GetCollectTarget_Single();
    const int paid = PropClassify(activity.SingleReward).CoinsCount;
    ASSERT_GT(paid, 0);
    const int before = Coins();

    const auto view = AlertManager::Instance().PopView<CollectMainView_Single>(AlertType::CollectMainView_Single);
    ASSERT_TRUE(view);
    view->Init(&activity);
    game.Wait(1.5f);
    game.Tap("ClaimUI/ClaimButton");
    game.UntilView("NormalGift");
    const Ref<NormalGift> gift = Driver::Find("NormalGift")->Get<NormalGift>();
    ASSERT_TRUE(gift);
    const auto isCoins = [&](const Prop& prop) { return prop.Id == PropID::Gold && prop.Num == paid; };
    EXPECT_TRUE(std::ranges::any_of(gift->Rewards(), isCoins)) << "the coins as coins";
    game.Until("the claim to end", CloseTopPopup);
    EXPECT_EQ(Coins(), before + paid);
    ExpectCountersShowTheBag(game);
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// The queue asks what is due as the home screen opens, and the player may claim the activity from its home button
// before the reward task's turn comes: the claim finishes it, and the next activity starts in its place. The task
// then has nothing to show, and completes.
TEST(CollectView, ARewardClaimedBeforeItsTasksTurnIsNotShownAgain) {
    Driver game;
    ReachHome(game);
    const std::vector<MainTask> tasks = MainTaskFactory::Registered();
    const auto reward = std::ranges::find(tasks, EMainTaskType::CollectReward, &MainTask::TaskType);
    ASSERT_NE(reward, tasks.end());
    reward->Stage(TaskStage::Due);
    ASSERT_TRUE(reward->IsEnable());

    CollectData& collect = CollectData::Current();
    ASSERT_EQ(collect.CollectActivityList.size(), 1u);
    // The staged activity came after the home screen had built its buttons.
    const HomeButtonType type = CollectHelper::GetButtonType(collect.CollectActivityList.front().collectType);
    EventPopups::ShowButton(type);
    game.Wait(2);
    const Ref<GameObject> button = HomeView::Instance()->HotButtons().GetHotButtonTF(type);
    ASSERT_TRUE(button);
    game.Tap(button->Path());
    game.Wait(1.5f);
    ASSERT_TRUE(Driver::Find("CollectMainView_More") || Driver::Find("CollectMainView_Single"))
        << "the activity's own popup";
    // Closing an ended activity's popup claims what is left.
    game.Until("the claim to end", CloseTopPopup);
    ASSERT_FALSE(collect.HaveRemainReward());

    int completions = 0;
    reward->Run(SelfContained([&completions] { ++completions; }));
    game.Wait(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Driver::Find("CollectMainView_More") || Driver::Find("CollectMainView_Single"))
        << "the next activity is no reward";
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// Yesterday's event as its reward task stages it has ended for good: the start's settling, which gives an end that an
// earlier version moved before its round's begin its own day back, leaves it ended.
TEST(CollectView, AStagedEndedDayStaysEndedAcrossTheStartsSettling) {
    Driver game;
    ReachHome(game);
    const std::vector<MainTask> tasks = MainTaskFactory::Registered();
    const auto reward = std::ranges::find(tasks, EMainTaskType::CollectReward, &MainTask::TaskType);
    ASSERT_NE(reward, tasks.end());
    reward->Stage(TaskStage::Due);
    bool save = false;
    DataHooks::Instance().Settled.Run(save);
    const CollectData& collect = CollectData::Current();
    EXPECT_LT(collect.EndTime, TimeUtil::Now()) << "its day is over";
    EXPECT_LE(collect.BeginTime, collect.EndTime);
    EXPECT_TRUE(reward->IsEnable()) << "its reward is still owed";
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// A folder opened days after it was written: the start closes the day that has ended and opens the new one, whose
// first activity may be of the same type. Its button then counts the new day's time, not the old one's "Finished".
TEST(CollectView, ANewDaysActivityOfTheSameTypeCountsItsTimeOnTheButton) {
    Driver game;
    ReachHome(game);
    CollectData& collect = CollectData::Current();
    ASSERT_TRUE(collect.IsOpen);
    ASSERT_EQ(collect.CollectActivityList.size(), 1u);
    const HomeButtonType type = CollectHelper::GetButtonType(collect.CollectActivityList.front().collectType);
    EventPopups::ShowButton(type);
    game.Wait(1);
    const Ref<GameObject> button = HomeView::Instance()->HotButtons().GetHotButtonTF(type);
    ASSERT_TRUE(button);

    // The day is over while the button shows: it says so, and stops counting.
    collect.EndTime = TimeUtil::Now() - 1;
    game.Wait(1.5f);
    ASSERT_TRUE(button->Find("ShowFinish")->IsActiveSelf());

    // The new day's event starts with the same kind.
    collect.BeginTime = TimeUtil::Now();
    collect.EndTime = TimeUtil::Tomorrow();
    collect.LoopCollectActivityList.assign(6, collect.LoopCollectActivityList.front());
    collect.InitCurrentCollectActivityList();
    game.Wait(1.5f);
    ASSERT_TRUE(button) << "the button stays for the new activity";
    EXPECT_FALSE(button->Find("ShowFinish")->IsActiveSelf());
    EXPECT_TRUE(button->Find("ShowTime")->IsActiveSelf());
    const std::string shown = button->Find<Text>("ShowTime/Time")->GetText();
    EXPECT_EQ(shown, TimeUtil::SecStringFormat_Activity(collect.GetShownLeft()));
    game.Wait(2);
    EXPECT_NE(button->Find<Text>("ShowTime/Time")->GetText(), shown) << "it counts";
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

}  // namespace
}  // namespace Playtest
