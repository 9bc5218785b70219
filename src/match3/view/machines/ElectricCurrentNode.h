#pragma once

#include "match3/view/machines/ElementMachineNode.h"

namespace Game {

/// One cell of an electric current: a length of cable toward each neighbour on its line, and on the ends a plug.
class ElectricCurrentNode final : public ElementMachineNode {
public:
    static constexpr float kStepSeconds = 0.5f;

    GoalType GetGoalType() const override { return GoalType::ElectricCurrent; }
    AnimationOrder GetAnimationOrder() const override { return AnimationOrder::ElectricCurrent; }
    void ReOrder() override { Part("Plug")->IsActiveSelf() ? ReOrderActioning() : ReOrderNormal(); }

    /// Shows cable toward these cells; with just one, it is an end.
    void Reload(const std::vector<TilePos>& neighbours);
    /// Crawls onto the next cell, reeling in the cable between the two.
    void PlayMoveNext(ElectricCurrentNode& next);
    /// The flash of an end as the current discharges.
    void PlayAnimation() { _animation->Play("Discharge"); }

private:
    Ref<GameObject> CableToward(TilePos cell) const { return Part(EnumName(cell.GetDirection(Cell()))); }
};

}  // namespace Game
