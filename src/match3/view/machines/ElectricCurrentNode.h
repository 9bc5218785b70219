#pragma once

#include "match3/view/machines/ElementMachineNode.h"

namespace Game {

class ElectricCurrent;

/// One cell of an electric current: a length of duct toward each neighbour on its line, and on the ends a plug, which
/// crawls one cell for every hit.
class ElectricCurrentNode final : public ElementMachineNode {
public:
    /// Half way through a step, with the cell that is being eaten.
    Action<const Ref<ElectricCurrentNode>&> OnMoveToNextNode;
    /// The step that is starting will leave only the two ends.
    Action<> OnEnterClearing;

    GoalType GetGoalType() const override { return GoalType::ElectricCurrent; }
    AnimationOrder GetAnimationOrder() const override { return AnimationOrder::ElectricCurrent; }
    void ReOrder() override { IsHead() || IsTail() ? ReOrderActioning() : ReOrderNormal(); }
    /// A hit that comes during a step has its own step after that one.
    void DoExplode(float delayTime) override;
    bool IsPlayExploding() const override { return _playNum < _explodeNum; }
    void OnRecycle() override;

    bool IsHead() const;
    bool IsTail() const;
    bool IsCanExplode() const;
    bool IsCrawling() const { return _isCrawling; }
    Ref<ElectricCurrent> GetElectricCurrent() const;
    void SetElectricCurrent(const Ref<ElectricCurrent>& current);
    /// Shows duct toward these cells.
    void Reload(const std::vector<TilePos>& neighbours);
    /// The flash of an end as the current discharges.
    void PlayAnimation() { PlayClip("Discharge"); }

private:
    void InitElementNode() override;
    void PlayMoveNext();
    void CheckExplodeFinish();
    Ref<GameObject> DuctToward(TilePos cell) const { return Part(EnumName(cell.GetDirection(Cell()))); }

    Ref<ZDNode> _electricCurrent;
    int _explodeNum = 0;
    int _playNum = 0;
    bool _isCrawling = false;
};

}  // namespace Game
