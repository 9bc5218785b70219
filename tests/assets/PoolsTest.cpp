/*
 * Spawns two objects from a pool with room for one, returns both, and checks which of them
 * survives and comes back.
 */
#include "assets/pools/GameObjectPool.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using Pools = WorldTest;

TEST_F(Pools, ReuseWhatTheyHaveRoomForAndDestroyTheRest) {
    const auto shelf = GameObject::Create("Shelf");
    const auto stage = GameObject::Create("Stage");
    GameObjectPool pool([] { return GameObject::Create("Spark"); }, shelf, 1);
    const auto first = pool.Spawn(SpawnPlace{stage});
    const auto second = pool.Spawn(SpawnPlace{stage});
    pool.Recycle(first);
    pool.Recycle(second);
    Step();
    EXPECT_FALSE(second);
    EXPECT_FALSE(first->IsActive());

    EXPECT_EQ(pool.Spawn(SpawnPlace{stage}), first);
    EXPECT_TRUE(first->IsActive());
    // The spawn above took the one shelved object out again, so nothing is left in store.
    EXPECT_EQ(pool.Count(), 0);
}

}  // namespace
}  // namespace Game
