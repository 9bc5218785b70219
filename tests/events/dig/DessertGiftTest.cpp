// The dig's gift: its price tiers, when it may open again, its product and its record inside the dig's.
#include <gtest/gtest.h>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/purchases/PayData.h"
#include "economy/wallet/BagData.h"
#include "engine/core/JsonData.h"
#include "events/dig/MergeDessertData.h"
#include "events/dig/gift/DessertGiftConf.h"
#include "events/dig/gift/DessertGiftData.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "main/Features.h"
#include "merge/state/MergeData.h"
#include "support/SaveTest.h"

namespace Game {
namespace {

using enum IAPProductID;

/// Monday 2025-06-02 12:00 UTC; the device's zone is UTC.
constexpr int64_t kMonday = 1748865600;
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
/// The merge item that the normal item box (1203) stands for.
constexpr int kBoxChess = 101701;

/// The game's features over a dig of eight small levels and a gift whose tiers cost 1.99, 4.99 and 9.99 dollars: tier n
/// sells n boxes and n shovels (and its shop row lists coins, which it never pays), and unlocks 10 × n coins.
class DessertGiftTest : public SaveTest {
protected:
    DessertGiftTest() {
        RegisterFeatures();
        UseTables();
        clock.Now = kMonday;
        DataManager::CurrentUser().LocalZone = 0;
    }

    static void UseTables(const std::string& gifts = R"([
            {"ID": 3101, "Rewards1": [1203, 1, 1217, 1], "Rewards2": [1, 10]},
            {"ID": 3102, "Rewards1": [1203, 2, 1217, 2], "Rewards2": [1, 20]},
            {"ID": 3103, "Rewards1": [1203, 3, 1217, 3], "Rewards2": [1, 30]}])") {
        UseCatalogue({{"Configs/Game/Global.json", R"([{"Id": 62, "Num": 0}])"},
                      {"Configs/Game/BuildUnlockConf.json", "[]"},
                      {"Configs/Game/Props.json",
                       R"([{"Id": 1, "PropType": 5}, {"Id": 1203, "PropType": 7}, {"Id": 1217, "PropType": 1}])"},
                      {"Configs/Game/MergeDessertConf.json", Levels()},
                      {"Configs/Game/MergeDessertBoardConf.json", R"([{"Level": 1, "Target1": [1, 0, 3]}])"},
                      {"Configs/Game/Shop.json", R"([
            {"ID": 3101, "ProductID": "parlow.dessertgift.1", "PriceUSD": "1.99", "Coins": 500},
            {"ID": 3102, "ProductID": "parlow.dessertgift.2", "PriceUSD": "4.99"},
            {"ID": 3103, "ProductID": "parlow.dessertgift.3", "PriceUSD": "9.99"}])"},
                      {"Configs/Game/DessertGiftConf.json", gifts}});
    }

    /// Eight levels of a 3 × 3 board with a cookie, each paying 5 coins.
    static std::string Levels() {
        std::string rows;
        for (int level = 1; level <= 8; ++level) {
            rows += fmt::format(R"({}{{"Level": {}, "Size": 3, "Target": "1,1", "Rewards": "1,5"}})",
                                level > 1 ? "," : "", level);
        }
        return "[" + rows + "]";
    }

    static MergeDessertData& Dig() { return MergeDessertData::Current(); }
    static DessertGiftData& Gift() { return Dig().DessertGiftData; }

    /// The product of the gift's tier, as the purchase chain makes it.
    static IAPProductPtr Product() {
        const IAPProductID id = Gift().GetBuyProductId();
        return OfferRegistry::Instance().Of(id)->NewProduct(*ShopConfig::Get().GetItemConfig(id));
    }

    /// As the purchase chain grants it: the goods into the bag, then the product's own step.
    static void Purchase() {
        const IAPProductPtr product = Product();
        DataManager::GetBagData().Add(product->Rewards(), 1, false);
        product->OnCliamReward();
    }

    static void PayOnce(float usd) {
        DataManager::CurrentUser().GetPayData().Reset();
        DataManager::CurrentUser().GetPayData().CompleteTransaction(usd, 1);
    }

    void MoveTo(int64_t unixSeconds) { clock.Now = static_cast<double>(unixSeconds); }
};

