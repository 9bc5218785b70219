/*
 * Keeps idle instances of one template in a stack under an inactive node and lends them out. Pop
 * takes the instance parked last, growing the stack by one first if it is empty, and Recycle parks
 * it again. The size limit is checked in Recycle but not in Grow.
 */
#include "match3/view/effects/ViewPool.h"

#include "assets/Device.h"

namespace Game {

ViewPool::ViewPool(std::string templateKey, int maxSize, const std::string& name, GameObject& root)
    : _templateKey(std::move(templateKey)), _maxSize(maxSize), _poolNode(GameObject::Create(name, root)) {
    _poolNode->SetActive(false);
}

std::string ViewPool::ForDevice(std::string key, std::string lowKey) {
    return !lowKey.empty() && Device::IsLowEffect() && Catalogue::Contains(lowKey) ? std::move(lowKey) : std::move(key);
}

Ref<GameObject> ViewPool::Pop() {
    if (_parked.empty()) {
        Grow();
    }
    // Still empty when there is no template or nothing could be instantiated.
    if (_parked.empty()) {
        return nullptr;
    }
    const Ref<GameObject> instance = std::move(_parked.back());
    _parked.pop_back();
    instance->SetActive(true);
    return instance;
}

void ViewPool::Recycle(GameObject& instance) {
    // Parking one instance twice would let two later calls to Pop hand out the same object.
    if (std::ranges::count(_parked, Ref<GameObject>(instance)) > 0) {
        return;
    }
    instance.SetActive(false);
    if (Count() >= _maxSize) {
        instance.Destroy();
        return;
    }
    instance.SetParent(_poolNode);
    _parked.emplace_back(instance);
}

void ViewPool::Grow() {
    if (const Ref<GameObject> instance = HasTemplate() ? Instantiate(_templateKey, _poolNode) : nullptr) {
        _parked.push_back(instance);
    }
}

void ViewPool::Destroy() {
    _parked.clear();
    _poolNode->Destroy();
}

}  // namespace Game
