/*
 * Checks the card album of an event season: when it opens and closes, what its packs draw, what
 * its groups and rounds pay, and how merge orders get a pack as an extra reward. The album tests
 * act on the one record behind Album(), moving it through time with clock.Now and through storage
 * with Save and CardPackData::Unload. They call ServerAnswers first, since a season opens only on
 * server time. The order tests set IsOpen by hand instead and run the registered hooks, which
 * write the pack into the order's CardPackRewardChessId.
 */
#include <gtest/gtest.h>

#include "app/data/UserData.h"
#include "economy/wallet/BagData.h"
#include "events/album/AlbumTest.h"
#include "events/album/CardConfigs.h"
#include "framework/coding/ZDKeyedArchiver.h"
#include "main/Features.h"
#include "merge/orderbar/OrderBarHooks.h"
#include "merge/orders/OrderData.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHooks.h"

namespace Game {
namespace {

using Season = AlbumTest;

TEST_F(Season, OpensOnlyOnServerTimeAndClosesOnlyOnItToo) {
    EXPECT_FALSE(Album().CouldOpenCardPack());
    ServerAnswers();
    ASSERT_TRUE(Album().CouldOpenCardPack());
    Album().OpenCardPack();
    EXPECT_EQ(Album().EndDate, 1800806400);  // 2027-01-24 16:00 UTC, the end of this window
    EXPECT_EQ(Album().BeginDate, kToday);
    EXPECT_EQ(Album().CardType, CardType::Asia);
    EXPECT_EQ(Album().RoundId, 1);

    // A restart with the device clock set a year forward: until the server answers, nothing closes.
    Restart();
    UseTables();
    CardPackData::Unload();
    clock.Now = kToday + 365 * kDay;
    EXPECT_TRUE(Album().IsOpen);
    EXPECT_FALSE(Album().CouldCloseCardPack());
    // The last second belongs to the season: at EndDate it cannot close yet, one second later it
    // can, and moving the clock on is enough without a second answer.
    clock.Now = Album().EndDate;
    ServerAnswers();
    EXPECT_FALSE(Album().CouldCloseCardPack());
    clock.Now += 1;
    EXPECT_TRUE(Album().CouldCloseCardPack());
    Album().CloseCardPack();
    EXPECT_EQ(Album().FinishCardEndTimeList, std::vector<int64_t>{1800806400});
    // The next window opens, in the other theme.
    ASSERT_TRUE(Album().CouldOpenCardPack());
    Album().OpenCardPack();
    EXPECT_EQ(Album().CardType, CardType::Europe);
    EXPECT_EQ(Album().TriggerNum, 2);
}

// So near a window's end the start moves 3600 seconds on, into the next window, and the season
// takes that window's end. From kLoop + kSeason - 600 it begins at kLoop + kSeason + 3000 and ends
// at kLoop + 2 * kSeason.
TEST_F(Season, StartsAnHourLateNearTheEndOfItsWindow) {
    struct Case {
        int64_t Now;
        int64_t Begin;
        int64_t End;
        int MonthClosed;
    };
    constexpr int64_t kLoop = CardHelper::CardPackLoopStartTime;
    constexpr int64_t kSeason = CardHelper::CardPackDuration;
    const Case cases[] = {
        // 2025-10-31 23:30 in the months: the season is November's.
        {1761953400, 1761953400 + 3600, 1764547199, 202511},
        {kLoop + kSeason - 600, kLoop + kSeason + 3000, kLoop + 2 * kSeason, 202512},
    };
    ServerAnswers();
    for (const Case& test : cases) {
        // Both the loaded record and the stored files go, or the second case could start from the
        // season that the first one closed.
        CardPackData::Unload();
        files.Contents.clear();
        clock.Now = static_cast<double>(test.Now);
        Album().OpenCardPack();
        EXPECT_EQ(Album().BeginDate, test.Begin);
        EXPECT_EQ(Album().EndDate, test.End);
        clock.Now = static_cast<double>(test.End + 1);
        Album().CloseCardPack();
        EXPECT_EQ(Album().FinishCardList, std::vector<int>{test.MonthClosed});
    }
    // A closed window never opens again.
    clock.Now = static_cast<double>(kLoop + kSeason + 5000);
    EXPECT_FALSE(Album().CouldOpenCardPack());
}

TEST_F(Season, ThemesAlternateAndChristmasTakesItsWindow) {
    ServerAnswers();
    const std::pair<int64_t, CardType> opened[] = {
        {1765756800, CardType::Christmas},  // 2025-12-15
        {1769904000, CardType::Europe},     // 2026-02-01 00:00, the window's end is not in it
        {kToday, CardType::Asia},
    };
    for (const auto& [now, theme] : opened) {
        clock.Now = static_cast<double>(now);
        Album().OpenCardPack();
        EXPECT_EQ(Album().CardType, theme) << now;
        // The flag is dropped by hand, without CloseCardPack, so that the next moment can open at
        // once.
        Album().IsOpen = false;
    }
    // The clock still stands at kToday, outside the Christmas window, so the reset must give the
    // theme that opened there in the last row above.
    Album().IsOpen = true;
    Album().CardType = CardType::Christmas;
    Album().ResetCardType();
    EXPECT_EQ(Album().CardType, CardType::Asia);
}

TEST_F(Season, ARecordReadsBackAndMendsTheReopenedMonthOnce) {
    ServerAnswers();
    Album().OpenCardPack();
    Album().UnpackCardPack(2, CardPackSource::Merge);
    Album().FinishCardList = {202508, 202509};
    Album().Save();
    // A copy and not a reference, since the values from before the save are compared after the
    // record behind Album() has been unloaded.
    const CardPackData before = Album();
    CardPackData::Unload();
    const CardPackData& after = Album();
    // Reading drops 202509 while IsCheckReopen is unset, then sets the flag. The flag is kept with
    // the record, so the second load below leaves the month alone.
    EXPECT_EQ(after.FinishCardList, std::vector<int>{202508});
    EXPECT_TRUE(after.IsCheckReopen);
    EXPECT_EQ(after.GetCurAllCardNum(), before.GetCurAllCardNum());
    EXPECT_EQ(after.NewGetCardList, before.NewGetCardList);
    EXPECT_EQ(after.TAMergeCardPackStar, before.TAMergeCardPackStar);
    EXPECT_EQ(after.CardGroupDic().Keys(), before.CardGroupDic().Keys());
    // Once mended, a later 202509 stays.
    Album().FinishCardList.push_back(202509);
    Album().Save();
    CardPackData::Unload();
    EXPECT_EQ(Album().FinishCardList, (std::vector<int>{202508, 202509}));
}

using Draw = AlbumTest;

TEST_F(Draw, APackGivesItsSureGradeAndCountsItsPity) {
    ServerAnswers();
    Album().OpenCardPack();
    const CardRewardConf& table = CardRewardConf::Get(CardType::Asia);
    const auto cards = Album().UnpackCardPack(2, CardPackSource::Match);
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 3U);
    EXPECT_EQ(table.GetCardStar(cards->front().CardId), 2);
    EXPECT_EQ(Album().GetCardPackOpenNum(2), 0) << "a new card restarts the counter";
    // Packs are numbered from 1 and the counters from 0, so pack 2 is element 1 here, and also in
    // CardPackOpenNum below, where it holds 3 packs without a new card.
    EXPECT_EQ(Album().TAMatchCardPackStar[1], 1);

