#pragma once

#include "engine/animation/Skeleton.h"
#include "framework/widgets/ZDNode.h"

namespace Zendal3D {

/// The few things that the game does with the puppet on its object. Without one, they all do nothing, as they do for
/// an empty name.
class SkeletonNode : public ZDNode {
public:
    void Play(std::string_view animationName, bool loop) { SetAnimation(animationName, loop); }
    /// Starts from the set-up pose, and shows the first frame at once.
    void SetAnimation(std::string_view animationName, bool loop);
    /// Queues a clip for `delay` seconds after the start of the one before; for its end when that is 0.
    void AddAnimation(std::string_view animationName, bool loop, float delay = 0);
    void SetToSetupPose();
    void SetSkin(std::string_view skinName);
    void FlipX(bool value);
    void FlipY(bool value);

    float Opacity() override;
    void SetOpacity(float opacity) override;

protected:
    Skeleton* GetSkeleton();

private:
    Ref<Skeleton> _skeleton;
};

}  // namespace Zendal3D
