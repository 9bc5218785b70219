/*
 * Checks the music hall's treasure event: the chest table, the rounds' moves and levels, the keys,
 * the season's end and the saved record. The first three tests call static rules and need no
 * player; the others run on MusicTreasureTest, which restarts the game with small tables before
 * each. The record behind Treasure() is shared state: table lookups, round draws and the finish
 * all read or change it, so the order of calls within a test matters. Keys sit apart from it, in
 * the player's bag.
 */
#include <gtest/gtest.h>

#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "economy/wallet/BagData.h"
#include "events/musichall/MusicHallViews.h"
#include "events/musichall/MusicTreasureData.h"
#include "events/musichall/RegisterMusicHall.h"
#include "events/musichall/TreasureChestButtons.h"
#include "events/musichall/TreasureRewardsConfig.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "match3/model/LevelConstant.h"
#include "match3/model/board/Level.h"
#include "support/SaveTest.h"

namespace Game {

namespace {

/// Twelve chests; the ninth's bonus has three alternatives, the first none.
std::string Chests() {
    std::string rows;
    for (int id = 1; id <= TreasureRewardsConfig::Rows; ++id) {
        // Row 1 leaves the bonus out, so its chest pays the plain pair; row 9 offers three pairs
        // and the other rows two.
        const std::string bonus = id == 1   ? ""
                                  : id == 9 ? R"(, "RandomBonus": [11, 1, 12, 1, 13, 1])"
                                            : R"(, "RandomBonus": [21, 1, 22, 1])";
        // Chest 1 needs 3 keys and pays 100 of prop 1, chest 9 needs 11 and pays 900. The comma
        // leads each row but the first, which keeps the array valid JSON.
        rows += fmt::format(R"({}{{"Id": {}, "KeyNum": {}, "Rewards": [1, {}]{}}})", id == 1 ? "" : ",", id, 2 + id,
                            100 * id, bonus);
    }
    return "[" + rows + "]";
}

class MusicTreasureTest : public SaveTest {
protected:
    MusicTreasureTest() { Launch(); }

    // Called again within a test, it starts the game over with another season end, written as the
    // text of row 26.
    void Launch(const std::string& seasonEnd = "1798761600") {
        Restart();
        UseCatalogue({{"Configs/Game/Global.json", fmt::format(R"([{{"Id": 26, "Str": "{}"}}])", seasonEnd)},
                      {"Configs/Game/BuildUnlockConf.json", "[]"},
                      {"Configs/Game/TreasureChestConf2.json", Chests()}});
        RegisterMusicHall();
        DataManager::Instance().InitFinished();
        // One past the last ordinary level.
        DataManager::CurrentUser().UnlockedLevelID = LevelConstant::MaxLevelCount + 1;
    }