    // With every card of grade 1 owned, the fourth pack in a row without a new card gives a missing card of grade 2
    // first; that is the pack's sure grade, so two weighted cards follow.
    for (int card = 1; card <= 108; ++card) {
        if (table.GetCardStar(card) == 1) {
            Album().AddGroupCardData(card);
            Album().AddStarCardData(card);
        }
    }
    Album().CardPackOpenNum = {0, 3, 0, 0, 0};
    const auto pity = Album().UnpackCardPack(2, CardPackSource::Match);
    ASSERT_TRUE(pity);
    ASSERT_EQ(pity->size(), 3U);
    EXPECT_TRUE(pity->front().IsNew);
    EXPECT_EQ(table.GetCardStar(pity->front().CardId), 2);
    EXPECT_EQ(Album().GetCardPackOpenNum(2), 0);
}

TEST_F(Draw, DuplicatesPayTheirGradeInStars) {
    ServerAnswers();
    Album().OpenCardPack();
    // Two calls of AddStarCardData for a card pay its grade once, for the second copy. Card 8 pays
    // 4 and card 9 pays 5; the AddGroupCardData call adds no stars.
    Album().AddGroupCardData(8);
    Album().AddStarCardData(8);
    Album().AddStarCardData(8);
    Album().AddStarCardData(9);
    Album().AddStarCardData(9);
    EXPECT_EQ(Album().StarNum, 4 + 5);
    // A price above the 9 stars held takes nothing, not even a part; a price equal to them is
    // paid.
    Album().BuyCardPack(10);
    EXPECT_EQ(Album().StarNum, 9);
    Album().BuyCardPack(9);
    EXPECT_EQ(Album().StarNum, 0);
}

TEST_F(Draw, APackWhoseWeightsReachNoCardEndsAndSaysSo) {
    // The row asks for 4 cards, but types 6 and 7 lead to none. The draw has to give up instead of
    // trying for ever: it returns the sure card and logs one fault that names the pack.
    UseTables(R"([{"CardPackId": 3, "Quantity": 4, "Pity": 1, "Cycle": 9, "Type": [6, 7], "Weight": [0, 5, 5]}])");
    ServerAnswers();
    Album().OpenCardPack();
    const auto cards = Album().UnpackCardPack(3, CardPackSource::Match);
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->size(), 1U) << "only the sure card of grade 1";
    const std::vector<std::string> faults = Log::TakeFaults();
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_NE(faults[0].find("pack 3"), std::string::npos);
}

