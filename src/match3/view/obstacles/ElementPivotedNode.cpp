/*
 * Keeps a pivot and its resting place, and returns it there before each move and on recycling, so
 * that movements do not add up.
 */
#include "match3/view/obstacles/ElementPivotedNode.h"

namespace Game {

void ElementPivotedNode::InitElementNode() {
    if (!_pivot) {
        _pivot = Container().Child("Pivot");
        _pivotRest = _pivot->LocalPosition();
    }
    ElementObstacleNode::InitElementNode();
}

void ElementPivotedNode::OnRecycle() {
    ElementObstacleNode::OnRecycle();
    ResetPivot();
}

void ElementPivotedNode::PlayExplodeAction() {
    ResetPivot();
    _sequence = MovePivot(*_pivot);
}

void ElementPivotedNode::ResetPivot() {
    // The tween goes first, or it could move the pivot again.
    _sequence.Kill();
    _pivot->SetLocalPosition(_pivotRest);
    _pivot->SetLocalRotation(0.f);
    _pivot->SetLocalScale(1.f);
}

}  // namespace Game
