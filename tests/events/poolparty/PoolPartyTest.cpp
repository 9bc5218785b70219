#include <gtest/gtest.h>

#include "app/data/AppInfo.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/purchases/IAPManager.h"
#include "economy/wallet/BagData.h"
#include "engine/net/Http.h"
#include "events/poolparty/PoolPartyData.h"
#include "events/poolparty/PoolPartyViews.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/time/ZDDateOnline.h"
#include "host/headless/ScriptedHttp.h"
#include "main/Features.h"
#include "merge/state/MergeData.h"
#include "support/DuelRules.h"
#include "support/SaveTest.h"

namespace Game {
namespace {

/// Rungs of 100 coins each, but rung 3 also pays a bomb and rung 5 two parcels for the merge board; row 20 pays 9
/// bombs and row 30 7 coins.
class PoolPartyTest : public SaveTest {
protected:
    PoolPartyTest() {
        RegisterFeatures();
        UseTables();
        ports.Provide<HttpPort>(network);
        settings.Set("kZDDateServerTimeUrl1", "https://time.test");
        network.Server = [this](const HttpRequest&) {
            return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", int64_t(clock.Now) * 1000), ""};
        };
    }

    /// The time servers answer with the device's clock, which is then the world's.
    static void ServersAnswer() {
        ZDDateOnline::UpdateServerTime();
        Http::Deliver();
    }

    Host::ScriptedHttp network;

    static void UseTables() {
        std::string rows;
        for (int id = 1; id <= 20; ++id) {
            const std::string rewards = id == 3 ? "1, 100, 12, 1" : id == 5 ? "1201, 2" : id == 20 ? "12, 9" : "1, 100";
            rows += fmt::format(R"({{"Id": {}, "Rewards": [{}]}},)", id, rewards);
        }
        rows += R"({"Id": 30, "Rewards": [1, 7]})";
        UseCatalogue({{"Configs/Game/Global.json", R"([{"Id": 53, "Num": 10, "Str": "10,2"}])"},
                      {"Configs/Game/BuildUnlockConf.json", "[]"},
                      {"Configs/Rooms/RoomList.json", "{}"},
                      {"Configs/HelpRooms/RoomList.json", "{}"},
                      {"Configs/Game/HamburgerConf.json", DuelRules()},
                      {"Configs/Game/OrderBeginnerConf.json", "[]"},
                      {"Configs/Game/Props.json",
                       R"([{"Id": 1, "PropType": 5}, {"Id": 12, "PropType": 1}, {"Id": 1201, "PropType": 7}])"},
                      {"Configs/Game/PoolPartyConf.json", "[" + rows + "]"},
                      {"Configs/Game/Shop.json",
                       R"([{"ID": 2401, "ProductID": "parlow.poolparty", "PriceUSD": "2.99", "Coins": 3600}])"}});
    }

    static PoolPartyData& Party() { return PoolPartyData::Current(); }
    static int Gold() { return DataManager::GetBagData().GetPropCount(PropID::Gold); }

    /// A player through the gate whose device has loaded a video.
    void Admit() {
        DataManager::SharedAppInfo().SetIsAdSuccessCached(true);
        DataManager::CurrentUser().UnlockedLevelID = 10;
        MergeData::Current().MergeLevel = 2;
    }

