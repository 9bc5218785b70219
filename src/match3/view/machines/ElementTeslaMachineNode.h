#pragma once

#include "match3/view/machines/ElementMachineNode.h"

namespace Game {

class ElementTeslaMachine;

/// A coil under a cap that counts tesla balls. Without the cap, every hit charges it, and the fifth discharges it.
class ElementTeslaMachineNode final : public ElementMachineNode {
public:
    SoundEffect GetSoundEffect() const override { return SoundEffect::ElementSafeExplode; }
    GoalType GetGoalType() const override { return GoalType::TeslaMachine; }
    NodeType GetNodeType() const override { return NodeType::TeslaMachineExplode; }
    void DoExplode(float delayTime) override;

    /// In the world: the counter, and the tip of the coil.
    Vec2 GetGoalPosition() const { return PartPosition("Cap/GoalNum"); }
    Vec2 GetBallPosition() const { return PartPosition("GLOW/Coil01"); }
    /// A spark has been sent; later, it has arrived.
    void CollectGoal();
    void DisplayGoalNum();
    void PlayHitAnimation() { PlayClip("Ani_TeslaCoil_Hit"); }
    bool IsCollectFinished() const;
    void PlayDestoryCap();

private:
    void InitElementNode() override;
    ElementTeslaMachine& Machine() const;
    void UpdateGoalNum();

    int _displayGoalNum = 0;
};

}  // namespace Game
