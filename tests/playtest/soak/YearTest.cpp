#include "playtest/soak/Year.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/data/UserData.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/purchases/PayData.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "economy/wallet/WalletHooks.h"
#include "events/album/CardPackData.h"
#include "home/guides/GuideConstant.h"
#include "home/guides/GuideMainData.h"
#include "home/rooms/data/RoomData.h"
#include "home/scene/HomePage.h"
#include "home/screen/HomeView.h"
#include "home/story/PlotView.h"
#include "playtest/Inspector.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/merge/MergeBot.h"
#include "playtest/soak/Journey.h"

namespace Playtest {
namespace {
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Round = RoundWatch::Round;

constexpr int64_t kWeek = int64_t{7} * 86400;
constexpr int64_t kMonday = 1767571200;  // 2026-01-05

Round Week(int index, int64_t progress = -1, std::vector<std::string> claims = {}) {
    const int64_t begins = kMonday + index * kWeek;
    return {.Id = "week " + std::to_string(index),
            .Begins = begins,
            .Ends = begins + kWeek,
            .Progress = progress,
            .Claims = std::move(claims)};
}

/// The days of one event as `year` hears them, and what the watch says of the last.
std::vector<std::string> Watch(const std::vector<std::optional<Round>>& days) {
    RoundWatch watch;
    std::vector<std::string> faults;
    for (const std::optional<Round>& day : days) {
        faults = watch.Check(day);
    }
    return faults;
}

TEST(RoundWatch, RoundsThatFollowEachOtherAsTheCalendarSaysAreSound) {
    EXPECT_THAT(Watch({Week(0, 1, {"stage 1"}), Week(0, 4, {"stage 1", "stage 2"}), std::nullopt, Week(1, 0),
                       Week(1, 2, {"stage 1"}), Week(2)}),
                IsEmpty());
    // A round whose start the record does not keep is told apart by its end alone.
    EXPECT_THAT(Watch({Round{.Id = "until monday", .Ends = kMonday}, Week(0)}), IsEmpty());
}

TEST(RoundWatch, ARoundThatComesBackHasOpenedTwice) {
    EXPECT_THAT(Watch({Week(0), std::nullopt, Week(0)}), ElementsAre("round week 0 opened twice"));
    // Coming back, it also cut short the round that had followed it.
    EXPECT_THAT(Watch({Week(0), Week(1), Week(0)}),
                ElementsAre("round week 0 opened twice", HasSubstr("round week 1 was reset 336.0 hours before")));
}

TEST(RoundWatch, ARoundReplacedBeforeItsEndOrWhoseProgressFallsWasResetEarly) {
    Round early = Week(1);
    early.Begins -= int64_t{2} * 86400;
    EXPECT_THAT(Watch({Week(0), early}),
                ElementsAre("round week 0 was reset 48.0 hours before its end, by round week 1"));
    // A zone's hour either way is no reset.
    Round close = Week(1);
    close.Begins -= 3600;
    EXPECT_THAT(Watch({Week(0), close}), IsEmpty());
    EXPECT_THAT(Watch({Week(0, 5), Week(0, 0)}),
                ElementsAre("round week 0 was reset early: its progress fell from 5 to 0"));
    EXPECT_THAT(Watch({Week(0, -1, {"rung 1", "rung 2"}), Week(0, -1, {"rung 2"})}),
                ElementsAre("round week 0 was reset early: it forgot that it paid rung 1"));
}

TEST(RoundWatch, AClaimThatARoundHoldsTwiceWasPaidTwice) {
    EXPECT_THAT(Watch({Week(0, -1, {"rung 1"}), Week(0, -1, {"rung 1", "rung 2", "rung 1"})}),
                ElementsAre("round week 0 paid rung 1 twice"));
    // The next round pays its own rungs again.
    EXPECT_THAT(Watch({Week(0, -1, {"rung 1"}), Week(1, -1, {"rung 1"})}), IsEmpty());
}

// The shop features the coins nearest to what the player has paid before: after a dearer pack, the week's cheapest
// coins are among its more offers, further down the list.
TEST(YearRun, APlayerWhoHasBoughtADearPackStillBuysTheCheapestCoins) {
    Driver game;
    Progress::SkipTo(48);
    Game::UserData& user = Game::DataManager::CurrentUser();
    user.GetPayData().CompleteTransaction(9.99f, 1);
    Game::DataManager::SaveUserData();
    // As a day of the year begins: the guides of what opens first are followed, and the player is at home.
    Journey journey(game, 1);
    journey.PlayFor(120);
    // The home's popups open a moment after it shows.
    for (int look = 0; look < 2; ++look) {
        journey.PlayUntilHome(600);
        game.Wait(5);
    }
    ASSERT_THAT(journey.TakeErrors(), IsEmpty());
    const int before = user.GetBagData().GetPropCount(Game::PropID::Gold);
    EXPECT_EQ(BuyCheapestCoins(game), "");
    EXPECT_EQ(user.GetBagData().GetPropCount(Game::PropID::Gold) - before, 2400);
}

// One day a week the year's player plays the merge board until the game counts what opens the air drop, and buys the
// board's energy with coins once its own has run out.
TEST(YearRun, AKeenPlayerSpendsWhatOpensTheAirDropAndBuysEnergyWithCoins) {
    Driver game;
    MergeBot(game).Begin();
    Game::UserData& user = Game::DataManager::CurrentUser();
    user.GetBagData().Add(Game::PropID::Gold, 10000, false);
    // The player comes to the board with its energy spent.
    while (user.GetMergeEnergyData().InitUse()) {
    }
    Game::DataManager::SaveUserData();
    auto spent = std::make_shared<int>(0);
    Game::WalletHooks::Instance().CoinsSpent.Add(1, [spent](int coins) { *spent += coins; });
    PlayMergeBoardHard(game);
    Game::GameStats& stats = Game::DataManager::Instance().GetGameStats();
    stats.CheckTATodayStats();
    EXPECT_GE(stats.GetCurMergeEnergyCost(), 450);
    // A pack of 220 for 2,000 coins at a time, while the coins last.
    EXPECT_GE(*spent, 2000);
}

// The keen turn ends at bedtime too: past it a wait for energy passes no time, and a player whose energy does not come
// (offline, where it does not grow) would tap on into the next day.
TEST(YearRun, AKeenTurnThatBeginsAtBedtimePlaysNothing) {
    Driver game;
    MergeBot(game).Begin();
    game.Bedtime = game.WorldSeconds();
    const double playedBefore = game.SecondsPlayed();
    EXPECT_EQ(PlayMergeBoardHard(game), 0);
    constexpr double kMostSeconds = 5;
    EXPECT_LT(game.SecondsPlayed() - playedBefore, kMostSeconds);
}

// A day of the year ends at the player's bedtime: the play stops there, and a wait for lives or energy that would run
// past it ends there, so that each day's line is a day of the calendar.
TEST(YearRun, ADayEndsAtBedtimeWhateverThePlayerWaitsFor) {
    Driver game;
    Progress::SkipTo(48);
    Game::LivesData& lives = Game::DataManager::CurrentUser().GetLivesData();
    while (lives.Use()) {
    }
    Game::DataManager::SaveUserData();
    constexpr double kAwakeSeconds = 30 * 60;
    // A level that a life grown meanwhile began just before bedtime is played out.
    constexpr double kLastDeedSeconds = 10 * 60;
    game.Bedtime = game.WorldSeconds() + kAwakeSeconds;
    Journey journey(game, 1);
    journey.PlayFor(2 * 3600);
    EXPECT_THAT(journey.TakeErrors(), IsEmpty());
    const double pastBedtime = game.WorldSeconds() - *game.Bedtime;
    EXPECT_GE(pastBedtime, 0);
    EXPECT_LT(pastBedtime, kLastDeedSeconds);
}

// A new room has to be cleared before its tasks show: the player pays the clearing with the stars it has, rather than
// sitting all day in the decoration view over tasks that are not there yet.
TEST(YearRun, APlayerClearsANewRoomBeforeBuildingInIt) {
    Driver game;
    Progress::SkipTo(5);
    Progress::EnterRoom(Game::StoryBuildingType::Main, 2, 0);
    Game::RoomData& room = Game::DataManager::GetRoomData(Game::StoryBuildingType::Main, 1, 2);
    ASSERT_TRUE(room.NeedsClearing());
    Game::DataManager::GetBagData().Add(Game::PropID::Star, room.ListRow().ClearStar, false);
    Game::DataManager::SaveUserData();
    Journey journey(game, 1);
    journey.PlayFor(3 * 60);
    EXPECT_THAT(journey.TakeErrors(), IsEmpty());
    EXPECT_TRUE(room.IsFinishClear);
}

// A day that moves nothing is the player's fault only while something was left that needs no life: a task that the
// funds pay for, or a move on the merge board once it is open. A player with neither has truly nothing to do.
TEST(YearRun, WhatIsLeftToDoWithoutLivesIsATaskThePlayerCanPayOrAMoveOnTheOpenBoard) {
    Driver game;
    Progress::SkipTo(Game::GuideConstant::OpenMergeLevel() - 1);
    Game::BagData& bag = Game::DataManager::CurrentUser().GetBagData();
    for (const Game::PropID funds : {Game::PropID::Star, Game::PropID::MagicStick}) {
        bag.Sub(funds, bag.GetPropCount(funds), false);
    }
    EXPECT_EQ(Journey::LeftToDo(), "");
    bag.Add(Game::PropID::Star, 1000, false);
    EXPECT_THAT(Journey::LeftToDo(), HasSubstr("that its Star pay for"));
    bag.Sub(Game::PropID::Star, 1000, false);

    // Past the board's guides, with its energy whole.
    MergeBot bot(game);
    bot.Begin();
    bot.PlayUntil([] { return !Game::GuideMainData::Instance().HasMergeGuide() && MergeBot::IsAtBoard(); });
    for (const Game::PropID funds : {Game::PropID::Star, Game::PropID::MagicStick}) {
        bag.Sub(funds, bag.GetPropCount(funds), false);
    }
    EXPECT_THAT(Journey::LeftToDo(), AllOf(HasSubstr("on the merge board, with"), Not(HasSubstr("pay for"))));
}

/// At the end of a day of a player past level 300, on the home screen, with the album's round on and its pack due.
class AlbumVisit : public testing::Test {
protected:
    AlbumVisit() {
        RegisterEventPlugins();
        Progress::SkipTo(300);
        _journey.PlayFor(120);
        for (int look = 0; look < 2; ++look) {
            _journey.PlayUntilHome(600);
            _game.Wait(5);
        }
        EXPECT_THAT(_journey.TakeErrors(), IsEmpty());
        const EventPlugin& album = EventPlugins::Named("album");
        album.Counters.at("round")(1);
        album.Counters.at("stars")(1000);
    }

