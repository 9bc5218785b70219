/*
 * Hands out idle instances of a template and makes another when there are none. The maximum limits
 * how many idle ones a return may leave, not how many are in use.
 */
#include "assets/pools/ObjectPool.h"

namespace Game {

void ObjectPool::Init(std::string prefabFile, int initialSize, int maxSize) {
    _prefabFile = std::move(prefabFile);
    _maxSize = maxSize;
    for (int i = 0; i < initialSize; ++i) {
        if (const Ref<GameObject> instance = CreateInstance()) {
            instance->SetActive(false);
            _instances.push_back(instance);
        }
    }
}

Ref<GameObject> ObjectPool::CreateInstance() {
    const Ref<GameObject> instance = Instantiate(_prefabFile, Node());
    if (instance) {
        // The link is added once, at creation, and stays through every reuse.
        instance->Add<PooledObject>()->Pool = this;
    }
    return instance;
}

Ref<GameObject> ObjectPool::GetObject() {
    if (_instances.empty()) {
        return CreateInstance();
    }
    const Ref<GameObject> instance = std::move(_instances.back());
    _instances.pop_back();
    instance->SetActive(true);
    return instance;
}

void ObjectPool::ReturnObject(const Ref<GameObject>& object) {
    // With a maximum of 2 and two already idle, a third returned object is destroyed.
    if (std::ssize(_instances) >= _maxSize) {
        object->Destroy();
    } else {
        object->SetActive(false);
        _instances.push_back(object);
    }
}

}  // namespace Game
