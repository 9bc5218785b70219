/*
 * Turns, fades and orders a node through components on its object, which are added when first
 * needed.
 */
#include "framework/widgets/ZDNode.h"

#include <cmath>

#include "engine/tween/Tween.h"

namespace Zendal3D {

float ZDNode::Rotation2D() const {
    constexpr float kFullTurn = 360;
    // The remainder keeps the sign of the angle, so a negative one needs a full turn added: -90
    // gives 270, and 450 gives 90.
    const float degrees = std::fmod(Node().LocalRotation().z, kFullTurn);
    return degrees < 0 ? degrees + kFullTurn : degrees;
}

void ZDNode::SetRotation2D(float degrees) {
    Node().SetLocalRotation(degrees);
}

CanvasGroup& ZDNode::GetCanvasGroup() {
    // A destroyed node keeps answering from the group that it had.
    if (!_canvasGroup && !IsDestroyed()) {
        _canvasGroup = Node().GetOrAdd<CanvasGroup>();
    }
    return *_canvasGroup;
}

SortingGroup& ZDNode::GetSortingGroup() {
    return *Node().GetOrAdd<SortingGroup>();
}

void ZDNode::SetSortingLayerName(std::string_view layerName) {
    GetSortingGroup().SetSortingLayerName(layerName);
}

void ZDNode::SetOrder(int order) {
    GetSortingGroup().SetSortingOrder(order);
}

void ZDNode::SetSortingOrder(std::string_view layerName, int order) {
    // Both steps use the virtual setters, so a subclass that overrides either is respected here.
    SetSortingLayerName(layerName);
    SetOrder(order);
}

void ZDNode::StopAllActions() {
    Tween::KillOf(Node());
    // Tests the stored reference instead of calling GetCanvasGroup, which could add a group just
    // to stop its tweens.
    if (_canvasGroup) {
        Tween::KillOf(_canvasGroup);
    }
}

}  // namespace Zendal3D
