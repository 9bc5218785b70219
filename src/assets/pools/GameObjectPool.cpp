/*
 * Shows and hides pooled objects by moving them in and out of an inactive parent, through hooks
 * that ObjectPoolBase calls. The hooks are bound to this instance, so it must stay at one address.
 */
#include "assets/pools/GameObjectPool.h"

namespace Game {

GameObjectPool::GameObjectPool(std::function<Object()> newObjectFunc, Object poolParent, int maxCount)
    : _poolParent(std::move(poolParent)),
      _objectPool(maxCount, {.NewObject = [create = std::move(newObjectFunc)](const Place&) { return create(); },
                             .Spawned = std::bind_front(&GameObjectPool::BeforeSpawn, this),
                             .Recycled = std::bind_front(&GameObjectPool::AfterRecycle, this),
                             .Released = std::bind_front(&GameObjectPool::AfterRelease, this)}) {
    _poolParent->SetActive(false);
}

void GameObjectPool::Destroy() {
    // The idle objects are released while their parent still exists; a second call finds no parent
    // left to destroy.
    Dispose();
    if (const Object parent = std::exchange(_poolParent, nullptr)) {
        parent->Destroy();
    }
}

void GameObjectPool::BeforeSpawn(const Object& object, const Place& place) const {
    if (object && place) {
        // The parent comes first, so that the position and rotation are set under the new one.
        object->SetParent(place->Parent);
        object->SetPosition(place->Position);
        object->SetRotation(place->Rotation);
    }
    SpawnAction(object);
}

void GameObjectPool::AfterRecycle(const Object& object) const {
    object->SetParent(_poolParent);
    RecycleAction(object);
}

void GameObjectPool::AfterRelease(const Object& object) const {
    if (object) {
        object->Destroy();
    }
    // Listeners run after Destroy has been called, so they should not go on using the object.
    ReleaseAction(object);
}

}  // namespace Game
