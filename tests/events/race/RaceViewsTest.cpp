#include <gtest/gtest.h>

#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "economy/wallet/BagData.h"
#include "engine/core/JsonData.h"
#include "engine/scene/RectTransform.h"
#include "events/race/RaceAIHelp.h"
#include "events/race/RaceConf.h"
#include "events/race/RaceGiftView.h"
#include "events/race/RaceHelpViews.h"
#include "events/race/RaceHome.h"
#include "events/race/RaceModule.h"
#include "events/race/RaceStartView.h"
#include "events/race/RaceViews.h"
#include "home/tasks/ControllerManager.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

RaceModule& Race() {
    return DataManager::CurrentUser().Get<RaceModule>();
}

Ref<BaseView> TopView() {
    const Ref<GameObject> layer = AlertManager::Instance().AlertTransform();
    if (!layer || layer->Children().empty()) {
        return nullptr;
    }
    return layer->Children().back()->Get<BaseView>();
}

/// The whole game on the home screen of a player in a race of this week, its first round joined.
class RaceViews : public testing::Test {
protected:
    RaceViews() {
        Progress::SkipTo(30);
        game.UntilScene(SceneType::Room);
        // What the entry shows, the race's start among it, the player has seen and closed.
        game.Until("the entry's popups to go", [] {
            if (const Ref<BaseView> view = TopView(); view && !view->IsShowing() && !view->IsDismissing()) {
                view->OnCloseClicked();
            }
            const ControllerManager::Queue queue = ControllerManager::GetMainTaskController();
            return !TopView() && (!queue || queue->IsCompletedAllTasks());
        });
        Race() = RaceModule();
        Race().OpenNewRace();
        Race().JoinNextRace();
        DataManager::SaveUserData();
        game.TakeErrors();
    }

    /// The player has just finished the round in this place, swapped with the rival who held it.
    static void Finish(int place) {
        RaceRound& round = *Race().GetRaceRound();
        RacePlayer& you = round.GetRacePlayerYou();
        for (RacePlayer& rival : round.GetRacePlayers()) {
            if (&rival != &you && rival.GetRanking() == place) {
                rival.SetRanking(you.GetRanking());
            }
        }
        you.SetLevelsForTest(round.GetLevels(), true);
        you.SetRanking(place);
    }

    /// Waits for a view of this class to be the top one, and answers it.
    template <class View>
    Ref<View> Top() {
        game.Until("the view", [] { return TopView() && TopView()->Node().Get<View>(); });
        return TopView()->Node().Get<View>();
    }

    void TapAway() {
        game.Wait(0.6f);
        game.Tap(Vec2(540, 300));
    }

    Driver game;
};

TEST_F(RaceViews, AWonRoundIsClaimedOnceFromItsBoxAndTheFlowEndsOnTheStartView) {
    Finish(1);
    const int coins = DataManager::GetBagData().GetPropCount(PropID::Gold);
    int called = 0;
    RaceHome::PopRaceView(SelfContained([&called] { ++called; }));
    Top<AirShipRaceView>();
    game.Wait(2.5f);
    game.Tap("End1/ClaimBox/ClaimBtn");
    const Ref<RaceGiftView> gift = Top<RaceGiftView>();
    EXPECT_TRUE(Race().GetRaceRound()->ReturnIsClaimed());
    const std::vector<int> prize = RaceAIHelp::GetCurRewards(Race().GetRaceRound()->GetRacePlayerYou());
    ASSERT_GE(prize.size(), 2U);
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), coins + prize[1]);
    // The box opens before a touch claims it.
    game.Wait(2.5f);
    game.Tap("GetGiftBtn");
    game.Tap("GetGiftBtn");
    Top<RaceStartView>();
    game.Wait(2);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), coins + prize[1]) << "paid once";
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

