#pragma once

#include <utility>

#include "framework/widgets/ZDNode.h"

namespace Zendal3D {

/// A node that a pool can park and hand out again.
class RecyclableNode : public ZDNode {
public:
    bool IsDestory = false;
    /// Runs once, when the node is next recycled.
    Event<> OnRecyleEvent;

    virtual void OnRecycle() {
        OnRecyleEvent.Run();
        OnRecyleEvent.Clear();
    }

protected:
    void OnDestroy() override {
        ZDNode::OnDestroy();
        IsDestory = true;
    }
};

}  // namespace Zendal3D
