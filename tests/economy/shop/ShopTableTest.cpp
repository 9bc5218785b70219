/*
 * Checks two steps of a purchase without opening a view: reading the shop's product rows, and
 * remembering which pack was pressed. The first test parses rows into a table of its own. The
 * second puts rows into the shared ShopConfig, because the ledger is handed ids alone yet answers
 * by SKU.
 */
#include <gmock/gmock.h>

#include "app/config/ConfigManager.h"
#include "economy/purchases/AppPurchase.h"
#include "economy/purchases/ShopConfig.h"
#include "support/HomeTest.h"

namespace Game {
namespace {

using enum IAPProductID;

TEST(ShopConfig, TheFirstRowOfAnIdCountsAndTheSaleFamiliesGoByTheSkuAsWritten) {
    ShopConfig table;
    table.Parse(*JsonData::Parse(R"([
        {"ID": 201, "ProductID": "a.weekend.holidaysale", "Coins": 100},
        {"ID": 201, "ProductID": "b", "Coins": 200},
        {"ID": 301, "ProductID": "a.Weekend.HolidaySale", "PriceUSD": "x"}])"));
    // The repeated 201 stays among the rows but adds nothing to PropItems: three rows, two
    // distinct ids.
    EXPECT_EQ(table.AllConfs().size(), 3u);
    EXPECT_EQ(table.PropItems().size(), 2u);
    ASSERT_TRUE(table.GetItemConfig(Package_1));
    EXPECT_EQ(table.GetItemConfig(Package_1)->Coins, 100);
    // A price that is no number reads as 0 and does not cost the row its place.
    EXPECT_EQ(table.GetItemConfig(Coins_1)->PriceUSD, 0);
    EXPECT_TRUE(table.IsHolidayProduct(Package_1));
    EXPECT_TRUE(table.IsWeekendProduct(Package_1));
    // This SKU differs from the first row's only in its capitals, so the family match is
    // case-sensitive.
    EXPECT_FALSE(table.IsHolidayProduct(Coins_1));
    EXPECT_FALSE(table.IsWeekendProduct(Coins_1));
    EXPECT_FALSE(table.GetItemConfig(Coins_2));

    // More rows later: the earlier rows still answer.
    table.Parse(*JsonData::Parse(R"([{"ID": 202, "ProductID": "c"}, {"ID": 301, "ProductID": "d"}])"));
    EXPECT_EQ(table.GetItemConfig(Package_1)->Coins, 100);
    EXPECT_EQ(table.GetItemConfig(Coins_1)->ProductID, "a.Weekend.HolidaySale");
    EXPECT_TRUE(table.GetItemConfig(Package_2));
}

using LedgerTest = HomeTest;

TEST_F(LedgerTest, AnOrderOfASharedSkuPaysThePackPressedItselfOrElseTheFirstPressedOfItsSku) {
    // Packs past the game's own ids, two of one SKU and one of another.
    constexpr auto kFirst = static_cast<IAPProductID>(3911);
    constexpr auto kSecond = static_cast<IAPProductID>(3912);
    constexpr auto kOther = static_cast<IAPProductID>(3913);
    ConfigManager::GetConfig<ShopConfig>().Parse(*JsonData::Parse(R"([
        {"ID": 3911, "ProductID": "parlow.holidaysale.test"},
        {"ID": 3912, "ProductID": "parlow.holidaysale.test"},
        {"ID": 3913, "ProductID": "parlow.holidaysale.other"}])"));
    AppPurchase ledger;
    EXPECT_FALSE(ledger.IsNeedUpdateConfig(kFirst)) << "nothing remembered yet";
    EXPECT_EQ(ledger.GetOldHolidayID("parlow.holidaysale.test"), None);

    // The higher id is pressed first, so that press order and id order disagree. A repeated press
    // is kept: the ledger now holds kSecond, kFirst, kFirst, and each matching settlement below
    // takes out one entry.
    ledger.SaveHolidayID(kSecond);
    ledger.SaveHolidayID(kFirst);
    ledger.SaveHolidayID(kFirst);
    EXPECT_EQ(ledger.GetOldHolidayID("parlow.holidaysale.test"), kSecond);
    EXPECT_FALSE(ledger.IsNeedUpdateConfig(kFirst));
    EXPECT_TRUE(ledger.IsNeedUpdateConfig(kOther));

    EXPECT_EQ(ledger.SettlePress(kFirst), kFirst) << "pressed itself";
    EXPECT_THAT(ledger.HolidayIDs(), testing::ElementsAre(kSecond, kFirst));
    EXPECT_EQ(ledger.SettlePress(kOther), kOther) << "nothing pressed of its SKU";
    EXPECT_EQ(ledger.SettlePress(kFirst), kFirst);
    // Both kFirst entries are used up, so the order falls back to kSecond, which shares the SKU,
    // and empties the ledger.
    EXPECT_EQ(ledger.SettlePress(kFirst), kSecond) << "the first pressed of the SKU";
    EXPECT_THAT(ledger.HolidayIDs(), testing::IsEmpty());
    EXPECT_FALSE(ledger.RemveHolidayID(kFirst));
}

}  // namespace
}  // namespace Game
