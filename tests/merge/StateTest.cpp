/*
 * Tests the merge game's saved state and its tables without going through the screen. The first
 * fixture calls the state directly: reward queues, orders, levels, storehouse, bubbles and the
 * repair of the board, with a crash where a result must have been saved. The second swaps in small
 * tables with one fault each, and checks that the code reports the fault, gives a harmless answer
 * and does not loop. Its tests compare the whole list of logged faults, so an extra or repeated
 * report fails them too.
 */
#include "framework/coding/Coding.h"
#include "merge/config/ChessConf.h"
#include "merge/config/MergeExpConf.h"
#include "merge/items/ChessFactory.h"
#include "merge/items/ProduceItemData.h"
#include "merge/orders/OrderData.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeHelper.h"
#include "support/MergeTest.h"
#include "support/SaveTest.h"

namespace Game {
namespace {

using Playtest::MergePlayer;
using testing::ElementsAre;
using testing::HasSubstr;
using Ids = std::vector<int>;

constexpr int kCroissant = 300305;
constexpr int kEnergyBox = 100401;
constexpr int kChest = 101401;

class MergeState : public MergeTest {
protected:
    // Reads the id at the head before each claim removes it, until -1 says that nothing is left.
    // The queues are empty afterwards.
    static Ids ClaimAll() {
        Ids claimed;
        for (; Merge().GetNewRewardId() != -1; Merge().ClaimTopReward()) {
            claimed.push_back(Merge().GetNewRewardId());
        }
        return claimed;
    }
};

TEST_F(MergeState, RewardsComeOutByQueueAndThenEnergyBoxesAndChestsFirst) {
    Merge().SaveRewardsToTopListB({1, kEnergyBox, kChest, 2});
    Merge().SaveRewardsToTopListA({3, kEnergyBox, kChest, 4});
    Merge().SaveRewardToTopListSpecialChess(5);
    Merge().SaveRewardToTopListTop({102003, 6, 102001});
    Merge().SaveRewardToTopListTopGuide(7);
    // Card packs are taken out of the queue wherever they stand and returned as numbers: 102001
    // and 102003 give 1 and 3, which leaves 6 alone in its list.
    EXPECT_EQ(Merge().ClaimTopRewardAllCardPack(), (Ids{1, 3}));
    // The guide's list comes first (7), then top (6), special (5), A and B. Within A and B the
    // energy box and the chest lead; the rest of A comes newest first (4, 3), the rest of B oldest
    // first (1, 2).
    EXPECT_EQ(ClaimAll(), (Ids{7, 6, 5, kEnergyBox, kChest, 4, 3, kEnergyBox, kChest, 1, 2}));
}

TEST_F(MergeState, OneStoredItemMeetsOneRequirement) {
    const OrderData order(OrderType::Normal, {kCroissant, kCroissant}, {1001, 5});
    Merge().AddToStore(ChessFactory::CreateData(kCroissant));
    // A locked item does not count, so the stored one stands alone against two requirements and
    // the order stays open.
    Put({{3, kCroissant}}, ChessItemStatus::Lock);
    EXPECT_FALSE(Merge().IsAllFinishThisOrder(order));
    Put({{9, kCroissant}});
    // The free item on cell 9 is taken before the stored one, and the locked one on cell 3 is
    // passed over.
    EXPECT_EQ(Merge().GetOrderRequireSlotList(order.Requirements), (Ids{9, MergeData::kFromStorehouse}));
}

TEST_F(MergeState, LevelsAreSavedTogetherWithTheirRewards) {
    const MergeExpConf& table = MergeExpConf::Get();
    const int coins = table.GetGold(1) + table.GetGold(2);
    const int energy = Energy() + table.GetEnergy(1) + table.GetEnergy(2);
    EXPECT_FALSE(Merge().AddMergeExp(table.GetNeedExp(1) - 1));
    // Together the two gains make need(1) - 1 + need(2) + 3, which is both levels' needs plus 2:
    // level 3 with 2 points left over.
    EXPECT_TRUE(Merge().AddMergeExp(table.GetNeedExp(2) + 3));

    Crash();
    EXPECT_EQ(std::tuple(Merge().MergeLevel, Merge().CurExp, Merge().MaxBuildID), std::tuple(3, 2, 3));
    EXPECT_EQ(std::pair(Held(PropID::Gold), Energy()), std::pair(coins, energy));
    EXPECT_EQ(ClaimAll(), (Ids{kEnergyBox, kChest}));
}

TEST_F(MergeState, TheRepairDropsUnknownItemsAndKeepsCardPacks) {
    Put({{0, kCroissant}, {1, 203}, {2, 999999}});
    EXPECT_TRUE(Merge().CheckMapErrorChess());
    EXPECT_EQ(Board(), (Layout{{0, kCroissant}}));
    // 203 leaves the board like the unknown 999999, but comes back as the reward 102003.
    EXPECT_EQ(ClaimAll(), Ids{102003});
}

TEST_F(MergeState, AnItemComesBackAsItsOwnKindInItsPlaceOfTheOrder) {
    Put({{5, kCroissant}, {6, kCroissant}, {7, kCroissant}});
    Merge().DeleteChessInMap(6);
    // The new key takes the place in the order that cell 6 left free, so the keys run 5, 40, 7.
    // The save must keep that order, not sort by cell.
    Put({{40, 200104}});
    Merge().GetChessData(40)->As<ProduceItemData>()->AddUseNum();
    const int64_t deadline = Merge().GetChessData(40)->As<ProduceItemData>()->DeadLine;
    Merge().SaveWithUser();

    Crash();
    EXPECT_EQ(Merge().ChessMap.Keys(), (Ids{5, 40, 7}));
    const auto* producer = Merge().GetChessData(40)->As<ProduceItemData>();
    ASSERT_TRUE(producer);
    EXPECT_EQ(std::pair(producer->CurUseNum, producer->DeadLine), std::pair(1, deadline));
}

TEST_F(MergeState, TopProducersMoveToTheirOwnPlacesWhenThoseOpen) {
    for (const int chessId : {200109, kCroissant, 200109}) {
        Merge().AddToStore(ChessFactory::CreateData(chessId));
    }
    EXPECT_FALSE(Merge().IsHaveChessInProductStore(200109));
    MergePlayer::SetLevel(30);
    Merge().CheckUnlockProductStore(30);
    EXPECT_TRUE(Merge().IsHaveChessInProductStore(200109));
    // Only the first of the two 200109 moves out; the others keep their keys and are not
    // renumbered.
    EXPECT_EQ(Merge().StoreChessDic.Keys(), (Ids{1, 2}));
}

TEST_F(MergeState, TenBubblesFillAWindowAndSixTheBoard) {
    // With `stay` false each bubble leaves the board at once, so only the limit of ten for a
    // window can stop the next one. With `stay` true they pile up, and the board's limit of six
    // stops them first.
    const auto blow = [](int count, bool stay) {
        for (int bubble = 0; bubble < count; ++bubble) {
            EXPECT_TRUE(Merge().IsProduceBubble());
            Merge().AddBubbleChessNum();
            if (!stay) {
                Merge().SubInBoardBubbleNum();
            }
        }
        EXPECT_FALSE(Merge().IsProduceBubble());
    };
    blow(10, false);
    // Starts a new window; otherwise the ten bubbles already counted would refuse the next one.
    Pass(180);
    blow(6, true);
}

TEST_F(MergeState, TheBestProducerOfEachLineFeedsTheOrdersNewestFirst) {
    for (const int chessId : {200104, 200106, 200105, 200205, 200204, 200304, 200404, 200504}) {
        Merge().SaveLastProduct(chessId);
    }
    // One entry for each chain, which is the id without its last two digits, with the chain saved
    // last in front. 200105 came after 200106 but does not replace it.
    EXPECT_EQ(Merge().LastProductList, (Ids{200504, 200404, 200304, 200204, 200106}));
}

TEST_F(MergeState, EveryChainHasItsLevelsAndNamesOnlyRealItems) {
    const ChessConf& table = ChessConf::Get();
    std::set<ECategories> categories;
    std::set<std::string> pictures;
    for (const auto& [type, chain] : table.GetChessTypeIdDic()) {
        // The level starts again at 1 for each chain, so a gap or a wrong order fails: the fourth
        // item of type 2001 must be 200104 with level 4.
        for (int level = 1; const ChessBaseItem* row : chain) {
            SCOPED_TRACE(row->ChessId);
            EXPECT_EQ(std::pair(row->ChessId, row->Level), std::pair(ToInt(type) * 100 + level, level));
            EXPECT_TRUE(std::ranges::none_of(row->Product, [&](int id) { return table.IsErrorChess(id); }));
            // Inserting a name a second time yields false, so two items with the same picture
            // fail.
            EXPECT_TRUE(pictures.insert(row->ImgName).second);
            categories.insert(row->Categories);
            ++level;
        }
    }
    EXPECT_EQ(categories.size(), 17);
}

/// Starts on tables of the test's own.
class FaultyMergeTables : public SaveTest {
protected:
    // Replaces the catalogue with two empty tables and the one under test; a table not listed here
    // cannot be loaded.
    static void Use(const std::string& table, const std::string& json) {
        UseCatalogue({{"Configs/Game/Global.json", "[]"},
                      {"Configs/Game/BuildUnlockConf.json", "[]"},
                      {fmt::format("Configs/Game/{}.json", table), json}});
    }
};

TEST_F(FaultyMergeTables, WithoutTheItemTableTheBoardIsKept) {
    MergeData merge;
    merge.SaveChessDataInMap(0, ChessFactory::CreateData(kCroissant));
    // Without the table no id can be looked up, and a repair that took every item for unknown
    // would empty the player's board.
    EXPECT_FALSE(merge.CheckMapErrorChess());
    EXPECT_EQ(merge.GetChessIdBySlotId(0), kCroissant);
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("ChessConf")));
}