    /// Local time of day: the zone is that many hours ahead of UTC.
    void At(int utcHour, int utcMinute, int zoneHours = 0) {
        clock.Now = 1748822400 + (utcHour * 3600.0) + (utcMinute * 60.0);  // 2025-06-02 00:00 UTC
        clock.Zone = [zoneHours](int64_t) { return zoneHours * 3600; };
    }
};

TEST_F(PoolPartyTest, APartyEndsAtLocalMidnightAndLastsAtLeastAnHour) {
    struct Case {
        int hour, minute, zone;
        int64_t endsAfter;
    };
    for (const Case& c : {Case{22, 59, 0, 3660}, Case{23, 30, 0, 1800 + 86400}, Case{20, 30, 3, 1800 + 86400},
                          Case{20, 0, 3, 3600}, Case{8, 0, 3, 46800}}) {
        At(c.hour, c.minute, c.zone);
        EXPECT_EQ(PoolPartyData::CalculateActivityEndTime() - static_cast<int64_t>(clock.Now), c.endsAfter)
            << c.hour << ":" << c.minute << " in +" << c.zone;
    }
}

TEST_F(PoolPartyTest, ThePartyOpensOncePerUtcDateThroughItsGate) {
    At(10, 0, 12);
    EXPECT_FALSE(PoolPartyHelper::OpenOrClose()) << "no video has ever loaded";
    Admit();
    MergeData::Current().MergeLevel = 1;
    EXPECT_FALSE(PoolPartyHelper::OpenOrClose()) << "below the merge level of key 53";
    MergeData::Current().MergeLevel = 2;
    ASSERT_TRUE(PoolPartyHelper::OpenOrClose());
    EXPECT_TRUE(Party().IsOpen);
    EXPECT_EQ(Party().Level, 1);
    EXPECT_EQ(Party().EndTime, static_cast<int64_t>(clock.Now) + 7200) << "local midnight";
    EXPECT_FALSE(PoolPartyHelper::OpenOrClose()) << "it runs already";

    // Past its end it closes at the next queue, and the same UTC date does not open it again.
    At(13, 0, 12);
    EXPECT_FALSE(PoolPartyHelper::OpenOrClose());
    EXPECT_FALSE(Party().IsOpen);
    // A clock set back before the last opening does not open it; a new UTC date does, whatever the local one.
    clock.Now -= 86400 * 3;
    EXPECT_FALSE(PoolPartyHelper::OpenOrClose());
    At(24, 1, -12);
    EXPECT_TRUE(PoolPartyHelper::OpenOrClose());
}

TEST_F(PoolPartyTest, AClockSetBackKeepsThePartysOwnEndAndShowsNoMoreThanItsDay) {
    // Opened at 10:00 with two rungs paid, to run 14 hours; the start then finds the clock where a player set it.
    constexpr int64_t kDay = 86400;
    constexpr int64_t kHour = 3600;
    for (const int64_t back : {kHour, 30 * kDay}) {
        SCOPED_TRACE(back);
        At(10, 0);
        Admit();
        Party() = PoolPartyData();
        ASSERT_TRUE(PoolPartyHelper::OpenOrClose());
        PoolPartyHelper::PayLevel();
        PoolPartyHelper::PayLevel();
        const int64_t own = Party().EndTime;

        clock.Now -= double(back);
        bool save = false;
        DataHooks::Instance().Settled.Run(save);
        EXPECT_FALSE(PoolPartyHelper::OpenOrClose());
        EXPECT_EQ(Party().EndTime, own);
        EXPECT_EQ(Party().GetShownLeft(), 14 * kHour) << "its countdown, within its day";
        EXPECT_EQ(Party().ReceivedLvList, (std::vector<int>{1, 2})) << "its rungs";

        // Put right again: it ends at its own midnight.
        At(11, 0);
        DataHooks::Instance().Settled.Run(save);
        EXPECT_FALSE(PoolPartyHelper::OpenOrClose());
        EXPECT_EQ(Party().EndTime, own);
        EXPECT_EQ(Party().GetShownLeft(), 13 * kHour);
        EXPECT_EQ(Party().Level, 3);
    }
}

TEST_F(PoolPartyTest, EachVideoPaysItsRungAndTheLastClimbsNoFurther) {
    At(10, 0);
    Admit();
    ASSERT_TRUE(PoolPartyHelper::OpenOrClose());
    const int gold = Gold();
    PoolPartyHelper::PayLevel();
    PoolPartyHelper::PayLevel();
    EXPECT_EQ(Gold(), gold + 200);
    EXPECT_EQ(PoolPartyHelper::PayLevel(), (std::vector<int>{1, 100, 12, 1})) << "every pair of a rung is paid";
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Bomb), 1);
    PoolPartyHelper::PayLevel();
    PoolPartyHelper::PayLevel();
    EXPECT_EQ(MergeData::Current().TopRewardsListA, (MergeData::Ids{101501, 101501}))
        << "merge items wait on the board";
    for (int rung = 6; rung <= 20; ++rung) {
        PoolPartyHelper::PayLevel();
    }
    EXPECT_TRUE(Party().IsGetAllRewards());
    EXPECT_EQ(Party().Level, 20);
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Bomb), 10) << "row 20: the orders are finished";
    PoolPartyHelper::PayLevel();
    EXPECT_EQ(Party().ReceivedLvList.size(), 20U) << "rung 20 is not counted twice";
}

