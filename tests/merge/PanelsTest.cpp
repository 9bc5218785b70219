/*
 * Opens the item information views, the shop offer inside them and the album, and checks their
 * layout, nesting, saved results and cleanup. Most tests plant orders or item states first and
 * then go in through the merge scene or the town. Settle follows opening and closing where views
 * are counted, so that the count is taken once the screen is at rest.
 */
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "engine/ui/Text.h"
#include "framework/language/ZDLocalizedString.h"
#include "merge/codex/GalleryChessList.h"
#include "merge/config/ChessConf.h"
#include "merge/info/ItemInfo.h"
#include "merge/info/ItemInfoView.h"
#include "playtest/gallery/LayoutCheck.h"
#include "playtest/merge/TownPlayer.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

using Playtest::MergePlayer;
using testing::IsEmpty;

constexpr int kTag = 300101;
constexpr int kCroissant = 300305;

class MergePanels : public MergeTest {
protected:
    static size_t OpenInfoViews() { return World::FindAll<ItemInfoView>().size(); }
};

TEST_F(MergePanels, TheTallestInformationViewOfEveryChainFitsTheScreen) {
    Enter();
    for (const auto& [type, chain] : ChessConf::Get().GetChessTypeIdDic()) {
        // The row with the most products stands for its whole chain, which saves opening each
        // item; on a tie the first one is taken. The chain must not be empty, since the result is
        // dereferenced at once.
        const auto* tallest = *std::ranges::max_element(chain, {}, [](const auto* row) { return row->Product.size(); });
        SCOPED_TRACE(tallest->ChessId);
        ItemInfo::Open(tallest->ChessId);
        Settle();
        // Makes sure the layout check sees this view alone; it is closed again before the next
        // chain.
        ASSERT_EQ(OpenInfoViews(), 1);
        EXPECT_THAT(Playtest::LayoutProblems(), IsEmpty());
        Play.Back();
        Settle();
    }
}

TEST_F(MergePanels, InformationViewsNestFourDeepAndNoFurther) {
    Enter();
    for (int request = 0; request < 5; ++request) {
        ItemInfo::Open(kCroissant);
        Settle();
    }
    // Five requests give four views, so the fifth was turned down. Going back four times must then
    // clear the screen and bring the counter to zero, which shows that the refused request left
    // nothing behind in it.
    EXPECT_EQ(OpenInfoViews(), 4);
    for (int view = 0; view < 4; ++view) {
        Play.Back();
        Settle();
    }
    EXPECT_FALSE(AlertManager::Instance().IsHavePopView());
    EXPECT_EQ(Cache::Instance().ChessInfoViewNum, 0);
}

TEST_F(MergePanels, AnOrderLeadsToItsItemWhichCanBeBoughtOnTheSpot) {
    MergePlayer::OpenShop();
    Give(PropID::Gold, 1000);
    // Keeps a new limit order from opening on entry and taking the front of the bar, where Item0
    // is pressed.
    Merge().LastLimitOrderOpenTime = TimeUtil::Now();
    Merge().OrderList = {std::make_shared<OrderData>(OrderType::Normal, std::vector{kCroissant}, std::vector{1001, 5})};
    Merge().InitShopSellData();
    // Set after InitShopSellData so that the stock is exactly one croissant, whatever that call
    // put in the list. Buying it must make the button vanish.
    Merge().ShopSellItemList = {kCroissant};
    Enter();
    Press("OrderLayer/Item0");
    Press("ChessInfoView/BuyBtn");
    EXPECT_FALSE(Play.Find("ChessInfoView/BuyBtn")) << "that was the only one in stock";

    // After the restart only saved state is left: the croissant waits as a reward and the gold is
    // down by its shop price, so both halves of the purchase were kept.
    Crash();
    EXPECT_EQ(Merge().GetNewRewardId(), kCroissant);
    EXPECT_EQ(Held(PropID::Gold), 1000 - ChessConf::Get().GetShopPrice(kCroissant));
}

// A tap-level-up item has a view of its own, but what an order asks for is always shown in its chain.
TEST_F(MergePanels, AnOrderShowsATapLevelUpItemInItsChain) {
    constexpr int kMeat = 307202;
    Merge().LastLimitOrderOpenTime = TimeUtil::Now();
    Merge().OrderList = {std::make_shared<OrderData>(OrderType::Normal, std::vector{kMeat}, std::vector{1001, 5})};
    Enter();
    Press("OrderLayer/Item0");
    const auto views = World::FindAll<ItemInfoView>();
    // A single view of the chain type proves that the item's own view opened neither instead of it
    // nor beside it.
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views.front()->GetAlertType(), AlertType::ChessInfoView);
}

TEST_F(MergePanels, AnAlbumRewardIsSavedWithItsClaim) {
    MergePlayer::SetLevel(10);
    // A created item is one whose album reward is still unclaimed; claiming moves it to Finish,
    // and that must survive the crash.
    Merge().SaveChessInfo(kTag, ChessStatus::Created);
    Playtest::TownPlayer(Play).Enter();
    Press("MergeCodexBtn");
    Play.Tap("MergeGalleryView/RewardBg");

    Crash();
    EXPECT_EQ(Merge().GetChessInfoStatus(kTag), ChessStatus::Finish);
    EXPECT_EQ(Energy(), 101);
}

TEST_F(MergePanels, AnAlbumListIsHeadedByItsNameFollowedAtOnceByWhatIsClaimedOfIt) {
    MergePlayer::SetLevel(10);
    Merge().SaveChessInfo(kTag, ChessStatus::Created);
    Playtest::TownPlayer(Play).Enter();
    Press("MergeCodexBtn");
    Play.Tap("MergeGalleryView/RewardBg");
    const EChessType type = ChessConf::Get().GetChessType(kTag);
    // Name and count are joined without a space. One item has been claimed, so a chain of eight
    // would end in "(1/8)".
    const std::string title = ZDLocalizedString::Localized(fmt::format("Illustrations.{}", ToInt(type)),
                                                           "IllustrationsText/IllustrationsText.xml") +
                              fmt::format("(1/{})", ChessConf::Get().GetChessTypeNum(type));
    std::vector<std::string> titles;
    for (const Ref<GalleryChessList>& list : World::FindAll<GalleryChessList>()) {
        titles.push_back(list->Node().Find<Text>("TopLine/Text")->GetText());
    }
    EXPECT_THAT(titles, testing::Contains(title));
}

// Closing the album lets the game atlas go when nothing draws from it any more, as closing the shop does.
TEST_F(MergePanels, ClosingTheAlbumLetsAnIdleGameAtlasGo) {
    MergePlayer::SetLevel(10);
    Playtest::TownPlayer(Play).Enter();
    DynamicAtlasMgr& atlases = DynamicAtlasMgr::Instance();
    Press("MergeCodexBtn");
    // Asking for the atlas brings it into being, and the assertion after it keeps the final check
    // from passing merely because there never was one.
    atlases.GetDynamicAtlasByType(DynamicAtlasType::Game);
    ASSERT_TRUE(atlases.HasAtlas(DynamicAtlasType::Game));
    Press("MergeGalleryView/Container/Bg/Title/Close");
    // The closed view may be either gone or just inactive; both count as closed.
    EXPECT_FALSE(Playtest::Driver::Find("MergeGalleryView") && Playtest::Driver::Find("MergeGalleryView")->IsActive());
    EXPECT_FALSE(atlases.HasAtlas(DynamicAtlasType::Game));
}

}  // namespace
}  // namespace Game
