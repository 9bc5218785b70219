#pragma once

// The obstacles that differ from the plain kind in a thing or two.

#include "match3/view/obstacles/ElementObstacleNode.h"

namespace Game {

/// A box that only its own colour, or an explosion, can break.
class ElementColoredBoxNode final : public ElementObstacleNode {
public:
    NodeType GetNodeType() const override;
};

/// A safe, whose door is the first thing to go.
class ElementSafeNode final : public ElementObstacleNode {
public:
    SoundEffect GetSoundEffect() const override;
};

class ElementStatueNode final : public ElementObstacleNode {
public:
    /// Takes one layer off, or all but the last, outside the usual run of hits.
    void RunBreakAction(bool isGoalType, bool clearAll);
};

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

/// A walnut, which hops.
class ElementWalnutNode final : public ElementPivotedNode {
protected:
    Tween MovePivot(GameObject& pivot) const override;
};

/// A boxed piece of a jigsaw, which shakes.
class ElementJigsawNode final : public ElementPivotedNode {
protected:
    Tween MovePivot(GameObject& pivot) const override;
};

/// A gem in a rock, which glints once it is wholly on the board.
class ElementGemBoxNode final : public ElementObstacleNode {
public:
    static constexpr std::string_view ExplodeHit1 = "Ani_Gem_hit";
    static constexpr std::string_view ExplodeHit2 = "Ani_Gem_hit01";
    static constexpr std::string_view DefaultClip = "Ani_Gem_Default";

    void UpdateElementSprite() override;
    void OnChangeSimpleSprite() override { PlayDefault(); }
    void PlayDefault() const { PlayClip(DefaultClip); }

protected:
    void PlayExplodeAction() override { PlayClip(Data().Level == ElementLevel::Lv1 ? ExplodeHit2 : ExplodeHit1); }
};

/// A candle, whose level goes up when it is lit.
class ElementCandleNode final : public ElementObstacleNode {
public:
    bool IsLit() const { return Data().Level > ElementLevel::Lv1; }
    void Explode();
};

/// A bush of two by two cells, which lingers over its last hit while its grass shoots up.
class ElementBushNode final : public ElementObstacleNode {
public:
    SoundEffect GetSoundEffect() const override;
    void DoExplode(float delayTime) override;
};

/// A hydrangea: a bud, and then a flower that scatters its petals.
class ElementHydrangeaNode final : public ElementObstacleNode {
public:
    void UpdateElementSprite() override;

protected:
    void PlayExplodeAction() override { PlayClip("Ani_Hydrangea_hit"); }
};

}  // namespace Game
