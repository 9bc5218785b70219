#pragma once

#include "framework/widgets/animation/ZDSkeletonAnimation.h"
#include "match3/view/elements/ElementNode.h"

namespace Game {

class ElementPuppetNode : public ElementNode {
public:
    virtual void Idle() = 0;
    void UpdateElementSprite() override {}
    /// A puppet cannot be cropped, so it fades in as it enters.
    void SetElementOpacity(float opacity) override { Skeleton().SetOpacity(Clamp01(opacity)); }

protected:
    void InitElementNode() override;
    ZDSkeletonAnimation& Skeleton() const { return *Container().Child<ZDSkeletonAnimation>("Animation"); }
};

}  // namespace Game
