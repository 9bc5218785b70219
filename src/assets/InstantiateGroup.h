#pragma once

#include <functional>

#include "assets/AssetsGroup.h"

namespace Game {

/// Keeps one live instance of each template, under a root that outlasts the scenes. Callers borrow an instance,
/// place and show it themselves, and give it back with Recycle. One that was destroyed meanwhile is made anew.
class InstantiateGroup final : public HoldingGroup<Ref<GameObject>> {
public:
    explicit InstantiateGroup(std::string rootName) : _rootName(std::move(rootName)) {}

    bool IsLoadFinish(const std::string& key) const override;
    const Ref<GameObject>& GetRoot();

    void RecycleAll();
    void Recycle(const std::string& key);
    void Recycle(const Ref<GameObject>& instance);
    void DestoryObject(const Ref<GameObject>& instance);
    using HoldingGroup::CkeckAndRemoveKey;
    /// Forgets the key of an instance that is going away, when it is still the one held there.
    void CkeckAndRemoveKey(const std::string& key, const GameObject& instance);
    /// Lets go of the parked instances that `which` picks, so that the next borrower of each gets a new one.
    void ReleaseParked(const std::function<bool(const GameObject&)>& which);

protected:
    void Hold(const std::string& key) override;
    /// An instance made ahead is parked, so that it neither shows nor takes the back key.
    void OnPrepared(const std::string& key) override { Recycle(key); }
    void Release(const std::string& key) override;

private:
    std::string _rootName;
    Ref<GameObject> _root;
};

}  // namespace Game
