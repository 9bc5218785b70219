#pragma once

#include "assets/InstantiateGroup.h"

namespace Game {

/// Makes instances in the background, one key at a time, and keeps them hidden until they are asked for.
class AsynInstantiate {
public:
    explicit AsynInstantiate(std::string parentName = "AsynInstantiate") : _results(std::move(parentName)) {}

    void LoadAsync(const std::string& key) { _results.LoadAsync(key); }
    bool IsReady(const std::string& key) const { return _results.IsLoadFinish(key); }
    bool IsEmpty() const { return !_results.HasWaiting(); }
    /// An instance that was ready stays hidden; one that had to be made now is active.
    Ref<GameObject> GetOrWaitObject(const std::string& key) { return _results.GetOrWait(key); }
    const Ref<GameObject>& GetRoot() { return _results.GetRoot(); }

    void Release(const std::string& key) { _results.ReleaseOne(key); }
    void DestroyAll() { _results.ReleaseAll(); }

private:
    InstantiateGroup _results;
};

}  // namespace Game