TEST_F(DessertGiftTest, TheFirstTierIsTheFirstDearerThanTheMostEverPaid) {
    const std::pair<float, int> cases[] = {{0, 1}, {0.99F, 1}, {1.99F, 2}, {4.98F, 2}, {4.99F, 3}, {19.99F, 3}};
    for (const auto& [paid, tier] : cases) {
        PayOnce(paid);
        EXPECT_EQ(DessertGiftData::ReturnGiftLevelByPurchase(), tier) << paid;
    }
    // A tier that the rules never choose, as a damaged record may hold, sells the cheapest.
    const std::pair<int, IAPProductID> products[] = {{-1, DessertGift_1}, {0, DessertGift_1}, {1, DessertGift_1},
                                                     {2, DessertGift_2},  {3, DessertGift_3}, {4, DessertGift_1}};
    for (const auto& [level, id] : products) {
        Gift().GiftLevel = level;
        EXPECT_EQ(Gift().GetBuyProductId(), id) << level;
    }
}

// Each gift left unbought opens the next a tier lower; a bought and claimed one, a tier higher and at once.
TEST_F(DessertGiftTest, TheTierFallsAfterAGiftLeftUnboughtAndRisesAfterAPurchase) {
    PayOnce(4.99F);
    std::vector<int> tiers;
    for (int gift = 0; gift < 4; ++gift) {
        ASSERT_TRUE(Dig().CouldPopDessertGift()) << gift;
        Dig().OpenDessertGift();
        tiers.push_back(Gift().GiftLevel);
        MoveTo(Gift().EndDate + 1);
        Dig().CloseDessertGift();
        EXPECT_FALSE(Dig().DessertGiftIsOpen());
        MoveTo(Gift().NextPopTime);
    }
    EXPECT_EQ(tiers, (std::vector<int>{3, 2, 1, 1}));

    Dig().OpenDessertGift();
    Purchase();
    EXPECT_FALSE(Dig().CouldPopDessertGift()) << "its free pack waits";
    MoveTo(Gift().EndDate + 1);
    Dig().CloseDessertGift();
    EXPECT_TRUE(Dig().DessertGiftIsOpen()) << "a bought gift stays open until its free pack is claimed";
    Dig().GetDessertFreeGift();
    EXPECT_FALSE(Dig().DessertGiftIsOpen());
    EXPECT_TRUE(Dig().CouldPopDessertGift()) << "a purchase lets the next open at once";
    Dig().OpenDessertGift();
    EXPECT_EQ(Gift().GiftLevel, 2);
}

TEST_F(DessertGiftTest, AGiftOpenedBeforeOneWaitsForTomorrowAndOneOpenedLaterForAnHourAfterItsEnd) {
    const int64_t midnight = kMonday + 12 * kHour;
    const std::pair<int64_t, int64_t> cases[] = {
        {kMonday + 59 * kMinute, midnight},  // 12:59: its end at 22:59, on the same day
        {kMonday + 61 * kMinute, kMonday + 61 * kMinute + 10 * kHour + kHour},  // 13:01: an hour after its end, 00:01
    };
    for (const auto& [opened, next] : cases) {
        MoveTo(opened);
        Gift() = {};
        Dig().OpenDessertGift();
        EXPECT_EQ(Gift().EndDate, opened + DessertGiftData::kGiftSeconds);
        EXPECT_EQ(Gift().NextPopTime, next) << opened;
        MoveTo(Gift().EndDate + 1);
        Dig().CloseDessertGift();
        MoveTo(next - 1);
        EXPECT_FALSE(Dig().CouldPopDessertGift());
        MoveTo(next);
        EXPECT_TRUE(Dig().CouldPopDessertGift());
    }
}

TEST_F(DessertGiftTest, ThePurchasePaysNoCoinsPutsEachBoxInTheRewardBoxAndUnlocksTheFreePack) {
    PayOnce(0);
    Dig().DessertOpen();
    Dig().OpenDessertGift();
    ASSERT_EQ(Gift().GiftLevel, 1);
    EXPECT_EQ(Product()->CoinsCount(), 0) << "whatever the shop row says";

    Gift().GiftLevel = 2;
    const int shovels = Dig().ShovelNum;
    Purchase();
    EXPECT_EQ(MergeData::Current().TopRewardsListA, (std::vector<int>{kBoxChess, kBoxChess}));
    EXPECT_EQ(Dig().ShovelNum, shovels + 2);
    EXPECT_TRUE(Dig().HaveRemainFreeRewards());
    EXPECT_EQ(Dig().GetDessertGiftFreeRewards(), (std::vector<int>{1, 20}));

    Restart();
    UseTables();
    EXPECT_TRUE(Dig().HaveRemainFreeRewards()) << "the purchase was saved with the dig";
    EXPECT_EQ(MergeData::Current().TopRewardsListA.size(), 2u);
}

