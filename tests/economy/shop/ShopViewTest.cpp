#include "economy/shop/BuyFlows.h"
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
        EXPECT_GT(moving, 1) << "the slide is already over";
        Play.Wait(2);
        const auto [resting, away] = Rows(list);
        EXPECT_EQ(away, 0);
        EXPECT_EQ(sliding, resting);
    }
};

TEST_F(ShopViewTest, RowsNewToTheListSlideInAtTheirOwnHeights) {
    BuyFlows::OpenShop(TAPayScene::MainCoinStore);
    ExpectRowsSlideAtTheirHeights(kShopList);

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

}  // namespace
}  // namespace Game
