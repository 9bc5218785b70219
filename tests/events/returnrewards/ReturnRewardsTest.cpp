#include <gtest/gtest.h>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "engine/net/Http.h"
#include "events/returnrewards/ReturnRewardsData.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/time/ZDDateOnline.h"
#include "host/headless/ScriptedHttp.h"
#include "main/Features.h"
#include "support/SaveTest.h"

namespace Game {
namespace {

constexpr int64_t kDay = 86400;

/// Rows 1 to 6 pay 10 to 60 coins; the unlock level is 30.
class ReturnRewardsTest : public SaveTest {
protected:
    ReturnRewardsTest() {
        RegisterFeatures();
        ports.Provide<HttpPort>(network);
        settings.Set("kZDDateServerTimeUrl1", "https://time.test");
        network.Server = [this](const HttpRequest&) {
            return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", int64_t(clock.Now) * 1000), ""};
        };
        std::string rows;
        for (int id = 1; id <= 6; ++id) {
            rows += fmt::format(R"({}{{"Id": {}, "Rewards": "1,{}"}})", id == 1 ? "" : ",", id, id * 10);
        }
        UseCatalogue({{"Configs/Game/Global.json", R"([{"Id": 54, "Num": 30}])"},
                      {"Configs/Game/BuildUnlockConf.json", "[]"},
                      {"Configs/Game/ReturnRewardsConf.json", "[" + rows + R"(, {"Id": 7, "Rewards": "1,x"}])"}});
        DataManager::CurrentUser().UnlockedLevelID = 30;
    }

    void ServerAnswers() {
        ZDDateOnline::UpdateServerTime();
        Http::Deliver();
    }

    static ReturnRewardsData& Return() { return ReturnRewardsData::Current(); }

