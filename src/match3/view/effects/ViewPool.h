#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The parked instances of one template. The pools of elements, effects and animations are all made of these.
class ViewPool {
public:
    /// Instances are parked under a new, inactive child of `root`.
    ViewPool(std::string templateKey, int maxSize, const std::string& name, GameObject& root);

    /// `lowKey` on a weak device if the catalogue has such a template, else `key`.
    static std::string ForDevice(std::string key, std::string lowKey);

    int Count() const { return static_cast<int>(_parked.size()); }
    bool HasTemplate() const { return !_templateKey.empty(); }
    /// The instance parked last, or a new one. It stays hidden until it is given another parent.
    Ref<GameObject> Pop();
    /// Parks an instance, or destroys it when the pool is full.
    void Recycle(GameObject& instance);
    /// Parks one more new instance.
    void Grow();
    void Destroy();

private:
    std::string _templateKey;
    int _maxSize;
    Ref<GameObject> _poolNode;
    std::vector<Ref<GameObject>> _parked;
};

}  // namespace Game
