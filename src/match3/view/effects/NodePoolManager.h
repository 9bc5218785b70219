#pragma once

#include <set>

#include "engine/tween/Tween.h"
#include "framework/runtime/Singleton.h"
#include "framework/widgets/RecyclableNode.h"
#include "framework/widgets/ZDNode.h"
#include "match3/view/effects/NodeType.h"
#include "match3/view/effects/ViewPool.h"

namespace Game {

/// Hands out the board's effect nodes and takes them back. Prepared pools fill by one node a frame.
class NodePoolManager final : public Component, public PersistentSingleton<NodePoolManager> {
public:
    void PreparePool(NodeType type);
    /// The same, for a pool that ends with the level.
    void PrepareGamePool(NodeType type);
    /// Takes back all that is waiting to come back, and destroys the level's pools.
    void DestroyGamePool();
    /// Destroys a pool with its parked nodes; a pool that holds fewer than it is filled to is kept.
    void DestroyPool(NodeType type);

    /// A node that stays hidden until it is given a parent; empty for a type without a template.
    Ref<GameObject> GetNode(NodeType type);
    Ref<ZDNode> GetZDNode(NodeType type);
    Ref<RecyclableNode> GetRecyclableNode(NodeType type);
    /// Runs the node's recycle hook when it has one.
    void Recycle(NodeType type, const Ref<GameObject>& node);
    void Recycle(NodeType type, const Ref<RecyclableNode>& node);
    /// In game time. Of two requests for one node, the first stands.
    void DelayRecycle(NodeType type, const Ref<GameObject>& node, float delay);
    void DelayRecycle(NodeType type, const Ref<ZDNode>& node, float delay);
    /// Takes a waiting node back now, instead of when its delay is up.
    void ImmediateRecyle(NodeType type, const Ref<GameObject>& node);
    /// Every waiting node of one type.
    void ImmediateRecyle(NodeType type);
    void ImmediateRecyleAll();

private:
    struct RecyleInfo {
        NodeType Type{};
        Ref<GameObject> RecyleObject;
        double Due = 0;
    };

    void Update() override;
    ViewPool& GetPool(NodeType type);
    void RecycleWaiting(const std::function<bool(const RecyleInfo&)>& which);

    std::map<NodeType, ViewPool> _allPools;
    std::set<NodeType> _waitList;
    std::set<NodeType> _gamePools;
    std::vector<RecyleInfo> _waiting;
};

}  // namespace Game