    static bool HasBoughtThePack() { return Game::CardPackData::Current().StarNum < 1000; }

    Driver _game;
    Journey _journey{_game, 1};
};

// The player visits the events and meets whatever the game puts up then: coins still flying to the bar, while the
// home screen's buttons take no tap, and a story that comes over the album. The player waits for the one and answers
// the other, and buys the album's pack all the same.
TEST_F(AlbumVisit, TheEventsAreVisitedWhateverTheGamePutsUpOverThem) {
    bool hasTold = false;
    bool hadCoinsLanded = false;
    _game.AroundFrame = [&hasTold, &hadCoinsLanded](const std::function<void()>& step) {
        step();
        if (!hasTold && !Inspector::ActiveOfClass("CardMainView").empty()) {
            hasTold = true;
            hadCoinsLanded = Game::HomeView::Instance()->PlayFinished();
            Game::HomePage::Instance()->StartRoutine(Game::PlotView::Play(Game::StoryBuildingType::Main, 1, 1));
        }
    };
    // The coins of the day's last deed still fly to the bar, and the home screen's buttons take no tap until they land.
    Game::HomeView::Instance()->PlayFlyCoinInTopCanvas(50);
    ASSERT_FALSE(Game::HomeView::Instance()->PlayFinished());
    std::vector<std::string> interruptions;
    VisitEvents(_game, _journey, interruptions);
    EXPECT_TRUE(hasTold);
    // Where the column holds the album's button out of sight, the player who scrolls to it cannot tap it sooner.
    EXPECT_TRUE(hadCoinsLanded);
    EXPECT_THAT(interruptions, ElementsAre(HasSubstr("PlotView")));
    EXPECT_TRUE(HasBoughtThePack());
    EXPECT_THAT(_journey.TakeErrors(), IsEmpty());
}

// What the game puts up while the player waits for the home screen's buttons holds them for as long as it is there: a
// popup, as a pack's opening that the popup queue shows once the pack's flight has landed, or a panel of rewards that
// waits for its tap. The player answers it, and does not wait it out and leave the event.
struct ComesUp {
    const char* What;
    std::function<void()> PutUp;
};

void PrintTo(const ComesUp& comesUp, std::ostream* out) {
    *out << comesUp.What;
}

class WhileTheButtonsTakeNoTap : public AlbumVisit, public testing::WithParamInterface<ComesUp> {};

TEST_P(WhileTheButtonsTakeNoTap, WhatComesUpIsAnswered) {
    const int whileCoinsFly = static_cast<int>(0.5f / Host::HeadlessHost::kFrameSeconds);
    int frames = 0;
    bool hasCome = false;
    _game.AroundFrame = [&](const std::function<void()>& step) {
        step();
        if (++frames == whileCoinsFly) {
            hasCome = !Game::HomeView::Instance()->PlayFinished();
            GetParam().PutUp();
        }
    };
    Game::HomeView::Instance()->PlayFlyCoinInTopCanvas(50);
    std::vector<std::string> interruptions;
    std::vector<std::string> waits;
    _game.OnWaited = [&waits](const std::string& what) { waits.push_back(what); };
    VisitEvents(_game, _journey, interruptions);
    EXPECT_TRUE(hasCome);
    EXPECT_THAT(waits, Contains(HasSubstr(fmt::format("until {} came up", GetParam().What))));
    EXPECT_THAT(waits, Not(Contains(HasSubstr("the player left it"))));
    EXPECT_TRUE(HasBoughtThePack());
    EXPECT_THAT(_journey.TakeErrors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AlbumVisit, WhileTheButtonsTakeNoTap,
                         testing::Values(ComesUp{"PlotView",
                                                 [] {
                                                     Game::HomePage::Instance()->StartRoutine(
                                                         Game::PlotView::Play(Game::StoryBuildingType::Main, 1, 1));
                                                 }},
                                         ComesUp{"a panel of rewards that waits for its tap",
                                                 [] {
                                                     Game::RewardsEffect::Instance().PlayPoolPartyRewards(
                                                         {ToInt(Game::PropID::Gold), 100, ToInt(Game::PropID::Star), 2},
                                                         SelfContained([] {}));
                                                 }}),
                         [](const testing::TestParamInfo<ComesUp>& info) {
                             return info.index == 0 ? "AStory" : "APanelOfRewards";
                         });

}  // namespace
}  // namespace Playtest
