/*
 * Forwards animation, skin, flip and opacity calls to the puppet that GetSkeleton finds on the
 * same object. Each method calls GetSkeleton before it touches _skeleton, because that call fills
 * the reference.
 */
#include "framework/widgets/animation/SkeletonNode.h"

namespace Zendal3D {

// A miss is not remembered: while the reference is empty, each call looks again, so a puppet added
// later is still found.
Skeleton* SkeletonNode::GetSkeleton() {
    if (!_skeleton) {
        _skeleton = Get<Skeleton>();
    }
    return _skeleton.Get();
}

void SkeletonNode::SetAnimation(std::string_view animationName, bool loop) {
    if (GetSkeleton() && !animationName.empty()) {
        _skeleton->SetAnimation(animationName, loop);
    }
}

void SkeletonNode::AddAnimation(std::string_view animationName, bool loop, float delay) {
    if (GetSkeleton() && !animationName.empty()) {
        _skeleton->AddAnimation(animationName, loop, delay);
    }
}

void SkeletonNode::SetToSetupPose() {
    if (GetSkeleton()) {
        _skeleton->SetToSetupPose();
    }
}

void SkeletonNode::SetSkin(std::string_view skinName) {
    if (GetSkeleton() && !skinName.empty()) {
        _skeleton->SetSkin(skinName);
    }
}

void SkeletonNode::FlipX(bool value) {
    if (GetSkeleton()) {
        _skeleton->SetFlipX(value);
    }
}

void SkeletonNode::FlipY(bool value) {
    if (GetSkeleton()) {
        _skeleton->SetFlipY(value);
    }
}

void SkeletonNode::SetOpacity(float opacity) {
    if (GetSkeleton()) {
        _skeleton->SetAlpha(opacity);
    }
}

float SkeletonNode::Opacity() {
    // Without a puppet the node reports itself fully opaque.
    return GetSkeleton() ? _skeleton->Alpha() : 1;
}

}  // namespace Zendal3D
