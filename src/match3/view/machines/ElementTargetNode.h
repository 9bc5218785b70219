#pragma once

#include "match3/view/machines/ElementMachineNode.h"

namespace Game {

/// A booth of four targets. Each hit knocks one down, and a round without a hit stands one up again.
class ElementTargetNode final : public ElementMachineNode {
public:
    SoundEffect GetSoundEffect() const override {
        return IsExplodeFinish() ? SoundEffect::PotionBottleExplode : SoundEffect::TargetMatch;
    }
    GoalType GetGoalType() const override { return GoalType::Target; }
    NodeType GetNodeType() const override { return NodeType::ExplodeTarget; }
    void DoExplode(float delayTime) override;

    void SetExplodeRound(int round) { _explodeRound = round; }
    /// Never while a hit is playing or on its way.
    bool IsReadyRestore(int round) const;
    void OnRestore();

private:
    void InitElementNode() override;
    /// Both take the level that has been reached.
    void ExplodeByLevel(int level) const { PlayTarget(level + 1, "Ani_Target_Down"); }
    void PlayRestoreByLevel(int level) const { PlayTarget(level, "Ani_Target_Up"); }
    /// On the target that stands last at a level.
    void PlayTarget(int level, std::string_view clip) const;

    int _explodeRound = 0;
};

}  // namespace Game