TEST_F(Draw, APackWithoutARowGivesItsPityCardAlone) {
    ServerAnswers();
    Album().OpenCardPack();
    const auto cards = Album().UnpackCardPack(6, CardPackSource::Match);
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->size(), 1U);
    EXPECT_EQ(Album().TAMatchCardPackStar, CardPackData::PackCounters{});
}

using Rewards = AlbumTest;

TEST_F(Rewards, GroupsPayOnceAndTheAlbumOncePerRound) {
    ServerAnswers();
    Album().OpenCardPack();
    const int coins = DataManager::GetBagData().GetPropCount(PropID::Gold);
    for (int card = 1; card <= 108; ++card) {
        Album().AddGroupCardData(card);
    }
    EXPECT_EQ(Album().GetWaitClaimRewardCardGroupList().size(), 12U);
    for (const int group : Album().GetWaitClaimRewardCardGroupList()) {
        // Group 7 waits on purpose: all 108 cards are owned, yet with 11 of 12 groups claimed the
        // album is not finished, so the claims decide and not the cards.
        if (group != 7) {
            Album().ClaimCardGroupReward(group);
        }
    }
    EXPECT_FALSE(Album().IsFinishAllCardGroup());
    Album().ClaimCardGroupReward(7);
    EXPECT_TRUE(Album().IsFinishAllCardGroup());
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Hammer), 12);

    Album().ClaimFinalRewards();
    Album().ClaimFinalRewards();
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), coins + 1000);
    // The next round empties cards and stars inside the same season: RoundId rises, while
    // TriggerNum, which counts openings, stays 1.
    Album().NextRoundCardPackData();
    EXPECT_EQ(Album().RoundId, 2);
    EXPECT_EQ(Album().GetCurAllCardNum(), 0);
    EXPECT_EQ(Album().StarNum, 0);
    EXPECT_EQ(Album().TriggerNum, 1);
    // Without a row for later rounds the album pays 500 coins.
    EXPECT_EQ(Album().GetFinalRewards(), (std::vector<int>{1, 500}));
}

TEST_F(Rewards, AWindowPaysEachPrizeOnceEvenInARecordOfAnEarlierVersion) {
    ServerAnswers();
    Album().OpenCardPack();
    for (int card = 1; card <= 9; ++card) {
        Album().AddGroupCardData(card);
    }
    Album().ClaimCardGroupReward(1);
    ASSERT_EQ(DataManager::GetBagData().GetPropCount(PropID::Hammer), 1);
    // The first pass reads the record back with its ledger, the second with an empty one put in
    // before the save. The group's claim must hold in both.
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "a record written before the windows were kept" : "the record read again");
        if (earlier) {
            Album().Ledger = WindowLedger();
        }
        Album().Save();
        CardPackData::Unload();
        Album().ClaimCardGroupReward(1);
        EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Hammer), 1) << "the group's prize, once";
    }
    // The window's season opened once more, as a record whose list of windows played had lost it would allow: the
    // group filled again pays nothing.
    Album().IsOpen = false;
    // With no window noted as played and the clock unmoved, the same window opens again. The
    // ledger was emptied in the second pass above, so what the window paid has to outlast that
    // too.
    Album().FinishCardEndTimeList.clear();
    ASSERT_TRUE(Album().CouldOpenCardPack());
    Album().OpenCardPack();
    for (int card = 1; card <= 9; ++card) {
        Album().AddGroupCardData(card);
    }
    Album().ClaimCardGroupReward(1);
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Hammer), 1);
}

