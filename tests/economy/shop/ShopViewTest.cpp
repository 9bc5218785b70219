/*
 * Drives the running shop view and reads what its scene objects show. The slide tests sample a
 * list's rows twice, in mid-animation and at rest, and compare the heights. The price test writes
 * a price into the store's product, fires the store's price callback and reads the buy button
 * again.
 */
#include "economy/purchases/IAPManager.h"
#include "economy/shop/BuyFlows.h"
#include "engine/ui/Text.h"
#include "playtest/merge/MergePlayer.h"
#include "support/HomeTest.h"

namespace Game {
namespace {

using Playtest::Driver;

constexpr const char* kShopList = "ShopView/Scroll View/Viewport/Content";
constexpr const char* kMergeList = "ShopView/MergeScroll/Viewport/Content";

class ShopViewTest : public HomeTest {
protected:
    ShopViewTest() { Start(); }

    /// The height of each shown row of a list, by name, and how many rows are off their resting x.
    static std::pair<std::map<std::string, float>, int> Rows(const char* list) {
        std::pair<std::map<std::string, float>, int> rows;
        for (const Ref<GameObject>& row : Driver::Find(list)->Children()) {
            if (row->IsActiveSelf()) {
                // Rows are keyed by name, so rows sharing a name would leave one height here while
                // each still counts as moving.
                rows.first[row->Name()] = row->LocalPosition().y;
                rows.second += row->LocalPosition().x != 0;
            }
        }
        return rows;
    }

    /// The rows slide in sideways only: each is at the height where the list's layout leaves it.
    void ExpectRowsSlideAtTheirHeights(const char* list) {
        constexpr int kFramesIntoTheSlide = 3;
        Play.Step(kFramesIntoTheSlide);
        const auto [sliding, moving] = Rows(list);
        // Without this check the test could pass on a list that had already come to rest, since
        // both samples would then be the same.
        EXPECT_GT(moving, 1) << "the slide is already over";
        Play.Wait(2);
        const auto [resting, away] = Rows(list);
        EXPECT_EQ(away, 0);
        // Compares names as well as heights, so a row that appears or vanishes between the samples
        // fails too.
        EXPECT_EQ(sliding, resting);
    }
};

TEST_F(ShopViewTest, RowsNewToTheListSlideInAtTheirOwnHeights) {
    BuyFlows::OpenShop(TAPayScene::MainCoinStore);
    ExpectRowsSlideAtTheirHeights(kShopList);

    // The same list is checked in three states: freshly opened, after the tap on MoreOffersItem,
    // and opened again after going back.
    Play.Tap("MoreOffersItem");
    ExpectRowsSlideAtTheirHeights(kShopList);
    Play.Back();
    Play.Wait(2);

    BuyFlows::OpenShop(TAPayScene::MainCoinStore);
    ExpectRowsSlideAtTheirHeights(kShopList);
}

TEST_F(ShopViewTest, TheMergeSectionsSlideInAtTheirOwnHeights) {
    Playtest::MergePlayer::OpenShop();
    BuyFlows::OpenShop(TAPayScene::MainCoinStore, {}, ShopType::Merge);
    ExpectRowsSlideAtTheirHeights(kMergeList);
}

TEST_F(ShopViewTest, ARowsPriceDropsZeroCentsAndGetsSmallerTypeAsItGrowsLonger) {
    BuyFlows::OpenShop(TAPayScene::MainCoinStore);
    Play.UntilView("ShopView");
    IAPManager& store = IAPManager::Instance();
    const IAPProductPtr coins = store.GetProduct(IAPProductID::Coins_1);
    // Zero cents go only from the end of the text: "1 999,00 Kč" keeps its ",00" because the
    // currency follows. The type size goes by the text shown, not the one reported: "1.000.000,00"
    // is cut to 9 characters and stays at 60, while "₩ 12 345 678" keeps its 12 and drops to 41.
    ASSERT_TRUE(coins);
    // The price as the store reports it; the button's text and its type size.
    const std::tuple<std::string, std::string, int> prices[] = {
        {"$1.99", "$1.99", 60},
        {"US$ 19.00", "US$ 19", 60},
        {"1 999,00 Kč", "1 999,00 Kč", 50},
        {"1.000.000,00", "1.000.000", 60},
        {"99 999 999,00", "99 999 999", 50},
        {"₩ 12 345 678", "₩ 12 345 678", 41},
        {"IDR 123 456 789", "IDR 123 456 789", 36},
    };
    for (const auto& [reported, shown, size] : prices) {
        coins->LocalizedPrice = reported;
        // Changing the product alone does not announce a new price; the callback tells its
        // listeners, and the button is looked up after that.
        store.Callback().OnRequestPricesCompleted.Run();
        const Ref<Text> text = Driver::Find("Product301/BuyBtn/Text")->Get<Text>();
        EXPECT_EQ(text->GetText(), shown) << reported;
        EXPECT_EQ(text->FontSize(), size) << reported;
    }
}

}  // namespace
}  // namespace Game
