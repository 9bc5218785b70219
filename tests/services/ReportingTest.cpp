#include "engine/core/JsonData.h"
#include "services/analytics/TAManager.h"
#include "services/remote/FirebaseConfig.h"
#include "services/remote/FirebaseHelper.h"
#include "support/HomeTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

using RemoteConfigTest = HomeTest;
using AnalyticsTest = HomeTest;

TEST_F(RemoteConfigTest, DefaultsHoldUntilFetchedValuesAreActive) {
    for (const std::string fetch : {"succeeds", "fails", "no_answer"}) {
        SCOPED_TRACE(fetch);
        Start({{"remote_config.fetch", fetch},
               {"remote_config.values.video_ad_level", "5"},
               {"remote_config.values.video_ad_life", "9,5"},
               {"remote_config.values.gameinfo_praise_build", "false"}});
        const bool isActive = fetch == "succeeds";
        FirebaseHelper& remote = FirebaseHelper::Instance();
        EXPECT_EQ(FirebaseConfig::IsUpdated(), isActive);
        EXPECT_EQ(remote.GetIntValue("video_ad_level"), isActive ? 5 : 21);
        EXPECT_EQ(remote.GetParamByIndex("video_ad_life", 0, 7), isActive ? 7 : 20);
        EXPECT_EQ(remote.GetBooleanValue("gameinfo_praise_build"), !isActive);
        EXPECT_TRUE(remote.GetBooleanValue("gameinfo_coupon_is_open"));
    }
}

TEST_F(AnalyticsTest, AResumeCountsAsAStartAfterFiveMinutes) {
    Start();
    // No single pause of 200 seconds is long enough. The second resume counts because about 400
    // seconds have passed since the start, so the time runs on over a resume that did not count.
    for (const size_t starts : {1, 2}) {
        Play.GetHost().Pause(true);
        Play.GetHost().Clock.Advance(200);
        Play.GetHost().Pause(false);
        Play.Wait(1);
        EXPECT_THAT(Journal("analytics track zq_app_start"), SizeIs(starts));
    }
}

TEST_F(AnalyticsTest, AFactIsSentOnlyWhenItHasChanged) {
    Start();
    TAManager::TownLevelUp(7);
    Start();
    // Sent in the run before and remembered over the restart, so only the 8 appears.
    TAManager::TownLevelUp(7);
    TAManager::TownLevelUp(8);
    EXPECT_THAT(Journal("analytics set zq_town_level"), ElementsAre(EndsWith("=8")));
    EXPECT_THAT(Journal("analytics once"), IsEmpty());
}

TEST_F(AnalyticsTest, TheFileKeepsTheLatestReportsInOrderAndWithTheirTypes) {
    Start({{"analytics.file_kb", "1"}});
    // Fifty reports of some 70 bytes or more come to over 3000, so the one kilobyte can hold only
    // the last of them.
    for (int coins = 1; coins <= 50; ++coins) {
        TAManager::CoinsChanged({TACoinBonus::Pay, coins});
    }
    const FileSystem& files = Play.GetHost().Files;
    const std::string lines = *files.Read(files.DataDirectory() + "/standin-analytics.jsonl");
    EXPECT_LE(lines.size(), 1024u);
    EXPECT_THAT(lines, EndsWith(R"("event":"zq_coins_bonus","properties":{"bonus_scene":10,"coins":50}})"
                                "\n"));
    // Lines that still parse show that old reports are dropped whole, not cut in the middle.
    for (const std::string& line : Strings::SplitNonEmpty(lines, '\n')) {
        EXPECT_TRUE(JsonData::Parse(line)) << line;
    }
}

}  // namespace
}  // namespace Game
