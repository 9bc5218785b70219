#pragma once

#include "match3/view/elements/ElementNode.h"

namespace Game {

/// A piggy bank, which only explosions can crack. Its picture stands on a pivot at its foot, which hops and rocks at
/// every hit that leaves it standing.
class ElementPiggyNode final : public ElementNode {
public:
    /// Where the pivot rests below the tile's centre; the picture stands as far above it.
    static constexpr float kPivotRestY = -0.44f;

    void OnRecycle() override;
    void PlayExplode() override;

    GoalType GetGoalType() const override { return GoalType::Piggy; }
    NodeType GetNodeType() const override;
    SoundEffect GetSoundEffect() const override;

protected:
    void InitElementNode() override;

private:
    void PlayExplodeAction();
    void ResetPivot();

    Ref<GameObject> _pivotTF;
    Tween _sequence;
};

}  // namespace Game
