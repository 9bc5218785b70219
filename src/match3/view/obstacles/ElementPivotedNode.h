#pragma once

#include "match3/view/obstacles/ElementObstacleNode.h"

namespace Game {

/// An obstacle that hangs from the child "Pivot" at its foot, on which it moves when it is hit.
class ElementPivotedNode : public ElementObstacleNode {
public:
    void OnRecycle() override;

protected:
    void InitElementNode() override;
    void PlayExplodeAction() override;
    virtual Tween MovePivot(GameObject& pivot) const = 0;

private:
    void ResetPivot();

    Ref<GameObject> _pivot;
    Vec2 _pivotRest{};
    Tween _sequence;
};

}  // namespace Game