    Host::ScriptedHttp network;
};

TEST_F(ReturnRewardsTest, AWeekAwayOpensTheEventAndThreeWeeksAndASecondTheRicherOne) {
    EXPECT_FALSE(ReturnRewardsData::CheckTask()) << "no server time yet";
    EXPECT_EQ(Return().ReturnTime, 0);
    ServerAnswers();
    EXPECT_FALSE(ReturnRewardsData::CheckTask()) << "a new player is only noted";
    const int64_t first = Return().ReturnTime;
    ASSERT_GT(first, 0);

    struct Case {
        int64_t away;
        bool opens;
        int level;
    };
    for (const Case& c :
         {Case{ReturnRewardsData::OpenAbsence - 1, false, 1}, Case{ReturnRewardsData::OpenAbsence, true, 1},
          Case{ReturnRewardsData::LongAbsence, true, 1}, Case{ReturnRewardsData::LongAbsence + 1, true, 2}}) {
        Return() = ReturnRewardsData();
        Return().ReturnTime = UtcTimeUtil::Now() - c.away;
        EXPECT_EQ(ReturnRewardsData::CheckTask(), c.opens) << c.away;
        EXPECT_EQ(Return().IsOpen, c.opens) << c.away;
        if (c.opens) {
            EXPECT_EQ(Return().RewardLevel, c.level) << c.away;
        }
        EXPECT_EQ(Return().ReturnTime, UtcTimeUtil::Now()) << "every check notes the time";
    }
}

// The first reward is claimable at once; each claim moves the next to the following midnight for two days; the third
// claim ends the event, and a window missed closes it at the next check.
TEST_F(ReturnRewardsTest, EachRewardWaitsForTheNextMidnightAndAMissedWindowCloses) {
    ServerAnswers();
    Return().ReturnTime = UtcTimeUtil::Now() - 8 * kDay;
    ASSERT_TRUE(ReturnRewardsData::CheckTask());
    EXPECT_TRUE(Return().CouldClaimReward(1));
    Return().ReceiveReward(1);
    EXPECT_FALSE(Return().CouldClaimReward(1)) << "claimed";
    EXPECT_FALSE(Return().CouldClaimReward(2)) << "before midnight";
    EXPECT_EQ(Return().CouldRewardTime, UtcTimeUtil::GetTomorrowZeroByZone(DataManager::CurrentUser().LocalZone));

    clock.Now = double(Return().CouldRewardTime + ReturnRewardsData::ClaimWindow);
    EXPECT_TRUE(Return().CouldClaimReward(2)) << "to the last second of its two days";
    EXPECT_TRUE(ReturnRewardsData::CheckTask()) << "the home queue offers it";
    Return().ReceiveReward(2);
    clock.Now = double(Return().CouldRewardTime + ReturnRewardsData::ClaimWindow + 1);
    EXPECT_FALSE(Return().CouldClaimReward(3));
    EXPECT_FALSE(ReturnRewardsData::CheckTask());
    EXPECT_FALSE(Return().IsOpen) << "a missed window ends it";

    Return().IsOpen = true;
    Return().ReceivedRewardList = {1, 2};
    Return().ReceiveReward(3);
    EXPECT_FALSE(Return().IsOpen) << "the third claim ends it";
}

// Each welcome back pays each of its days once: a record that forgets what it paid offers none of those days again,
// nor does one of the builds before, read afresh, whose list seeds its ledger; the next welcome back pays anew.
TEST_F(ReturnRewardsTest, AWelcomeBackPaysEachDayOnceWhateverTheRecordForgets) {
    ServerAnswers();
    Return().ReturnTime = UtcTimeUtil::Now() - 8 * kDay;
    ASSERT_TRUE(ReturnRewardsData::CheckTask());
    Return().ReceiveReward(1);
    Return().ReceivedRewardList.clear();
    Return().CouldRewardTime = UtcTimeUtil::Now();
    EXPECT_FALSE(Return().CouldClaimReward(1)) << "paid in this welcome back";

    ReturnRewardsData old = Return();
    old.Ledger = WindowLedger();
    old.ReceivedRewardList = {1};
    ZDEncoder coder;
    old.EncodeWithCoder(coder);
    const JsonData saved = *JsonData::Parse(coder.Text());
    ReturnRewardsData read;
    read.InitWithCoder(ZDDecoder(saved));
    read.ReceivedRewardList.clear();
    EXPECT_FALSE(read.CouldClaimReward(1)) << "paid, by a record that kept no ledger";

    Return().IsOpen = false;
    clock.Now += 8 * kDay;
    Return().ReturnTime = UtcTimeUtil::Now() - 8 * kDay;
    ASSERT_TRUE(ReturnRewardsData::CheckTask()) << "a later absence";
    EXPECT_TRUE(Return().CouldClaimReward(1)) << "its own first day";
}

TEST_F(ReturnRewardsTest, RowsFollowTheLevelAndATextThatIsNoListPaysNothing) {
    EXPECT_EQ(ReturnRewardsConf::GetRewardIndex(1, 3), 3);
    EXPECT_EQ(ReturnRewardsConf::GetRewardIndex(2, 1), 4);
    EXPECT_EQ(ReturnRewardsConf::GetRewardIndex(0, 2), 1);
    const ReturnRewardsConf& table = ReturnRewardsConf::Get();
    EXPECT_EQ(table.GetRewards(5), (std::vector<int>{1, 50}));
    EXPECT_EQ(table.GetRewards(7), std::nullopt);
    EXPECT_EQ(table.GetRewards(8), std::nullopt);
}

TEST_F(ReturnRewardsTest, AClockSetBackAndPutRightIsNoAbsenceAndLocksNoReward) {
    ServerAnswers();
    ReturnRewardsData::CheckTask();
    const int64_t written = UtcTimeUtil::Now();
    struct Shift {
        const char* what;
        int64_t back;
    };
    for (const Shift& shift : {Shift{"a week back", 7 * kDay}, Shift{"13 months back", 392 * kDay}}) {
        SCOPED_TRACE(shift.what);
        Return() = ReturnRewardsData();
        Return().ReturnTime = written;
        clock.Now = double(written - shift.back);
        EXPECT_FALSE(ReturnRewardsData::CheckTask());
        clock.Now = double(written + 3600);
        EXPECT_FALSE(ReturnRewardsData::CheckTask()) << "the player was away an hour";
        EXPECT_FALSE(Return().IsOpen);
    }

    // An open event whose next reward waits for the midnight after its last claim.
    clock.Now = double(written);
    Return() = ReturnRewardsData();
    Return().ReturnTime = written - 8 * kDay;
    ASSERT_TRUE(ReturnRewardsData::CheckTask());
    Return().ReceiveReward(1);
    clock.Now = double(written - 392 * kDay);
    EXPECT_TRUE(ReturnRewardsData::CheckTask()) << "the next reward is not held for 13 months";
    EXPECT_TRUE(Return().IsReceivedReward(1)) << "the claim stays";
    EXPECT_TRUE(Return().CouldClaimCurrenReward());
}

// Before the servers have told the time nothing of the welcome back runs, whatever the device's clock says: a start
// then neither opens it, pays, closes it nor writes a time, and the reward due waits, unlost, for the next check that
// knows their time within its window.
TEST_F(ReturnRewardsTest, AStartBeforeTheServersAnswerLeavesTheDaysRewardForTheNext) {
    const int64_t away = int64_t(clock.Now) - 8 * kDay;
    Return().ReturnTime = away;
    EXPECT_FALSE(ReturnRewardsData::CheckTask());
    EXPECT_FALSE(Return().IsOpen) << "not opened";
    EXPECT_EQ(Return().ReturnTime, away) << "no time written";

    // Opened and the first day paid at a start of the day before; the second day's reward is due.
    Return().OpenReturn();
    Return().ReceiveReward(1);
    const int64_t next = Return().CouldRewardTime;
    clock.Now = double(next + kDay);
    const ReturnRewardsData before = Return();
    EXPECT_FALSE(ReturnRewardsData::CheckTask());
    EXPECT_EQ(Return().ReceivedRewardList, before.ReceivedRewardList) << "nothing paid";
    EXPECT_EQ(Return().ReturnTime, before.ReturnTime) << "no time written";
    EXPECT_TRUE(Return().IsOpen) << "not closed";

    // A day later, to the last second of its window, the servers answer and it is paid.
    clock.Now = double(next + ReturnRewardsData::ClaimWindow);
    ServerAnswers();
    EXPECT_TRUE(ReturnRewardsData::CheckTask());
    EXPECT_EQ(Return().GetCurrenRewardIndex(), 2);
    EXPECT_TRUE(Return().CouldClaimCurrenReward());
}

}  // namespace
}  // namespace Game
