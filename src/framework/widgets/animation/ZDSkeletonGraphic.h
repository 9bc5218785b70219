#pragma once

#include "framework/widgets/animation/SkeletonNode.h"

namespace Zendal3D {

/// A node with a puppet in a canvas.
class ZDSkeletonGraphic : public SkeletonNode {
public:
    Ref<SkeletonGraphic> GetSkeletonGraphic() const { return Get<SkeletonGraphic>(); }

    /// Also takes any tint away.
    void SetOpacity(float opacity) override {
        if (Skeleton* skeleton = GetSkeleton()) {
            skeleton->SetColor(Color::White().WithAlpha(opacity));
        }
    }
};

}  // namespace Zendal3D
