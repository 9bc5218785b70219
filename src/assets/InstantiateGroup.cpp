#include "assets/InstantiateGroup.h"

namespace Game {

bool InstantiateGroup::IsLoadFinish(const std::string& key) const {
    const auto held = _dicAssets.find(key);
    return held != _dicAssets.end() && (held->second || held->second.GetLifeline().IsEmpty());
}

const Ref<GameObject>& InstantiateGroup::GetRoot() {
    if (!_root) {
        _root = GameObject::Create(_rootName);
        _root->MakePersistent();
    }
    return _root;
}

void InstantiateGroup::RecycleAll() {
    for (const std::string& key : HeldKeys()) {
        Recycle(key);
    }
}

void InstantiateGroup::Recycle(const std::string& key) {
    if (const auto held = _dicAssets.find(key); held != _dicAssets.end()) {
        Recycle(Ref(held->second));
    }
}

void InstantiateGroup::Recycle(const Ref<GameObject>& instance) {
    if (instance) {
        instance->SetParent(GetRoot());
        instance->SetActive(false);
    }
}

void InstantiateGroup::DestoryObject(const Ref<GameObject>& instance) {
    // A copy, since `instance` may be the very entry that the erase below removes.
    if (const Ref<GameObject> doomed = instance) {  // NOLINT(performance-unnecessary-copy-initialization)
        std::erase_if(_dicAssets, [&](const auto& held) { return held.second == doomed; });
        doomed->Destroy();
    }
}

void InstantiateGroup::CkeckAndRemoveKey(const std::string& key, const GameObject& instance) {
    if (const auto held = _dicAssets.find(key); held != _dicAssets.end() && held->second.Get() == &instance) {
        // A view that goes with its scene is no fault: it is forgotten quietly.
        RemoveKey(key);
    }
}

void InstantiateGroup::ReleaseParked(const std::function<bool(const GameObject&)>& which) {
    for (const std::string& key : HeldKeys()) {
        const auto held = _dicAssets.find(key);
        if (held == _dicAssets.end()) {
            continue;
        }
        const Ref<GameObject>& instance = held->second;
        // Only what lies parked under the root: a view that is up, or on its way out, keeps its instance.
        if (instance && !instance->IsActiveSelf() && instance->Parent() == _root.Get() && which(*instance)) {
            ReleaseOne(key);
        }
    }
}

void InstantiateGroup::Hold(const std::string& key) {
    const Ref<GameObject> instance = Instantiate(key, GetRoot());
    _dicAssets[key] = instance;
}

void InstantiateGroup::Release(const std::string& key) {
    if (const auto held = _dicAssets.extract(key); held && held.mapped()) {
        held.mapped()->Destroy();
    }
}

}  // namespace Game
