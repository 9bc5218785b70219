#include "match3/view/effects/NodePoolManager.h"

#include "framework/widgets/RecyclableNode.h"

namespace Game {
namespace {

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
    if (NodeConstant::IsGamePrefab(type)) {
        _gamePools.insert(type);
    }
    const std::string key = NodeConstant::GetNodePrefabFile(type);
    return _allPools.try_emplace(type, key, NewNodePoolSize(type).Max, EnumName(type), Node()).first->second;
}

void NodePoolManager::PreparePool(NodeType type) {
    if (!_allPools.contains(type) && GetPool(type).HasTemplate()) {
        _waitList.insert(type);
    }
}

void NodePoolManager::PrepareGamePool(NodeType type) {
    PreparePool(type);
    _gamePools.insert(type);
}

void NodePoolManager::DestroyGamePool() {
    ImmediateRecyleAll();
    for (const NodeType type : std::exchange(_gamePools, {})) {
        _waitList.erase(type);
        if (auto pool = _allPools.extract(type)) {
            pool.mapped().Destroy();
        }
    }
}

Ref<GameObject> NodePoolManager::GetNode(NodeType type) {
    return GetPool(type).Pop();
}

Ref<ZDNode> NodePoolManager::GetZDNode(NodeType type) {
    const Ref<GameObject> node = GetNode(type);
    return node ? node->GetOrAdd<ZDNode>() : nullptr;
}

void NodePoolManager::Recycle(NodeType type, const Ref<GameObject>& node) {
    if (!node) {
        return;
    }
    std::erase_if(_waiting, [&](const RecyleInfo& info) { return info.RecyleObject == node; });
    if (const Ref<RecyclableNode> recyclable = node->Get<RecyclableNode>()) {
        recyclable->OnRecycle();
    }
    if (_allPools.contains(type)) {
        GetPool(type).Recycle(*node);
    } else {
        node->Destroy();
    }
}

void NodePoolManager::DelayRecycle(NodeType type, const Ref<GameObject>& node, float delay) {
    if (std::ranges::count(_waiting, node, &RecyleInfo::RecyleObject) > 0) {
        Log::Error("DelayRecycle Has Exist!!! {0}", EnumName(type));
        return;
    }
    _waiting.push_back({type, node, Time::Now() + delay});
}

void NodePoolManager::ImmediateRecyleAll() {
    RecycleDue(std::numeric_limits<double>::infinity());
}

void NodePoolManager::RecycleDue(double now) {
    const auto isDue = [=](const RecyleInfo& info) { return info.Due <= now; };
    for (auto due = std::ranges::find_if(_waiting, isDue); due != _waiting.end();
         due = std::ranges::find_if(_waiting, isDue)) {
        const RecyleInfo info = std::move(*due);
        _waiting.erase(due);
        Recycle(info.Type, info.RecyleObject);
    }
}

void NodePoolManager::Update() {
    RecycleDue(Time::Now());
    if (_waitList.empty()) {
        return;
    }
    const NodeType type = *_waitList.begin();
    ViewPool& pool = GetPool(type);
    const int before = pool.Count();
    if (before < NewNodePoolSize(type).Initial) {
        pool.Grow();
    }
    if (pool.Count() == before) {
        _waitList.erase(type);
    }
}

}  // namespace Game
