#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Keeps deactivated instances of one template under its own object.
class ObjectPool final : public Component {
public:
    void Init(std::string prefabFile, int initialSize, int maxSize);
    /// Empty when there is no such template.
    Ref<GameObject> GetObject();
    void ReturnObject(const Ref<GameObject>& object);

private:
    Ref<GameObject> CreateInstance();

    std::string _prefabFile;
    int _maxSize = 0;
    std::vector<Ref<GameObject>> _instances;
};

/// Lets an object find its way back to the pool that made it.
class PooledObject final : public Component {
public:
    Ref<ObjectPool> Pool;
};

}  // namespace Game
