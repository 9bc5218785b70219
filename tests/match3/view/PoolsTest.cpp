/*
 * Checks how effect nodes travel between the board and their pools: taken out, handed back at once
 * or after a delay, and kept or destroyed when a level is left. The tests share one pool manager
 * instance, and most of them build a TestBoard before touching it. Parked counts the nodes lying
 * under a pool's object, while a node in use hangs elsewhere, so the counts show where each one
 * is. Game time is stepped by hand to land just before or just after a node's return.
 */
#include "economy/presentation/effects/EffectMgr.h"
#include "match3/view/board/MatchHintNode.h"
#include "match3/view/tiles/TileLayer.h"
#include "support/TestBoard.h"

namespace Game {
namespace {

TEST(BoardPools, ANodeComesBackOnceHoweverOftenItIsHandedIn) {
    constexpr NodeType kType = NodeType::MatchTip_L;
    TestBoard game("r");
    NodePoolManager& pools = NodePoolManager::Instance();
    const Ref<GameObject> node = game.Board().Animations().PlayExplode({0, 0}, kType, AnimationOrder::Top, 0.5f);
    // The effect already has its own return after 0.5, so this hands the same node in a second
    // time. The recall below then has to bring it back once and drop both timers.
    pools.DelayRecycle(kType, node, 1);
    pools.ImmediateRecyleAll();
    EXPECT_EQ(game.Board().Animations().PlayExplode({0, 0}, kType, AnimationOrder::Top, 5), node);
    // Both old timers, 0.5 and 1, would have run out by now, but the new effect lasts 5. A timer
    // left over would put the node back in the pool while it is still playing.
    game.Wait(2);
    EXPECT_NE(pools.GetNode(kType), node);
}

TEST(BoardPools, AHintsChainRunsRoundItsMatchAndOutlivesItsLastSparks) {
    // Moving the red at {1, 2} up to {0, 2} completes the top row, so the match is 1 row by 3
    // columns.
    TestBoard game("RRg/gbR");
    game.Page().CheckMovable();
    const Ref<MatchHintNode> chain = MatchHintNode::Create(*game.Page().GetMatchHint());
    EXPECT_EQ(std::pair(chain->RowCount, chain->ColCount), std::pair(1, 3));
    // Eight is the length of the edge round a 1 by 3 block: 2 × (1 + 3).
    ASSERT_EQ(chain->Node().ChildList().size(), 8u);
    EXPECT_EQ(Vec2(chain->Node().ChildList().front()->LocalPosition()), Vec2(0, 0.58f));
    chain->DismissHint(true);
    game.Wait(0.4f);
    // After the dismissal the chain is still there at 0.4 and gone by 0.6. A Ref turns false once
    // its object is destroyed.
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
    // Five frames at 60 a second, about 0.08 s, catch the icon while it is pressed in. By 0.38 s
    // it has its size back though the sparkle is still on it, and by 0.68 s the sparkle has left.
    game.Wait(5.f / 60);
    EXPECT_LT(icon->LocalScale().x, 0.9f);
    game.Wait(0.3f);
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 1);
    EXPECT_EQ(icon->ChildCount(), 1);
    game.Wait(0.3f);
    EXPECT_EQ(icon->ChildCount(), 0);
    EXPECT_EQ(pools.GetNode(kType), sparkle);
}

/// Parked nodes of one pool, counted under the manager's object.
size_t Parked(NodeType type) {
    const Ref<GameObject> pool = NodePoolManager::Instance().Node().Find(EnumName(type));
    // A pool that has no object yet counts as empty, so callers may ask before it is first used.
    return pool ? pool->ChildList().size() : 0;
}

/// A node taken out and put on the board, as its users do.
Ref<GameObject> TakeOut(TestBoard& game, NodeType type) {
    const Ref<GameObject> node = NodePoolManager::Instance().GetNode(type);
    // Hanging the node on the board takes it from under the pool's object, so Parked stops
    // counting it.
    node->SetParent(&game.Board().Node());
    return node;
}

TEST(BoardPools, PreparedPoolsFillSideBySideOneNodeAFrame) {
    TestBoard game("r");
    NodePoolManager& pools = NodePoolManager::Instance();
    pools.PreparePool(NodeType::SafeExplode_1);
    pools.PreparePool(NodeType::SafeExplode_2);
    pools.PreparePool(NodeType::SafeExplode_1);
    game.Step(2);
    // Two frames give two nodes in each pool. Filling one pool after the other would give 2 and 0.
    EXPECT_EQ(std::pair(Parked(NodeType::SafeExplode_1), Parked(NodeType::SafeExplode_2)), std::pair(2ul, 2ul));
    game.Step(10);
    // Ten more frames add only two nodes to each, so a pool stops at four. Asking for
    // SafeExplode_1 twice does not double it.
    EXPECT_EQ(std::pair(Parked(NodeType::SafeExplode_1), Parked(NodeType::SafeExplode_2)), std::pair(4ul, 4ul));
}

TEST(BoardPools, LeavingALevelKeepsAPoolWhoseNodesAreStillOut) {
    constexpr NodeType kType = NodeType::SafeExplode_3;
    TestBoard game("r");
    NodePoolManager& pools = NodePoolManager::Instance();
    pools.PrepareGamePool(kType);
    game.Step(10);
    const Ref<GameObject> out = TakeOut(game, kType);
    const Ref<GameObject> waiting = TakeOut(game, kType);
    pools.DelayRecycle(kType, waiting, 5);
    pools.DestroyGamePool();
    // Of four nodes two were taken out. Leaving brings back the one waiting on its timer, which
    // makes three, and the one still in use keeps the pool from being destroyed.
    ASSERT_EQ(Parked(kType), 3u);
    pools.Recycle(kType, out);
    EXPECT_EQ(Parked(kType), 4u);
    // Once full, the next leaving destroys it.
    pools.PrepareGamePool(kType);
    pools.DestroyGamePool();
    game.Step();
    EXPECT_EQ(Parked(kType), 0u);
    EXPECT_FALSE(out);
}

TEST(BoardPools, NodesWaitingToComeBackCanBeTakenBackByType) {
    TestBoard game("r");
    NodePoolManager& pools = NodePoolManager::Instance();
    const Ref<GameObject> row = TakeOut(game, NodeType::ExplodeRow);
    const Ref<GameObject> col = TakeOut(game, NodeType::ExplodeCol);
    pools.DelayRecycle(NodeType::ExplodeRow, row, 5);
    pools.DelayRecycle(NodeType::ExplodeCol, col, 5);
    // By type alone this recalls the waiting rows and leaves the column on its timer. The call
    // below names the column's node as well.
    pools.ImmediateRecyle(NodeType::ExplodeRow);
    EXPECT_EQ(std::pair(Parked(NodeType::ExplodeRow), Parked(NodeType::ExplodeCol)), std::pair(1ul, 0ul));
    pools.ImmediateRecyle(NodeType::ExplodeCol, col);
    EXPECT_EQ(Parked(NodeType::ExplodeCol), 1u);
    game.Wait(6);
    // Both five-second timers would have run out by now. The counts stay at one, so a recalled
    // node is not returned a second time.
    EXPECT_EQ(std::pair(Parked(NodeType::ExplodeRow), Parked(NodeType::ExplodeCol)), std::pair(1ul, 1ul));
}

TEST(BoardPools, SpreadingGrassGoesBackToItsPoolAndSpreadingPetalsAreThrownAway) {
    TestBoard game("rg/gr");
    TileLayer& tiles = *game.Board().Container().Child<TileLayer>("TileLayer");
    const Ref<GameObject> spreading = tiles.Node().Find("TileAnimation");
    tiles.PlayAnimationBushCreateGrass({0, 0});
    tiles.PlayAnimationCreatePetal({1, 1});
    ASSERT_EQ(spreading->ChildCount(), 2);
    game.Wait(1.9f);
    EXPECT_EQ(spreading->ChildCount(), 2);
    game.Wait(0.2f);
    EXPECT_EQ(spreading->ChildCount(), 0);
    // Both left the board at about 2 seconds, but only the grass is parked. The petal's node was
    // destroyed.
    EXPECT_EQ(std::pair(Parked(NodeType::BushCreateGrass), Parked(NodeType::HydrangeaCreatePetal)),
              std::pair(1ul, 0ul));
}

TEST(BoardPools, SpreadingGrassShowsOnePieceForEachTileAroundTheBushThatCanGrowIt) {
    TestBoard game("rgrg/grgr/rgrg/grgr");
    TileLayer& tiles = *game.Board().Container().Child<TileLayer>("TileLayer");
    const Ref<GameObject> spreading = tiles.Node().Find("TileAnimation");
    const auto shown = [&] {
        return std::ranges::count_if(spreading->ChildAt(0)->ChildList(),
                                     [](const std::unique_ptr<GameObject>& piece) { return piece->IsActiveSelf(); });
    };
    // In the middle all twelve tiles around it grow; in the corner, five. The bush's own tiles never do. The second
    // spread reuses the first one's node.
    for (const auto& [pivot, pieces] : {std::pair(TilePos{1, 1}, 12), std::pair(TilePos{0, 0}, 5)}) {
        tiles.PlayAnimationBushCreateGrass(pivot);
        // shown() looks at the first child only, so the node of the previous spread has to be gone
        // before this one is counted.
        ASSERT_EQ(spreading->ChildCount(), 1);
        // The bush covers two by two tiles from its pivot. At {1, 1} the other tiles of the 4 by 4
        // board are 16 - 4 = 12, and at {0, 0} the 3 by 3 corner leaves 9 - 4 = 5.
        EXPECT_EQ(shown(), pieces) << pivot.ToString();
        game.Wait(2.1f);
    }
    EXPECT_EQ(Parked(NodeType::BushCreateGrass), 1u);
}

}  // namespace
}  // namespace Game