TEST_F(FaultyMergeTables, ALevelThatNeedsNothingIsReportedAndNotLeft) {
    // A need of 0 is met by any amount, so a climb that only compared the two would never stop.
    Use("MergeExpConf", R"([{"Level": 1, "XP": 0}])");
    MergeData merge;
    EXPECT_FALSE(merge.AddMergeExp(50));
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("level 1 needs no experience")));
}

TEST_F(FaultyMergeTables, AShortLevelTableIsReportedAndEndsTheClimb) {
    Use("MergeExpConf", R"([{"Level": 1, "XP": 10}])");
    // A level beyond the table reads as a need of 0, so it is caught by the same check as a row
    // that says 0.
    EXPECT_EQ(MergeExpConf::Get().GetNeedExp(2), 0);
    MergeData merge;
    merge.MergeLevel = 2;
    EXPECT_FALSE(merge.AddMergeExp(50));
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("level 2 needs no experience")));
}

TEST_F(FaultyMergeTables, ChainsThatMakeEachOtherAreReportedAndStillAnswer) {
    // Each row names the other's type as its source and the other's item as its product, so a walk
    // that did not remember where it had been would circle for ever. The first row also has no
    // "Cd", which accounts for the cooldown fault.
    Use("ChessConf", R"([
        {"ChessId": 200101, "Type": 2001, "Level": 1, "Source": 2002, "Categories": 3, "MaxProduce": 2,
         "Product": [200201], "Weights": [1]},
        {"ChessId": 200201, "Type": 2002, "Level": 1, "Source": 2001, "Categories": 6,
         "Product": [200101], "Weights": [1]}])");
    EXPECT_LE(ChessConf::Get().GetChessSourceList(200101).size(), 2);
    EXPECT_LE(ChessConf::Get().GetProductTypeList(200101).size(), 2);
    EXPECT_GE(MergeChessManager::Instance().GetMergeChessHP(200201, 200101), 1);
    EXPECT_THAT(Log::TakeFaults(),
                ElementsAre(HasSubstr("no cooldown"), HasSubstr("own source"), HasSubstr("own source")));
}

TEST_F(FaultyMergeTables, AProducerShortOfProductsMakesNothingRatherThanAnything) {
    // 200101 has nothing to draw. 200201 has all its weight on index 1 while its only product is
    // at index 0, so a draw by weight alone would read past the list.
    Use("ChessConf", R"([
        {"ChessId": 200101, "Type": 2001, "Level": 1, "Categories": 3, "Cd": [60], "MaxProduce": 2,
         "Product": [], "Weights": [1]},
        {"ChessId": 200201, "Type": 2002, "Level": 1, "Categories": 3, "Cd": [60], "MaxProduce": 2,
         "Product": [300101], "Weights": [0, 5]},
        {"ChessId": 300101, "Type": 3001, "Level": 1, "Categories": 6}])");
    EXPECT_EQ(ProduceItemData(200101).ReturnRandomParoduct(), 0);
    EXPECT_EQ(ProduceItemData(200201).ReturnRandomParoduct(), 0) << "the weight drew a product that is not there";
    // Only the mismatched weights of 200201 are reported; the empty product list of 200101 passes
    // silently.
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("200201 needs one weight for each product")));
}

}  // namespace
}  // namespace Game
