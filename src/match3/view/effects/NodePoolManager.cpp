/*
 * Keeps a pool per node type, made at the first request, and takes nodes back at once or after a
 * delay. Delayed returns wait in _waiting until Update finds them due or an ImmediateRecyle call
 * forces them. PreparePool puts a new pool on _waitList, and Update then fills it gradually over
 * the frames. Pools named in _gamePools are the ones that DestroyGamePool takes down.
 */
#include "match3/view/effects/NodePoolManager.h"

namespace Game {
namespace {

// Initial is the count that Update fills a prepared pool to, and below which DestroyPool leaves it
// alone. Max is handed to the ViewPool.
struct PoolSize {
    int Initial;
    int Max;
    /// Runs of types, both ends included.
    std::initializer_list<std::pair<NodeType, NodeType>> Types;
};

using enum NodeType;

const PoolSize kSizes[] = {
    {10,
     20,
     {{CollectGoal, CollectGoal},
      {CollectTrail, Coin},
      {BonusEffectParticle, BonusEffectParticle},
      {GoalGetSparks, GoalGetSparks},
      {ExplodeFireworks_2, ExplodeFireworks_1},
      {ExplodeGrass_1, ExplodeGrass_2},
      {ElementTrail, ElementTrail}}},
    {20,
     30,
     {{ClearNormalElement_1, ClearNormalElement_6},
      {ExplodeRainbowLight, ExplodeRainbowLight},
      {NewEffect, NewEffect},
      {RainbowLight, RainbowLight},
      {WaitExplode, WaitExplode},
      {CupExplode, WalnutExplode_4},
      {ExplodeVase, ExplodeVase}}},
    {6,
     12,
     {{ExplodeHit, ExplodeHit},
      {ExplodeFlower_Red, ExplodeFlower_Purple},
      {Statue, BoxExplode_4},
      {ChocolateHit, ChocolateExplode}}},
    {4,
     8,
     {{SparksTrail, SparksTrail}, {SafeExplode_1, SafeExplode_5}, {ExplodeColorBox_Blue_1, ExplodeColorBox_Yellow_3}}},
    {2, 5, {{ExplodeAround, ExplodeAround}, {ExplodePotionBottle, ChocolateFlame}}},
};

PoolSize NewNodePoolSize(NodeType type) {
    for (const PoolSize& size : kSizes) {
        // The first entry with a fitting run wins, and runs go by the order of NodeType.
        if (std::ranges::any_of(size.Types, [=](auto run) { return type >= run.first && type <= run.second; })) {
            return size;
        }
    }
    return {1, 10};
}

}  // namespace

ViewPool& NodePoolManager::GetPool(NodeType type) {
    if (const auto found = _allPools.find(type); found != _allPools.end()) {
        return found->second;
    }
    // Noted when the pool is made; other types join the set through PrepareGamePool.
    if (NodeConstant::IsGamePrefab(type)) {
        _gamePools.insert(type);
    }
    const std::string key = NodeConstant::GetNodePrefabFile(type);
    return _allPools.try_emplace(type, key, NewNodePoolSize(type).Max, EnumName(type), Node()).first->second;
}

void NodePoolManager::PreparePool(NodeType type) {
    // The order of the two tests matters, because GetPool makes the pool. A type whose pool
    // already exists is therefore not queued.
    if (!_allPools.contains(type) && GetPool(type).HasTemplate()) {
        _waitList.insert(type);
    }
}

void NodePoolManager::PrepareGamePool(NodeType type) {
    PreparePool(type);
    _gamePools.insert(type);
}

void NodePoolManager::DestroyGamePool() {
    // Waiting nodes go back while their pools still exist; afterwards Recycle would destroy them
    // one by one.
    ImmediateRecyleAll();
    for (const NodeType type : std::exchange(_gamePools, {})) {
        DestroyPool(type);
    }
}

// With an Initial of 6, a count of 5 keeps the pool and logs a warning, and a count of 6 lets it
// go.
void NodePoolManager::DestroyPool(NodeType type) {
    const auto found = _allPools.find(type);
    if (found == _allPools.end()) {
        return;
    }
    // Nodes of a pool that is not full yet may still be out on the board.
    if (found->second.Count() < NewNodePoolSize(type).Initial) {
        Log::Warning("DestroyPool but initing : {0}", EnumName(type));
        return;
    }
    // Left on the list, the type would make Update build the pool anew through GetPool.
    _waitList.erase(type);
    found->second.Destroy();
    _allPools.erase(found);
}

Ref<GameObject> NodePoolManager::GetNode(NodeType type) {
    return GetPool(type).Pop();
}

Ref<ZDNode> NodePoolManager::GetZDNode(NodeType type) {
    const Ref<GameObject> node = GetNode(type);
    return node ? node->GetOrAdd<ZDNode>() : nullptr;
}

Ref<RecyclableNode> NodePoolManager::GetRecyclableNode(NodeType type) {
    const Ref<GameObject> node = GetNode(type);
    return node ? node->Get<RecyclableNode>() : nullptr;
}

void NodePoolManager::Recycle(NodeType type, const Ref<RecyclableNode>& node) {
    if (node) {
        Recycle(type, Ref<GameObject>(node->Node()));
    }
}

void NodePoolManager::Recycle(NodeType type, const Ref<GameObject>& node) {
    if (!node) {
        return;
    }
    // A node handed back early must lose its pending return, or Update would recycle it again
    // later, perhaps while it is in use.
    std::erase_if(_waiting, [&](const RecyleInfo& info) { return info.RecyleObject == node; });
    if (const Ref<RecyclableNode> recyclable = node->Get<RecyclableNode>()) {
        recyclable->OnRecycle();
    }
    // Tested first because GetPool would create a missing pool; a node that outlives its pool is
    // destroyed.
    if (_allPools.contains(type)) {
        GetPool(type).Recycle(*node);
    } else {
        node->Destroy();
    }
}

void NodePoolManager::DelayRecycle(NodeType type, const Ref<GameObject>& node, float delay) {
    // The first delay stands: a second call for a waiting node is logged and dropped.
    if (std::ranges::count(_waiting, node, &RecyleInfo::RecyleObject) > 0) {
        Log::Error("DelayRecycle Has Exist!!! {0}", EnumName(type));
        return;
    }
    _waiting.push_back({type, node, Time::Now() + delay});
}

void NodePoolManager::DelayRecycle(NodeType type, const Ref<ZDNode>& node, float delay) {
    if (node) {
        DelayRecycle(type, Ref<GameObject>(node->Node()), delay);
    }
}

// Acts on waiting nodes; one without a pending return is left as it is.
void NodePoolManager::ImmediateRecyle(NodeType type, const Ref<GameObject>& node) {
    RecycleWaiting([&](const RecyleInfo& info) { return info.Type == type && info.RecyleObject == node; });
}

void NodePoolManager::ImmediateRecyle(NodeType type) {
    RecycleWaiting([=](const RecyleInfo& info) { return info.Type == type; });
}

void NodePoolManager::ImmediateRecyleAll() {
    RecycleWaiting([](const RecyleInfo&) { return true; });
}

void NodePoolManager::RecycleWaiting(const std::function<bool(const RecyleInfo&)>& which) {
    // The search starts over after each node, since Recycle erases from _waiting too and would
    // invalidate a kept iterator. For the same reason the entry is moved out and erased before
    // Recycle gets it.
    for (auto next = std::ranges::find_if(_waiting, which); next != _waiting.end();
         next = std::ranges::find_if(_waiting, which)) {
        const RecyleInfo info = std::move(*next);
        _waiting.erase(next);
        Recycle(info.Type, info.RecyleObject);
    }
}

void NodePoolManager::Update() {
    const double now = Time::Now();
    RecycleWaiting([=](const RecyleInfo& info) { return info.Due <= now; });
    // One more node for each pool that is still filling, up to the first full one, which leaves the list.
    for (const NodeType type : _waitList) {
        ViewPool& pool = GetPool(type);
        if (pool.Count() >= NewNodePoolSize(type).Initial) {
            // Erasing breaks the loop's iterator, so the loop has to end here; the remaining pools
            // go on next time.
            _waitList.erase(type);
            break;
        }
        const int before = pool.Count();
        pool.Grow();
        // A pool that cannot grow leaves the list, otherwise it would be tried at every update.
        if (pool.Count() == before) {
            _waitList.erase(type);
            break;
        }
    }
}

}  // namespace Game
