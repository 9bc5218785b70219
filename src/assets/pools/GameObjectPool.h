#pragma once

#include "assets/pools/ObjectPoolBase.h"
#include "framework/Prelude.h"

namespace Game {

/// Where a spawned object goes: under a parent, at a place in the world.
struct SpawnPlace {
    Ref<GameObject> Parent;
    Vec3 Position{0};
    Vec3 Rotation{0};
};

/// A pool of objects. Idle ones wait under an inactive parent, which is all that hides them.
class GameObjectPool {
public:
    using Object = Ref<GameObject>;
    using Place = std::optional<SpawnPlace>;

    Action<Object> SpawnAction;
    Action<Object> RecycleAction;
    Action<Object> ReleaseAction;

    GameObjectPool(std::function<Object()> newObjectFunc, Object poolParent, int maxCount);
    GameObjectPool(const GameObjectPool&) = delete;
    GameObjectPool& operator=(const GameObjectPool&) = delete;

    int Count() const { return _objectPool.Count(); }
    /// Without a place, the object stays hidden until the caller gives it another parent.
    Object Spawn(const Place& place = {}) { return _objectPool.Spawn(place); }
    void Recycle(const Object& object) { _objectPool.Recycle(object); }
    Object CreateObject() const { return _objectPool.CreateObject({}); }
    void Release(const Object& object) const { _objectPool.Release(object); }

    /// Destroys the idle objects.
    void Dispose() { _objectPool.Dispose(); }
    /// Destroys the parent too.
    void Destroy();

private:
    void BeforeSpawn(const Object& object, const Place& place) const;
    void AfterRecycle(const Object& object) const;
    void AfterRelease(const Object& object) const;

    Object _poolParent;
    ObjectPoolBase<Object, Place> _objectPool;
};

/// A pool of one template's instances.
class PrefabObjectPool final : public GameObjectPool {
public:
    PrefabObjectPool(const TemplatePtr& prefab, const Object& poolParent, int maxCount)
        : GameObjectPool([prefab, poolParent] { return Instantiate(prefab, poolParent); }, poolParent, maxCount) {}
};

}  // namespace Game
