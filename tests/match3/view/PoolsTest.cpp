#include "match3/view/board/MatchHintNode.h"
#include "support/TestBoard.h"

namespace Game {
namespace {

TEST(BoardPools, ANodeComesBackOnceHoweverOftenItIsHandedIn) {
    constexpr NodeType kType = NodeType::MatchTip_L;
    TestBoard game("r");
    NodePoolManager& pools = NodePoolManager::Instance();
    const Ref<GameObject> node = game.Board().Animations().PlayExplode({0, 0}, kType, AnimationOrder::Top, 0.5f);
    pools.DelayRecycle(kType, node, 1);
    pools.ImmediateRecyleAll();
    EXPECT_EQ(game.Board().Animations().PlayExplode({0, 0}, kType, AnimationOrder::Top, 5), node);
    game.Wait(2);
    EXPECT_NE(pools.GetNode(kType), node);
}

TEST(BoardPools, AHintsChainRunsRoundItsMatchAndOutlivesItsLastSparks) {
    TestBoard game("RRg/gbR");
    game.Page().CheckMovable();
    const Ref<MatchHintNode> chain = MatchHintNode::Create(*game.Page().GetMatchHint());
    EXPECT_EQ(std::pair(chain->RowCount, chain->ColCount), std::pair(1, 3));
    ASSERT_EQ(chain->Node().ChildList().size(), 8u);
    EXPECT_EQ(Vec2(chain->Node().ChildList().front()->LocalPosition()), Vec2(0, 0.58f));
    chain->DismissHint(true);
    game.Wait(0.4f);
    EXPECT_TRUE(chain);
    game.Wait(0.2f);
    EXPECT_FALSE(chain);
}

}  // namespace
}  // namespace Game