// What is left sums every pair of every rung not yet paid, and the purchase pays it once; bought when nothing is
// left, it pays its row's coins rather than nothing.
TEST_F(PoolPartyTest, ThePurchasePaysEveryPairLeftOrItsCoinsWhenNothingIs) {
    At(10, 0);
    Admit();
    ASSERT_TRUE(PoolPartyHelper::OpenOrClose());
    Party().ReceivedLvList = {1, 2, 5};
    std::vector<int> left = Party().GetRemainRewards();
    EXPECT_EQ(left, (std::vector<int>{1, 1600, 12, 10}));
    Party().ReceivedLvList = {1, 2, 4, 5};
    for (int rung = 6; rung <= 20; ++rung) {
        Party().ReceivedLvList.push_back(rung);
    }
    EXPECT_EQ(Party().GetRemainRewards(), (std::vector<int>{1, 100, 12, 1})) << "rung 3's bomb is counted";

    Party().ReceivedLvList = {1, 2, 5};
    IAPManager::Instance().UpdateProducts({IAPProductID::PoolPartyVideoReward});
    const IAPProductPtr product = IAPManager::Instance().GetProduct(IAPProductID::PoolPartyVideoReward);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->CoinsCount(), 0);
    const int gold = Gold();
    product->OnCliamReward();
    EXPECT_EQ(Gold(), gold + 1600);
    EXPECT_FALSE(Party().IsOpen);
    EXPECT_EQ(Party().ReceivedLvList,
              (std::vector<int>{1, 2, 5, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(Party().Level, 20);
    EXPECT_EQ(Party().DisplayRemainRewards, left);

    product->OnCliamReward();
    EXPECT_EQ(Gold(), gold + 1600 + 3600) << "a second delivery finds nothing left and pays the row's coins";
}

// The day and its rungs are kept apart from what the party shows, across a restart: a record that has lost its rungs
// pays none of them again, and one that has lost its begin opens no second party that day.
TEST_F(PoolPartyTest, ADayOpensOnePartyAndPaysEachRungOnceWhateverTheRecordForgets) {
    const auto playTwoRungsAndRestart = [this] {
        At(10, 0);
        Admit();
        Party() = PoolPartyData();
        ASSERT_TRUE(PoolPartyHelper::OpenOrClose());
        PoolPartyHelper::PayLevel();
        PoolPartyHelper::PayLevel();
        DataManager::SaveUserData();
        Restart();
        RegisterFeatures();
        UseTables();
        Admit();
    };

    playTwoRungsAndRestart();
    Party().ReceivedLvList.clear();
    Party().Level = 1;
    const int gold = Gold();
    EXPECT_TRUE(PoolPartyHelper::PayLevel().empty()) << "rung 1 again";
    EXPECT_TRUE(PoolPartyHelper::PayLevel().empty()) << "rung 2 again";
    EXPECT_FALSE(PoolPartyHelper::PayLevel().empty()) << "rung 3";
    EXPECT_EQ(Gold(), gold + 100);

    playTwoRungsAndRestart();
    Party().IsOpen = false;
    Party().BeginTime = 0;
    EXPECT_FALSE(PoolPartyHelper::OpenOrClose()) << "the day had its party";
    At(24, 1);
    EXPECT_TRUE(PoolPartyHelper::OpenOrClose()) << "the next has its own";
}

// The world's clock keeps a party to its date: a clock set back behind the latest time seen opens no party of an
// earlier date, and a party that a clock run ahead opened, once it is over and the servers tell an earlier date, keeps
// that date's party from opening no longer; its own date, had, opens none.
TEST_F(PoolPartyTest, APartyKeepsToTheWorldsDateOnAClockSetBackOrRunAhead) {
    constexpr int64_t kDay = 86400;
    At(10, 0);
    Admit();
    Party().BeginTime = static_cast<int64_t>(clock.Now) - 2 * kDay;
    Party().EndTime = Party().BeginTime + int64_t{14} * 3600;
    DataManager::CurrentUser().GetWorldClock().Latest = static_cast<int64_t>(clock.Now);
    clock.Now -= double(kDay);
    EXPECT_FALSE(PoolPartyHelper::OpenOrClose()) << "yesterday's, on a clock set back behind the world";
    clock.Now += double(kDay);
    EXPECT_TRUE(PoolPartyHelper::OpenOrClose()) << "today's";

    Party() = PoolPartyData();
    clock.Now += double(2 * kDay);
    ASSERT_TRUE(PoolPartyHelper::OpenOrClose()) << "two days ahead, offline";
    PoolPartyHelper::ClaimRemain();
    const int64_t ahead = Party().BeginTime;
    At(10, 0);
    ServersAnswer();
    EXPECT_TRUE(PoolPartyHelper::OpenOrClose()) << "the servers' date has its own party";
    EXPECT_EQ(Party().Level, 1);
    Party().IsOpen = false;
    clock.Now = double(ahead);
    ServersAnswer();
    EXPECT_FALSE(PoolPartyHelper::OpenOrClose()) << "the later date had its party";
}

TEST_F(PoolPartyTest, TheRecordKeepsEveryKeyAcrossARestart) {
    At(10, 0);
    Admit();
    ASSERT_TRUE(PoolPartyHelper::OpenOrClose());
    PoolPartyHelper::PayLevel();
    ZDEncoder coder;
    Party().EncodeWithCoder(coder);
    const std::string text = coder.Text();
    for (const char* key : {"\"1\"", "\"2\"", "\"3\"", "\"4\"", "\"5\"", "\"6\"", "\"7\""}) {
        EXPECT_NE(text.find(key), std::string::npos) << key;
    }
    const PoolPartyData before = Party();
    DataManager::SaveUserData();
    Restart();
    RegisterFeatures();
    UseTables();
    EXPECT_EQ(Party().IsOpen, before.IsOpen);
    EXPECT_EQ(Party().BeginTime, before.BeginTime);
    EXPECT_EQ(Party().EndTime, before.EndTime);
    EXPECT_EQ(Party().Level, 2);
    EXPECT_EQ(Party().ReceivedLvList, (std::vector<int>{1}));
    EXPECT_EQ(Party().FinalLvReward, (std::vector<int>{12, 9}));
}

TEST_F(PoolPartyTest, APriceLosesItsCentsOnlyAtItsEnd) {
    EXPECT_EQ(PoolPartyView::TrimPrice("$4.00"), "$4");
    EXPECT_EQ(PoolPartyView::TrimPrice("4,00 €"), "4,00 €");
    EXPECT_EQ(PoolPartyView::TrimPrice("$2.99"), "$2.99");
    EXPECT_EQ(PoolPartyView::PriceFontSize(2), 70);
    EXPECT_EQ(PoolPartyView::PriceFontSize(10), 50);
    EXPECT_EQ(PoolPartyView::PriceFontSize(12), 36);
    EXPECT_EQ(PoolPartyView::PriceFontSize(13), 25);
}

}  // namespace
}  // namespace Game