TEST_F(RaceViews, ClosingAWonRoundClaimsItAndClosingARunningOneOnlyCloses) {
    AlertManager::Instance().PopView(AlertType::RaceAirshipView);
    game.Wait(2.5f);
    game.Tap("RaceAirshipView/Container/GameObject/Close");
    game.Wait(1);
    EXPECT_FALSE(TopView()) << "a running round closes";
    EXPECT_FALSE(Race().GetRaceRound()->ReturnIsClaimed());

    Finish(2);
    AlertManager::Instance().PopView(AlertType::RaceAirshipView);
    game.Wait(2.5f);
    game.Tap("RaceAirshipView/Container/GameObject/Close");
    Top<RaceGiftView>();
    EXPECT_TRUE(Race().GetRaceRound()->ReturnIsClaimed());
    EXPECT_EQ(RaceGiftView::GetBoxPrefabName(), "Common/GiftBox/BreakthroughBox2") << "silver for second";
}

// A gift whose row is empty still lets the player out, and whoever waits goes on; so does one that cannot open.
TEST_F(RaceViews, AGiftWithNothingInItClosesAndCallsBack) {
    // The rules as shipped but for round 1's first prize, whose row holds nothing.
    std::string rows = R"([{"Id": 13, "Num": "20"}, {"Id": 18, "Str": ""})";
    for (int key = 4; key <= 41; ++key) {
        const size_t length = key == 18 ? 0 : key == 16 || key == 17 || key >= 40 ? 5 : key <= 12 ? 5 : 2;
        rows += length == 0
                    ? ""
                    : fmt::format(R"(, {{"Id": {}, "Str": "{}"}})", key, length == 5 ? "6,8,10,12,14" : "1,100");
    }
    auto& table = ConfigManager::GetConfig<RaceConf>();
    table = RaceConf();
    table.Parse(JsonData::Parse(rows + "]").value());
    game.TakeErrors();
    Finish(1);
    int called = 0;
    RaceHome::PopRaceView(SelfContained([&called] { ++called; }));
    game.Wait(2.5f);
    game.Tap("End1/ClaimBox/ClaimBtn");
    Top<RaceGiftView>();
    game.Wait(2.5f);
    game.Tap("GetGiftBtn");
    Top<RaceStartView>();
    EXPECT_EQ(called, 1);
    game.TakeErrors();

    // No race at all: the reward task's callback comes at once.
    Race().FinishThisRace();
    called = 0;
    RaceHome::PopRaceView(SelfContained([&called] { ++called; }));
    EXPECT_EQ(called, 1);
}

TEST_F(RaceViews, TheBalloonHelpShowsHowFarThePlayerHasComeOverTheRounds) {
    // Before the first round there is no goal to measure against.
    Race() = RaceModule();
    EXPECT_EQ(BalloonHelpView::GetProgress(3), 0);
    Race().OpenNewRace();
    Race().JoinNextRace();
    RaceRound& round = *Race().GetRaceRound();
    const int goal = round.GetLevels();
    ASSERT_GT(goal, 1);
    round.GetRacePlayerYou().SetLevelsForTest(goal - 1, false);
    const int percent = BalloonHelpView::GetProgress(goal - 1);
    EXPECT_EQ(percent, (goal - 1) * 100 / goal);
    const Ref<BaseView> help = AlertManager::Instance().PopView(AlertType::RaceBalloonHelpView);
    game.Wait(1);
    const Ref<RectTransform> handle = help->Node().Find<RectTransform>("Container/Progressroot/Handleroot/Handle");
    ASSERT_TRUE(handle);
    EXPECT_FLOAT_EQ(handle->OffsetMax().x, static_cast<float>(percent) / 100 * 240);

    // A round without a goal shows no progress rather than dividing by it.
    auto& table = ConfigManager::GetConfig<RaceConf>();
    table = RaceConf();
    EXPECT_EQ(BalloonHelpView::GetProgress(3), 0);
}

}  // namespace
}  // namespace Playtest
