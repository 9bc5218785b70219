#pragma once

#include "framework/runtime/Singleton.h"
#include "match3/view/effects/ViewPool.h"
#include "match3/view/elements/ElementNode.h"

namespace Game {

/// Makes the views of elements from their templates, and keeps those of some kinds for reuse.
class ElementPools final : public Component, public PersistentSingleton<ElementPools> {
public:
    /// A view of the element, for the caller to put into a layer. A kind without a template gets a plain one.
    Ref<ElementNode> Spawn(ElementPtr element);
    void Recycle(const Ref<ElementNode>& node);
    /// Does nothing if the view has been recycled in the meantime.
    void DelayRecycle(const Ref<ElementNode>& node, float delay);
    /// Destroys every pool with the views parked in it.
    void DestroyPools();

private:
    static int GetPoolMaxSize(ElementType type);

    /// By template: a rainbow's depends on the level being played, and outlives it.
    std::map<std::string, ViewPool, std::less<>> _pools;
};

}  // namespace Game
