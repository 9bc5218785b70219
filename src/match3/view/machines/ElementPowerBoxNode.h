#pragma once

#include "match3/view/machines/ElementMachineNode.h"

namespace Game {

/// A box whose gem fills with every hit. When it is full it waits for a still board, dyes pieces, and bursts.
class ElementPowerBoxNode final : public ElementMachineNode {
public:
    /// The gem is ready to send its beams; then, the box has burst.
    Action<> OnChangeColorFinished;
    Action<> OnExplodeFinished;

    SoundEffect GetSoundEffect() const override { return SoundEffect::PowerBoxMatch; }
    GoalType GetGoalType() const override { return GoalType::PowerBox; }
    NodeType GetNodeType() const override { return OfColor(NodeType::ExplodePowerBoxHitRed, Data().Color); }
    void DoExplode(float delayTime) override;
    void Hide() override;

    /// Raises the gem, humming.
    void EnterWaiting();
    void EnterDyeing(ElementColor elementColor);

private:
    void InitElementNode() override;
    /// How many of its nine cells are lit.
    int Progress() const;
    Ref<SpriteRenderer> EnergyCell(int progress) const;
    void ShowProgress(int progress) const;
    void UpdateGemHeight(int progress);
    void SetGemSprites(ElementColor elementColor);
    void SetGemHeight(float height);
    void OnLoopAnimationFinished();
    void StopWaiting();

    float _gemHeight = 0;
    Tween _currentGemTween;
    Tween _loopSequence;
    Tween _waitingHaptic;
};

}  // namespace Game
