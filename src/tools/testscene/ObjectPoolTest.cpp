/*
 * Drives a prefab pool by hand with two buttons. Spawn takes an object from the pool and records
 * it in m_Objects, and Recycle removes the map's first entry and gives that object back. The
 * pool's release callback also erases from the map, so an object the pool releases is not counted
 * as out.
 */
#include "tools/testscene/ObjectPoolTest.h"

#include "framework/widgets/buttons/ButtonManager.h"

namespace Game::Tests {

void ObjectPoolTest::Awake() {
    _parentTrans = GameObject::Create("parentTrans", &Node());
    m_PrefabPool = GameObject::Create("PrefabPool", &Node());
    m_Pool = std::make_unique<PrefabObjectPool>(Catalogue::TryLoad<Template>(kTemplate), m_PrefabPool, kMaxParked);
    m_Pool->ReleaseAction = Bind(this, &ObjectPoolTest::OnObjectRelease);
    // The buttons come from the exposed fields; one left unset is simply not bound.
    if (spawnButton) {
        ButtonManager::AddListener(spawnButton, Bind(this, &ObjectPoolTest::Spawn));
    }
    if (recycleButton) {
        ButtonManager::AddListener(recycleButton, Bind(this, &ObjectPoolTest::Recycle));
    }
}

void ObjectPoolTest::Spawn() {
    const Ref<GameObject> object = m_Pool->Spawn(SpawnPlace{.Parent = _parentTrans});
    if (!object) {
        return;
    }
    m_Objects.emplace(object.Get(), object);
    // The counter moves only after a successful spawn, so the names have no gaps.
    object->SetName("Obj: " + std::to_string(_counter++));
}

void ObjectPoolTest::Recycle() {
    if (m_Objects.empty()) {
        return;
    }
    // Copies the entry, so the reference to the object outlives the erase on the next line.
    const auto [key, object] = *m_Objects.begin();
    m_Objects.erase(key);
    if (object) {
        m_Pool->Recycle(object);
    }
}

void ObjectPoolTest::OnObjectRelease(const Ref<GameObject>& object) {
    m_Objects.erase(object.Get());
}

void ObjectPoolTest::OnDestroy() {
    if (m_PrefabPool) {
        m_PrefabPool->Destroy();
    }
    if (m_Pool) {
        m_Pool->Dispose();
    }
}

void ObjectPoolTest::Expose(Fields& fields) {
    Component::Expose(fields);
    fields("spawnButton", spawnButton);
    fields("recycleButton", recycleButton);
}

}  // namespace Game::Tests
