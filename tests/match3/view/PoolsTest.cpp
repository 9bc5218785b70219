#include "economy/presentation/effects/EffectMgr.h"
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

TEST(BoardPools, AGoalSparkleDentsItsIconAndGoesBackToItsPoolAfterHalfASecond) {
    constexpr NodeType kType = NodeType::GoalGetSparks;
    TestBoard game("r");
    NodePoolManager& pools = NodePoolManager::Instance();
    const Ref<GameObject> icon = GameObject::Create("Icon");
    EffectMgr::PlayHitSpacks(icon, kType, nullptr);
    ASSERT_EQ(icon->ChildCount(), 1);
    const Ref<GameObject> sparkle = icon->ChildAt(0);
    game.Wait(5.f / 60);
    EXPECT_LT(icon->LocalScale().x, 0.9f);
    game.Wait(0.3f);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1);
    EXPECT_EQ(icon->ChildCount(), 1);
    game.Wait(0.3f);
    EXPECT_EQ(icon->ChildCount(), 0);
    EXPECT_EQ(pools.GetNode(kType), sparkle);
}

}  // namespace
}  // namespace Game
