#pragma once

#include "framework/widgets/animation/SkeletonNode.h"

namespace Zendal3D {

/// A node with a puppet in the world.
class ZDSkeletonAnimation : public SkeletonNode {
public:
    Ref<SkeletonAnimation> GetSkeletonAnimation() const { return Get<SkeletonAnimation>(); }
};

/// A puppet in the world that keeps its pace while game time is slowed or stopped.
class SkeletonAnimationUnscaled final : public SkeletonAnimation {
public:
    SkeletonAnimationUnscaled() { IsUnscaled = true; }
};

}  // namespace Zendal3D