TEST(CardHelper, IdsAndPacks) {
    // Ids run from 1, nine to a group: (group - 1) * 9 + index, so group 12 and index 9 give 99 +
    // 9 = 108. Group 0 gives 0, which is no card.
    EXPECT_EQ(CardHelper::GetGroupByCardId(9), 1);
    EXPECT_EQ(CardHelper::GetGroupByCardId(10), 2);
    EXPECT_EQ(CardHelper::GetIndexByCardId(18), 9);
    EXPECT_EQ(CardHelper::GetCardIdByGroupAndIndex(12, 9), 108);
    EXPECT_EQ(CardHelper::GetCardIdByGroupAndIndex(0, 5), 0);
    // The list holds pairs of prop and count, and a pack is its prop less 200: 203 twice gives 3,
    // 3, prop 1 is no pack and is skipped, and 205 once gives 5.
    EXPECT_EQ(CardHelper::PropToCardPackId({203, 2, 1, 100, 205, 1}), (std::vector<int>{3, 3, 5}));
    EXPECT_EQ(CardHelper::PropToCardPackId(206), 0);
    constexpr int64_t kLoop = CardHelper::CardPackLoopStartTime;
    // A window owns its first moment, so exactly one duration after kLoop the end is already the
    // second window's. A time before kLoop gets the first window's end.
    EXPECT_EQ(CardHelper::GetCurCardPackEndTime(kLoop + CardHelper::CardPackDuration), kLoop + 2 * 2419200);
    EXPECT_EQ(CardHelper::GetCurCardPackEndTime(kLoop - 1), kLoop + 2419200);
    EXPECT_FALSE(CardHelper::IsInChristmasCardPack(CardHelper::ChristmasCardStartTime));
    EXPECT_FALSE(CardHelper::IsInChristmasCardPack(CardHelper::ChristmasCardEndTime));
    EXPECT_EQ(CardHelper::GetCollectCardViewBg(2), "CardPageAtlas-cardcommon_bg_604");
    EXPECT_EQ(CardHelper::GetCardTypeUIColor(CardType::Christmas), "#164D62");
}

class MergeOrders : public AlbumTest {};

TEST_F(MergeOrders, PayByTheBandOfTheOrdersPower) {
    UseCatalogue({{"Configs/Game/MergeOrderCardPackConf.json",
                   R"([{"Id": 1, "Power": 0, "Type": [3], "Weight": [250]},
                       {"Id": 2, "Power": 100, "Type": [1, 4], "Weight": [1, 1]},
                       {"Id": 3, "Power": 300, "Type": [5, 2], "Weight": [0, 1]}])"}});
    const MergeOrderCardPackConf& table = MergeOrderCardPackConf::Get();
    // The row taken is the last whose Power is not above the order's: 250 falls to the row of 100,
    // and 300 already belongs to its own. Below the first row the answer is -1.
    EXPECT_EQ(table.GetMergeOrderCardPackItem(250)->Id, 2);
    EXPECT_EQ(table.GetMergeOrderCardPackItem(300)->Id, 3);
    EXPECT_EQ(table.GetCardPackChessId(-1), -1);
    EXPECT_EQ(table.GetCardPackChessId(300), 102002);
    int quarter = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        // A lone type's weight is a chance out of 1000, so 250 pays in a quarter of the draws and
        // gives -1 otherwise. Two types are weighed against each other, so 1 and 1 always give one
        // of them.
        const int chess = table.GetCardPackChessId(0);
        EXPECT_TRUE(chess == 102003 || chess == -1);
        quarter += chess == 102003;
        const int either = table.GetCardPackChessId(100);
        EXPECT_TRUE(either == 102001 || either == 102004);
    }
    // The count expected is 4000 * 0.25 = 1000 with a standard deviation of about 27, so a right
    // draw strays by 120 very rarely.
    EXPECT_NEAR(quarter, 1000, 120);
}

