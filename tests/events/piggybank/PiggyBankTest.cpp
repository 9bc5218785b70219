#include <gtest/gtest.h>

#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "economy/purchases/IAPManager.h"
#include "events/piggybank/PiggyBankConf.h"
#include "events/piggybank/PiggyBankData.h"
#include "framework/coding/ZDEncoder.h"
#include "home/tasks/MainTaskFactory.h"
#include "main/Features.h"
#include "support/DuelRules.h"
#include "support/SaveTest.h"

namespace Game {
namespace {

/// Four levels: from 1000 coins buyable, full at 2000, twice as much each level up.
class PiggyBankTest : public SaveTest {
protected:
    PiggyBankTest() {
        RegisterFeatures();
        UseTables();
    }

    static void UseTables() {
        std::string rows;
        for (int level = 1; level <= 4; ++level) {
            rows += fmt::format(
                R"({}{{"Id": {}, "Multiplier": {}, "Discount": 150, "PurchaseCoin": {}, "MaxRewards": {},
                                    "TreasureCoins": 50, "ShopId": {}}})",
                level == 1 ? "" : ",", level, level + 1, 1000 << (level - 1), 2000 << (level - 1), 400 + level);
        }
        std::string products;
        for (int level = 1; level <= 4; ++level) {
            products += fmt::format(R"({}{{"ID": {}, "ProductID": "parlow.piggybank.{}", "PriceUSD": "1.99"}})",
                                    level == 1 ? "" : ",", 400 + level, level);
        }
        UseCatalogue({{"Configs/Game/Global.json", R"([{"Id": 22, "Num": 26}])"},
                      {"Configs/Game/BuildUnlockConf.json", "[]"},
                      {"Configs/Rooms/RoomList.json", "{}"},
                      {"Configs/HelpRooms/RoomList.json", "{}"},
                      {"Configs/Game/HamburgerConf.json", DuelRules()},
                      {"Configs/Game/PiggyBankConf.json", "[" + rows + "]"},
                      {"Configs/Game/Shop.json", "[" + products + "]"}});
    }

    static PiggyBankData& Bank() { return PiggyBankData::Current(); }

    static MainTask Task(EMainTaskType type) {
        for (const MainTask& task : MainTaskFactory::Registered()) {
            if (task.TaskType == type) {
                return task;
            }
        }
        throw std::logic_error("no such task");
    }
};

TEST_F(PiggyBankTest, ANewBankIsEmptyAtLevelOneAndWritesEveryKeyButTheReservedOne) {
    const PiggyBankData bank;
    EXPECT_EQ(bank.PiggyLevel, 1);
    EXPECT_EQ(bank.CurBankCoin, 0);
    EXPECT_FALSE(bank.IsPiggy || bank.IsMax || bank.IsFirstMax || bank.IsFirstPurchase);
    ZDEncoder coder;
    bank.EncodeWithCoder(coder);
    for (const char* key : {"a", "b", "c", "d", "e", "f", "g", "i"}) {
        EXPECT_NE(coder.Text().find(fmt::format("\"{}\"", key)), std::string::npos) << key;
    }
    EXPECT_EQ(coder.Text().find("\"h\""), std::string::npos);
}

TEST_F(PiggyBankTest, TheSecondSaveOfALevelAddsOnlyWhatTheFirstDidNot) {
    struct Case {
        std::vector<std::pair<int, int>> saves;  // coins, level
        int coins;
    };
    const Case cases[] = {
        {{{100, 30}, {130, 30}}, 130},            // the settled count adds 30
        {{{100, 30}, {90, 30}}, 100},             // a smaller count adds nothing
        {{{100, 30}, {130, 30}, {50, 30}}, 180},  // the memory was cleared: a third save is a first one
        {{{100, 0}, {100, 0}}, 200},              // level 0 is never a second save
        {{{100, 30}, {40, 0}, {100, 30}}, 240},   // level 0 replaces the memory
    };
    for (const Case& test : cases) {
        Bank() = PiggyBankData();
        for (const auto& [coins, level] : test.saves) {
            Bank().SaveCoinInBank(coins, level);
        }
        EXPECT_EQ(Bank().CurBankCoin, test.coins);
    }
}