    static MusicTreasureData& Treasure() { return MusicTreasureData::Current(); }
    static BagData& Bag() { return DataManager::CurrentUser().GetBagData(); }
    static const TreasureRewardsConfig& Table() { return ConfigManager::GetConfig<TreasureRewardsConfig>(); }
};

TEST(MusicTreasureRules, RoundsCutMovesByTheirNumber) {
    struct Case {
        int round, moves, played;
    };
    // The cut depends on the moves as well as the round: 30 moves lose 3 in round 50 and 4 in
    // round 51, while in round 201 30 moves lose 4 but 31 lose 6. A level of 9 moves loses none in
    // round 1.
    for (const Case& c : {Case{50, 30, 27}, {51, 30, 26}, {201, 30, 26}, {201, 31, 25}, {1, 9, 9}, {200, 40, 34}}) {
        EXPECT_EQ(c.moves + MusicTreasureData::RoundExtraMoves(c.round, c.moves), c.played)
            << "round " << c.round << " with " << c.moves;
    }
}

TEST(MusicTreasureRules, GuideLevelsAndEveryFiftiethAreNeverRounds) {
    const std::vector<int> rounds = MusicTreasureData::RoundLevels();
    // The binary search relies on RoundLevels being in ascending order.
    const auto has = [&](int level) { return std::ranges::binary_search(rounds, level); };
    for (const int never : {300, 301, 351, 400, 1001, 1101, 1801, 1850}) {
        EXPECT_FALSE(has(never)) << never;
    }
    // 1051 can be a round though 351 and 1101 cannot, so following a multiple of fifty does not by
    // itself rule a level out.
    for (const int can : {302, 1051, 1002, 1800 - 1}) {
        EXPECT_TRUE(has(can)) << can;
    }
}

TEST(MusicTreasureRules, ChestsPastTwelveCycleThroughTheLastFourRowsAndFourLooks) {
    struct Case {
        int chest, row, picture, firstPiece, button;
    };
    // Rows repeat from 9 on: chest 13 takes row 9, 16 row 12 and 17 row 9 again. Pictures repeat
    // every four chests from the first, so chest 6 has picture 2. Each picture owns five pieces in
    // a row, picture 2 starting at 6, and the button images count down from 4 as the pictures
    // count up.
    for (const Case& c : {Case{1, 1, 1, 1, 4},
                          {5, 5, 1, 1, 4},
                          {8, 8, 4, 16, 1},
                          {9, 9, 1, 1, 4},
                          {12, 12, 4, 16, 1},
                          {13, 9, 1, 1, 4},
                          {16, 12, 4, 16, 1},
                          {17, 9, 1, 1, 4},
                          {6, 6, 2, 6, 3}}) {
        EXPECT_EQ(TreasureRewardsConfig::ContentsRow(c.chest), c.row) << c.chest;
        EXPECT_EQ(TreasureRewardsConfig::PictureOf(c.chest), c.picture) << c.chest;
        EXPECT_EQ(TreasureBox::PieceKey(c.chest, 0), fmt::format("Musichall/musichall_box{}.bytes", c.firstPiece));
        EXPECT_EQ(TreasureBox::PieceKey(c.chest, 4), fmt::format("Musichall/musichall_box{}.bytes", c.firstPiece + 4));
        EXPECT_EQ(MusicGiftButton::ImageOf(c.chest), fmt::format("Musichall/musichall_main_0{}.bytes", c.button));
    }
}

TEST_F(MusicTreasureTest, KeysAboveTheNeedStayForTheNextChest) {
    Treasure().GiftAwardLevel = 1;  // needs 3
    Bag().Add(PropID::TreasureKey, 7);
    // 7 keys of 3 are 233 percent, rounded down and not capped at 100.
    EXPECT_EQ(Treasure().GetKeyProgress(), 233);
    // With no chest at level 0, the same 7 keys count as no progress.
    Treasure().GiftAwardLevel = 0;
    EXPECT_EQ(Treasure().GetKeyProgress(), 0);
    EXPECT_EQ(Table().ReturnNeedKey(13), Table().ReturnNeedKey(9));
}

TEST_F(MusicTreasureTest, AChestsBonusStaysUntilItIsOpenedAndABonusPastTheRowIsDrawnAgain) {
    EXPECT_EQ(Table().ReturnCurGiftRewards(1), (std::vector<int>{1, 100}));
    // A chest without a bonus draws nothing, so the index stays at -1.
    EXPECT_EQ(Treasure().RangeRewardsIndex, -1);
    // The first look draws the bonus and keeps its index in the record; later looks must find that
    // one. Four numbers are the fixed pair and the bonus pair.
    const std::vector<int> first = Table().ReturnCurGiftRewards(9).value();
    ASSERT_EQ(first.size(), 4U);
    for (int again = 0; again < 5; ++again) {
        EXPECT_EQ(Table().ReturnCurGiftRewards(9).value(), first);
    }
    // Saved under a table whose row had more alternatives.
    Treasure().RangeRewardsIndex = 7;
    // Row 10 has only two alternatives, so index 7 fits none and a new one, 0 or 1, replaces it.
    const std::vector<int> redrawn = Table().ReturnCurGiftRewards(10).value();
    ASSERT_EQ(redrawn.size(), 4U);
    EXPECT_TRUE(redrawn[2] == 21 || redrawn[2] == 22);
    EXPECT_GE(Treasure().RangeRewardsIndex, 0);
    EXPECT_LT(Treasure().RangeRewardsIndex, 2);
}

TEST_F(MusicTreasureTest, EnteringTakesTheSeasonsEndWithAtLeastAnHourAndRunsWithoutEnd) {
    const int64_t now = UtcTimeUtil::Now();
    // Half an hour is left of the season, so the end moves out to a full hour from now.
    Launch(std::to_string(now + 1800));
    TreasureHelper::InitEndTime();
    EXPECT_EQ(Treasure().EndTime, now + 3600);
    Treasure().OpenMusicTreasure();
    EXPECT_TRUE(Treasure().IsInfinityTime);
    EXPECT_EQ(Treasure().JoinNum, 1);
    // While IsInfinityTime holds, even an end long past does not close the event.
    Treasure().EndTime = 0;
    EXPECT_FALSE(Treasure().IsTreasureTimeEnd());
    // From here the run has an end, reached once LastSeconds have gone by.
    Treasure().UpdateSetEndTime();
    EXPECT_FALSE(Treasure().IsTreasureTimeEnd());
    clock.Now += MusicTreasureData::LastSeconds;
    EXPECT_TRUE(Treasure().IsTreasureTimeEnd());

    Treasure().FinishTreasure();
    // A season already over keeps its own end: the hour's minimum does not revive it.
    Launch(std::to_string(now - 10));
    TreasureHelper::InitEndTime();
    EXPECT_EQ(Treasure().EndTime, now - 10);
    Launch("");
    EXPECT_FALSE(TreasureHelper::JudgeOpenTreasure());
}

TEST_F(MusicTreasureTest, ARoundKeepsItsLevelUntilWonAndFinishingWipesKeysAndRounds) {
    // This flag makes GetCurrentLevel hand out a treasure round instead of the player's ordinary
    // level.
    Treasure().IsInTreasureRoom = true;
    const Level round = DataManager::CurrentUser().GetCurrentLevel();
    EXPECT_EQ(round.Type, LevelType::TreasureChallenge);
    EXPECT_EQ(round.LevelRound, 1);
    const int level = Treasure().CurRangeLevel;
    EXPECT_EQ(DataManager::CurrentUser().GetCurrentLevel().LevelID, level);
    const int left = Treasure().ReturnLevelNum();
    // Winning moves on to round 2 and takes the played level out of those left, so the next draw
    // cannot repeat it.
    Treasure().AddGiftLevel();
    EXPECT_EQ(Treasure().GiftLevel, 2);
    EXPECT_EQ(Treasure().ReturnLevelNum(), left - 1);
    EXPECT_NE(Treasure().ReturnGiftLevel(), level);

    Bag().Add(PropID::TreasureKey, 4);
    Treasure().OpenMusicTreasure();
    Treasure().FinishTreasure();
    EXPECT_EQ(Bag().GetPropCount(PropID::TreasureKey), 0);
    EXPECT_EQ(Treasure().GiftLevel, 1);
    EXPECT_FALSE(Treasure().IsInTreasureRoom);
    EXPECT_EQ(Treasure().State, TreasureState::Finished);
    EXPECT_NE(DataManager::CurrentUser().GetCurrentLevel().Type, LevelType::TreasureChallenge);
}

TEST_F(MusicTreasureTest, TheRecordReadsBackAsItWasWritten) {
    ZDEncoder fresh;
    MusicTreasureData().EncodeWithCoder(fresh);
    // Compared as text, so the order of keys counts too, 7 before 6. Key 5, the list of levels, is
    // absent from a new record.
    EXPECT_EQ(fresh.Text(), R"({"1":1,"2":1,"3":0,"4":false,"7":-1,"6":0,"8":false,"9":0,"10":0,"11":false})");
    MusicTreasureData read;
    // Reading is lenient: a list entry that is no number becomes 0 and keeps its place, and a
    // quoted true counts as true.
    const JsonData loose = JsonData::Parse(R"({"1":4,"5":"302|x|305","9":1,"11":"true"})").value();
    read.InitWithCoder(ZDDecoder(loose));
    EXPECT_EQ(read.GiftLevel, 4);
    EXPECT_EQ(read.GiftLevelRangeList, (std::vector<int>{302, 0, 305}));
    EXPECT_EQ(read.State, TreasureState::InActivity);
    EXPECT_TRUE(read.IsInfinityTime);
    ZDEncoder coder;
    read.EncodeWithCoder(coder);
    MusicTreasureData again;
    const JsonData saved = JsonData::Parse(coder.Text()).value();
    again.InitWithCoder(ZDDecoder(saved));
    ZDEncoder same;
    again.EncodeWithCoder(same);
    // Equal texts show that a second trip through the save changes nothing that is written.
    EXPECT_EQ(same.Text(), coder.Text());
}

}  // namespace

}  // namespace Game