TEST_F(MergeOrders, ACardSettlesItsPackOnceInASeasonAndDropsItWhenTheSeasonCloses) {
    RegisterFeatures();
    UseCatalogue(
        {{"Configs/Game/MergeOrderCardPackConf.json", R"([{"Id": 1, "Power": 0, "Type": [2], "Weight": [1000]}])"},
         {"Configs/Game/OrderBeginnerConf.json",
          R"([{"OrderId": 10, "Batch": 1, "ChessID": [300102], "Rewards": [1001, 2], "CardRewards": [203]},
                       {"OrderId": 11, "Batch": 1, "ChessID": [300103], "Rewards": [1001, 3]}])"}});
    // The field has three states: 0 is not settled, -1 is settled as none, and anything else is
    // the pack's chess id, 102000 plus the pack.
    const auto shown = [](OrderData& order) { OrderBarHooks::Instance().ShowingExtras.Run(&order); };
    OrderData beginner(OrderType::Beginner, {300102}, {1001, 2}, 1);
    beginner.OrderId = 10;
    OrderData plain(OrderType::Beginner, {300103}, {1001, 3}, 1);
    plain.OrderId = 11;
    OrderData normal(OrderType::Normal, {300102}, {1001, 2}, 1);
    OrderData limit(OrderType::Limit, {300102}, {1001, 2}, 1);
    OrderData daily(OrderType::Daily, {300102}, {1001, 2}, 1);
    OrderData recycle(OrderType::Recycle, {300102}, {1001, 2}, 1);
    recycle.CardPackRewardChessId = 102001;
    Album().IsOpen = true;
    for (OrderData* order : {&beginner, &plain, &normal, &limit, &daily, &recycle}) {
        shown(*order);
    }
    EXPECT_EQ(beginner.CardPackRewardChessId, 102003) << "the first pack of its row";
    EXPECT_EQ(plain.CardPackRewardChessId, -1) << "a row without packs is settled as none";
    EXPECT_EQ(normal.CardPackRewardChessId, 102002);
    EXPECT_EQ(limit.CardPackRewardChessId, 102005);
    EXPECT_EQ(daily.CardPackRewardChessId, 0) << "settled when made, not on show";
    EXPECT_EQ(recycle.CardPackRewardChessId, 102001) << "no pack kind of order";
    // A different pack is put in by hand, because settling again would write 102003 and show.
    beginner.CardPackRewardChessId = 102004;
    shown(beginner);
    EXPECT_EQ(beginner.CardPackRewardChessId, 102004) << "settled once";
    Album().IsOpen = false;
    for (OrderData* order : {&beginner, &normal, &limit, &recycle}) {
        shown(*order);
    }
    EXPECT_EQ(beginner.CardPackRewardChessId, 0);
    EXPECT_EQ(normal.CardPackRewardChessId, 0);
    EXPECT_EQ(limit.CardPackRewardChessId, 0);
    EXPECT_EQ(recycle.CardPackRewardChessId, 102001);
    Log::TakeFaults();
}

TEST_F(MergeOrders, NewOrdersTakeTheirPackByPowerButTimedOnesTheBestAndClearOutsNeverIt) {
    RegisterFeatures();
    UseCatalogue({{"Configs/Game/Global.json", R"([{"Id": 56, "Str": "10,5"}])"},
                  {"Configs/Game/BuildUnlockConf.json", "[]"},
                  {"Configs/Game/MergeOrderCardPackConf.json",
                   R"([{"Id": 1, "Power": 0, "Type": [2], "Weight": [0]},
                       {"Id": 2, "Power": 100, "Type": [5], "Weight": [1000]}])"}});
    MergeData::Current().MergeLevel = 5;
    Album().IsOpen = true;
    // Guards the setup: were the album's feature not open here, the results below would say
    // nothing about power or type.
    ASSERT_TRUE(CardHelper::IsConfigOpen());
    const auto made = [](OrderType type, int power) {
        OrderData order(type, {300102}, {1001, 2}, 1);
        MergeHooks::Instance().OrderCreated.Run(&order, power);
        return order.CardPackRewardChessId;
    };
    // Power 150 is in the row of 100, where weight 1000 makes pack 5 certain; power 10 is in the
    // row of 0, where weight 0 never pays. Limit gets pack 5 even at 10, and Expired gets pack 4
    // although its row holds pack 5.
    EXPECT_EQ(made(OrderType::Normal, 150), 102005);
    EXPECT_EQ(made(OrderType::Normal, 10), -1) << "settled as none";
    EXPECT_EQ(made(OrderType::Limit, 10), 102005);
    EXPECT_EQ(made(OrderType::Expired, 150), 102004);
    EXPECT_EQ(made(OrderType::Recycle, 150), 0);
    Album().IsOpen = false;
    EXPECT_EQ(made(OrderType::Limit, 150), 0);
    Log::TakeFaults();
}

}  // namespace
}  // namespace Game