TEST_F(DessertGiftTest, WithoutItsTiersRowTheProductSellsTheFixedPack) {
    UseTables(R"([{"ID": 3101, "Rewards1": [1217, 1], "Rewards2": [1, 10]}])");
    DessertGiftConf::Get();
    EXPECT_EQ(Log::TakeFaults().size(), 2u) << "tiers 2 and 3 have no row";
    EXPECT_EQ(Product()->Rewards(), (std::vector<int>{1002, 70, 1203, 1, 1217, 4})) << "no tier chosen yet";
    Gift().GiftLevel = 3;
    EXPECT_EQ(Product()->Rewards(), (std::vector<int>{1002, 70, 1203, 1, 1217, 4}));
    Gift().GiftLevel = 1;
    EXPECT_EQ(Product()->Rewards(), (std::vector<int>{1217, 1}));
}

// The fault that this mends: a new week replaced the gift with the free pack of last week's purchase still unclaimed.
TEST_F(DessertGiftTest, ANewWeekPaysTheFreePackThatLastWeeksPurchaseLeftBeforeItStartsAfresh) {
    Dig().DessertOpen();
    Dig().OpenDessertGift();
    Purchase();
    const int gold = DataManager::GetBagData().GetPropCount(PropID::Gold);
    Dig().DessertEnd();
    MoveTo(Dig().EndDate + 4 * kDay);  // the next Monday
    ASSERT_TRUE(Dig().CouldDessertOpen());
    Dig().DessertOpen();
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), gold + 10);
    EXPECT_EQ(Gift().GiftLevel, 0) << "the new week's gift starts afresh";
    EXPECT_FALSE(Dig().HaveRemainFreeRewards());

    Restart();
    UseTables();
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), gold + 10) << "paid once, and saved";
}

// A gift pays its free pack once, whatever its flags say: a week that starts again over a gift whose pack it paid (its
// record read afresh), or a record of the builds before, pays nothing more; the purchase itself is entered.
TEST_F(DessertGiftTest, AGiftPaysItsFreePackOnceWhateverItsFlagsSay) {
    Dig().DessertOpen();
    Dig().OpenDessertGift();
    Purchase();
    const DessertGiftData bought = Gift();
    EXPECT_TRUE(bought.Ledger.HasPaid(bought.BeginDate, DessertGiftData::kBoughtPack));
    const int gold = DataManager::GetBagData().GetPropCount(PropID::Gold);
    Dig().DessertEnd();
    MoveTo(Dig().EndDate + 4 * kDay);
    Dig().DessertOpen();
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), gold + 10);

    WindowLedger ledger = Gift().Ledger;
    Gift() = bought;
    Gift().Ledger = ledger;
    Dig().DessertEnd();
    Dig().DessertOpen();
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), gold + 10) << "the same gift's pack again";

    // A record without a ledger enters the pack that its flags say was taken.
    Gift() = bought;
    Gift().Ledger = WindowLedger();
    Gift().IsGetGift = true;
    const JsonData saved = JsonData::Parse(ZDEncoder::ToJson(Gift())).value();
    DessertGiftData read;
    read.InitWithCoder(ZDDecoder(saved));
    EXPECT_FALSE(read.PayFreePack());
}

TEST_F(DessertGiftTest, TheGiftIsSavedUnderKey10OfTheDigsRecordAndALeftoverPackKeepsTheViewAsking) {
    Dig().DessertOpen();
    Dig().OpenDessertGift();
    Purchase();
    ZDEncoder record;
    Dig().EncodeWithCoder(record);
    EXPECT_NE(record.Text().find(R"("10":{"1":1,"2":true,"3":false)"), std::string::npos) << record.Text();

    MoveTo(Dig().EndDate + 1);
    Dig().ClearShovelNum();
    EXPECT_TRUE(Dig().ShowRemainView()) << "the free pack is still to be taken";
    Dig().GetDessertFreeGift();
    EXPECT_FALSE(Dig().ShowRemainView());
}

}  // namespace
}  // namespace Game
