#pragma once

#include "framework/widgets/ZDNode.h"
#include "framework/widgets/animation/ZDSkeletonGraphic.h"

namespace Game {

/// A character who slides into a dialog from the left, and out again.
class AlertRole : public ZDNode {
public:
    void Init();
    void SetScale(float alertScale, float roleScale);
    void ShowInAlert();
    void DismissInAlert();

    void Expose(Fields& fields) override;

protected:
    explicit AlertRole(const char* figurePath) : _figurePath(figurePath) {}

private:
    const char* _figurePath;
    Ref<ZDNode> _figure;
    float _showDuration = 0.5f;
    float _dismissDuration = 0.25f;
    float _restingX = 0;
    float _hiddenX = 0;
};

/// One who is a still picture.
class AlertRoleImage final : public AlertRole {
public:
    AlertRoleImage() : AlertRole("Image") {}
};

/// One who is a puppet.
class AlertRoleNode final : public AlertRole {
public:
    AlertRoleNode() : AlertRole("Animation") {}

    /// The puppet, child "Animation".
    Ref<ZDSkeletonGraphic> RoleAnimation() const { return Find<ZDSkeletonGraphic>("Animation"); }
};

}  // namespace Game