TEST_F(PiggyBankTest, TheBankBecomesBuyableAtItsThresholdAndFullAtItsCapacity) {
    PiggyBankData& bank = Bank();
    bank.SaveCoinInBank(999, 0);
    EXPECT_FALSE(bank.IsFirstPurchase);
    EXPECT_FALSE(bank.CanBuyPiggyBank());
    bank.SaveCoinInBank(1, 0);
    EXPECT_TRUE(bank.IsFirstPurchase);
    EXPECT_TRUE(bank.CanBuyPiggyBank());
    bank.FirstPurchaseCallBack();
    bank.SaveCoinInBank(500, 0);
    EXPECT_FALSE(bank.IsFirstPurchase) << "only the save that crosses the threshold notices it";
    bank.SaveCoinInBank(5000, 0);
    EXPECT_EQ(bank.CurBankCoin, 2000);
    EXPECT_TRUE(bank.IsMax && bank.IsFirstMax);
    bank.IsFirstMax = false;
    bank.SaveCoinInBank(100, 0);
    EXPECT_EQ(bank.CurBankCoin, 2000);
    EXPECT_FALSE(bank.IsFirstMax || bank.IsFirstPurchase) << "a full bank takes nothing";
}

TEST_F(PiggyBankTest, APurchaseMovesTheBankUpToDiamondAtMost) {
    PiggyBankData& bank = Bank();
    for (int expected : {2, 3, 4, 4}) {
        bank.SaveCoinInBank(100000, 0);
        bank.PopPiggyTime = bank.PiggyGoldTime = 99;
        bank.PiggyBankUpLevel();
        EXPECT_EQ(bank.PiggyLevel, expected);
        EXPECT_EQ(bank.CurBankCoin, 0);
        EXPECT_FALSE(bank.IsMax);
        EXPECT_EQ(bank.PopPiggyTime + bank.PiggyGoldTime, 0);
    }
    for (const auto& [level, product] : std::vector<std::pair<int, IAPProductID>>{{0, IAPProductID::PiggyBank_1},
                                                                                  {1, IAPProductID::PiggyBank_1},
                                                                                  {2, IAPProductID::PiggyBank_2},
                                                                                  {4, IAPProductID::PiggyBank_4},
                                                                                  {5, IAPProductID::PiggyBank_1}}) {
        EXPECT_EQ(PiggyBankData::ProductOfLevel(level), product) << level;
    }
    EXPECT_EQ(PiggyBankData::ReturnLevelByProductId(IAPProductID::PiggyBank_4), 4);
    EXPECT_EQ(PiggyBankData::ReturnLevelByProductId(IAPProductID::PiggyBank_1), 1);
}

// The order pays the bank as it stood at the press of buy: a bank that grew meanwhile, a restart before the store
// delivers, and an order delivered after the bank was emptied all pay what the player was shown.
TEST_F(PiggyBankTest, AnOrderPaysTheBankThatItWasPlacedFor) {
    Bank().IsPiggy = true;
    Bank().SaveCoinInBank(1500, 0);
    Bank().StartOrder();
    Bank().SaveCoinInBank(200, 0);
    DataManager::SaveUserData();
    Restart();
    RegisterFeatures();
    UseTables();
    IAPManager::Instance().UpdateProducts({IAPProductID::PiggyBank_1});
    const IAPProductPtr product = IAPManager::Instance().GetProduct(IAPProductID::PiggyBank_1);
    ASSERT_TRUE(product);
    EXPECT_EQ(Bank().CurBankCoin, 1700);
    EXPECT_EQ(product->CoinsCount(), 1500);
    product->OnCliamReward();
    EXPECT_EQ(Bank().PiggyLevel, 2);
    EXPECT_EQ(Bank().CurBankCoin, 0);
    EXPECT_EQ(Bank().OrderCoin, 0);
    EXPECT_EQ(product->CoinsCount(), 1500) << "the presentation still reads what was paid";
    // An order that nobody pressed for (restored by the store) pays the bank as it is.
    Bank().SaveCoinInBank(2100, 0);
    EXPECT_EQ(product->CoinsCount(), 2100);
}

