#include "playtest/merge/MergeBot.h"

#include "merge/config/ChessConf.h"
#include "merge/items/ChessFactory.h"
#include "merge/orders/OrderData.h"
#include "playtest/merge/MergePlanner.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

using Playtest::MergeMove;
using Playtest::MergePlanner;
using Playtest::MergePlayer;

/// The storehouse keeps the best producer of each line on a shelf of its own: the first shelf's, and one that is out
/// of sight until the list is pushed up.
class MergeBotShelves : public MergeTest, public testing::WithParamInterface<int> {};

TEST_P(MergeBotShelves, TakeAProducerOutForAnOrderThatNothingOnTheBoardServes) {
    const int producer = GetParam();
    MergePlayer::SetLevel(59);
    Merge().CheckUnlockProductStore(59);
    Merge().AddToStore(ChessFactory::CreateData(producer));
    ASSERT_TRUE(Merge().IsHaveChessInProductStore(producer));
    const int product = ChessConf::Get().GetChessProduct(producer).front();
    Merge().OrderList = {std::make_shared<OrderData>(OrderType::Normal, std::vector{product}, std::vector{1001, 5})};
    Enter();
    EXPECT_EQ(MergePlanner::Plan().What, MergeMove::Kind::FetchProducer);

    Playtest::MergeBot bot(Play);
    const int before = Energy();
    for (int act = 0; act < 10 && Energy() == before; ++act) {
        bot.Act();
        Settle();
    }
    EXPECT_TRUE(Merge().HaveChessInMap(producer));
    EXPECT_FALSE(Merge().IsHaveChessInProductStore(producer));
    EXPECT_LT(Energy(), before) << "the producer was tapped";
}

INSTANTIATE_TEST_SUITE_P(MergeBot, MergeBotShelves, testing::Values(200109, 203805));

}  // namespace
}  // namespace Game
