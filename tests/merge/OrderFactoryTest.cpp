/*
 * Checks the orders that the factory draws, prices and scripts. The drawing tests walk through the
 * stages of the game by adding producers to the saved state, and hold each order against what
 * those producers can yield and against a power budget. The others compare pay with worked-out
 * amounts and play the beginners' script to its end.
 */
#include "merge/orders/OrderFactory.h"

#include <set>

#include "merge/config/ChessConf.h"
#include "merge/config/Lists.h"
#include "merge/config/OrderBeginnerConf.h"
#include "merge/config/WarehouseStorageConf.h"
#include "merge/state/MergeChessManager.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

using Playtest::MergePlayer;
using Ids = std::vector<int>;
using testing::Contains;

constexpr int kBricks = 1001;

class Orders : public MergeTest {
protected:
    /// With the producers that the scripted orders hand out.
    Orders() {
        MergePlayer::OpenShop();
        Merge().LastProductList = {200404, 200204, 200104};
    }

    /// Calls back with the player at each point of the game: a new line each time, fresh or fully merged.
    static void ForEachStage(const std::function<void()>& check) {
        const ChessConf& table = ChessConf::Get();
        for (const EChessType line : WarehouseStorageConf::Get().DicItems().Keys()) {
            for (const int id : {table.GetFirstProductChessIdByType(line), table.GetMaxLevelChessIdByType(line)}) {
                SCOPED_TRACE(id);
                Merge().SaveChessInfo(id, ChessStatus::Created);
                Merge().SaveLastProduct(id);
                // An ASSERT leaves only the function it stands in, so this ends the walk, whereas
                // a fatal failure inside check does not.
                ASSERT_THAT(Merge().LastProductList, Contains(id));
                check();
            }
        }
    }

    // Collects what the current producers can yield and requires the order to stay within it and
    // within the budget. It returns early on an empty order, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    static void ExpectFair(const OrderPtr& order, int budget) {
        ASSERT_TRUE(order && !order->Requirements.empty());
        Ids makeable;
        for (const int producer : Merge().LastProductList) {
            Lists::Append(makeable, ChessConf::Get().GetChessAllChildChess(producer));
        }
        // Requirements become a set because IsSubsetOf pairs elements one to one: an order for two
        // equal items would otherwise need that id twice in makeable.
        EXPECT_THAT(std::set(order->Requirements.begin(), order->Requirements.end()), testing::IsSubsetOf(makeable));
        EXPECT_LE(PowerOf(order->Requirements), budget);
        EXPECT_GT(order->Rewards.at(1), 0);
    }
};

TEST_F(Orders, AreNeverEmptyNorAskForWhatCannotBeMade) {
    constexpr int kDraws = 12;
    std::set<OrderDifficulty> seen;
    ForEachStage([&] {
        for (int draw = 0; draw < kDraws; ++draw) {
            const OrderPtr order = OrderFactory::CreateNormalOrderData();
            ASSERT_NO_FATAL_FAILURE(ExpectFair(order, 800));
            seen.insert(order->Difficulty);
            Merge().SaveOrderDataInList(order);
            // Dropping the oldest order at four leaves three before the next draw, so later draws
            // still meet a partly filled list.
            if (Merge().GetNormalOrderNum() == 4) {
                EXPECT_LE(Merge().GetRewardsTypeNumInNormalOrders(OrderRewardType::BuildBox), 2);
                Merge().DeleteOrderInList(Merge().OrderList.front());
            }
        }
    });
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Orders, WithATimeLimitCanBeMadeAtEveryStage) {
    constexpr int kDraws = 4;
    ForEachStage([] {
        for (int draw = 0; draw < kDraws; ++draw) {
            const OrderPtr order = OrderFactory::CreateLimitOrderData();
            ASSERT_NO_FATAL_FAILURE(ExpectFair(order, 1500));
            // A limit order also has a floor: its power lies above 400 and at most at 1500.
            EXPECT_GT(PowerOf(order->Requirements), 400);
        }
    });
}

TEST_F(Orders, PayByPowerAndLevel) {
    constexpr int kItem = 300106;
    const int power = PowerOf(kItem);
    for (const auto& [level, coefficient] : {std::pair(10, 10), {400, 150}}) {
        MergePlayer::SetLevel(level);
        // At coefficient 10 this equals the power of one item, at 150 fifteen times that. The
        // expected pay is then rounded up to a multiple of five: 12 gives 16 / 5 * 5 = 15 in whole
        // numbers.
        const int halfPay = 2 * power * coefficient / 20;
        EXPECT_EQ(OrderFactory::CreateRecycleOrder(kItem, 2)->Rewards, (Ids{kBricks, (halfPay + 4) / 5 * 5}));
    }
    // The costs sit on the edges: 1000 and 1200 still belong to the lower box, and 1201 is the
    // first to earn the next.
    for (const auto& [cost, box] : {std::pair(700, 101701), {1000, 101701}, {1200, 101801}, {1201, 101901}}) {
        EXPECT_EQ(OrderFactory::GetLimitRewards(cost), (Ids{box, 1})) << cost;
    }
}

TEST_F(Orders, ForBeginnersComeBatchByBatchAndGiveWayToFourDrawnOnes) {
    Merge().FinishBeginOrderList.clear();
    Merge().CurOrderBatch = 0;
    Merge().InitBeginOrderData();
    Ids served;
    // Searched afresh each time, because finishing an order changes the list and an old iterator
    // might no longer be valid.
    const auto firstScripted = [] {
        return std::ranges::find(Merge().OrderList, OrderType::Beginner, &OrderData::Type);
    };
    while (firstScripted() != Merge().OrderList.end()) {
        const OrderPtr order = *firstScripted();
        EXPECT_LE(Merge().GetCurOrderNumByBatch(order->Batch), OrderBeginnerConf::Get().GetMaxNumber(order->Batch));
        served.push_back(order->OrderId);
        Merge().FinishBeginOrder(order);
    }
    // Equality with the table's keys means that each scripted order came exactly once and in the
    // table's sequence.
    EXPECT_EQ(served, OrderBeginnerConf::Get().DicItems().Keys());
    EXPECT_EQ(Merge().GetNormalOrderNum(), 4);
}

}  // namespace
}  // namespace Game
