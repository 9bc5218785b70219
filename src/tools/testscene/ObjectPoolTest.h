#pragma once

#include <memory>

#include "assets/pools/GameObjectPool.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game::Tests {

/// Exercises the template pool: one button takes an object out of it, another puts the first one taken back.
class ObjectPoolTest final : public Component {
public:
    static constexpr int kMaxParked = 10;
    static constexpr const char* kTemplate = "Tools/Common/AlertButton";

    Ref<ZDButton> spawnButton;
    Ref<ZDButton> recycleButton;

    void Spawn();
    void Recycle();
    int OutCount() const { return static_cast<int>(m_Objects.size()); }
    int ParkedCount() const { return m_Pool ? m_Pool->Count() : 0; }
    void Expose(Fields& fields) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnObjectRelease(const Ref<GameObject>& object);

    Ref<GameObject> m_PrefabPool;
    Ref<GameObject> _parentTrans;
    std::unique_ptr<PrefabObjectPool> m_Pool;
    OrderedMap<const GameObject*, Ref<GameObject>> m_Objects;
    int _counter = 0;
};

}  // namespace Game::Tests