TEST_F(PiggyBankTest, TheTasksOpenTheBankFromItsLevelAndRemindOneNoticeAtATime) {
    const MainTask start = Task(EMainTaskType::PiggyBankStart);
    const MainTask reminder = Task(EMainTaskType::PiggyBank);
    DataManager::CurrentUser().UnlockedLevelID = 25;
    EXPECT_FALSE(start.IsEnable());
    DataManager::CurrentUser().UnlockedLevelID = 26;
    EXPECT_TRUE(start.IsEnable());
    EXPECT_FALSE(reminder.IsEnable()) << "a locked bank reminds of nothing";
    Bank().FirstOpenPigCallBack();
    EXPECT_FALSE(start.IsEnable());
    Bank().SaveCoinInBank(5000, 0);
    ASSERT_TRUE(Bank().IsFirstPurchase && Bank().IsFirstMax);
    EXPECT_TRUE(reminder.IsEnable());
    EXPECT_FALSE(Bank().IsFirstPurchase);
    EXPECT_TRUE(Bank().IsFirstMax);
    EXPECT_TRUE(reminder.IsEnable());
    EXPECT_FALSE(Bank().IsFirstMax);
    EXPECT_FALSE(reminder.IsEnable()) << "a full bank reminds once a day, after a won level";
}

// Each wait lasts until tomorrow, a day and the hour of a change of summer time at most: one that a clock set back
// leaves further ahead is over, so neither the daily popup nor the coin view waits the day or the month that the clock
// went back.
TEST_F(PiggyBankTest, ItsWaitsEndOnTheirDayEvenOnAClockSetBack) {
    constexpr double kDay = 86400;
    const struct {
        const char* what;
        double back;
        bool isDue;
    } cases[] = {{"the clock right", 0, false},
                 {"an hour back", 3600, false},
                 {"a day back", kDay, true},
                 {"a month back", 30 * kDay, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bank().SetNextPiggyPopTime();
        Bank().SetNextPiggyGoldTime();
        clock.Now -= c.back;
        EXPECT_EQ(Bank().IsPopDue(), c.isDue);
        EXPECT_EQ(Bank().IsGoldViewDue(), c.isDue);
        clock.Now += c.back + kDay;
        EXPECT_TRUE(Bank().IsPopDue()) << "and each is over tomorrow";
        EXPECT_TRUE(Bank().IsGoldViewDue());
    }
}

// A wait written under a clock an hour ahead across midnight is until that clock's next midnight: once the clock is
// right it is over at the next midnight, so the daily popup and the coin view come on the next day as they would.
TEST_F(PiggyBankTest, AWaitThatAClockAnHourAheadWroteEndsAtTheNextMidnight) {
    const auto midnight = static_cast<double>(TimeUtil::Tomorrow());
    clock.Now = midnight + 1800;
    Bank().SetNextPiggyPopTime();
    Bank().SetNextPiggyGoldTime();
    clock.Now = midnight - 1800;
    bool save = false;
    DataHooks::Instance().Settled.Run(save);
    EXPECT_TRUE(save) << "a start";
    EXPECT_FALSE(Bank().IsPopDue()) << "shown today";
    EXPECT_FALSE(Bank().IsGoldViewDue());
    clock.Now = midnight + 60;
    EXPECT_TRUE(Bank().IsPopDue()) << "the next day";
    EXPECT_TRUE(Bank().IsGoldViewDue());
}

}  // namespace
}  // namespace Game
