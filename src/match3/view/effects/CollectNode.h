#pragma once

#include "engine/tween/Tween.h"
#include "framework/widgets/RecyclableNode.h"
#include "match3/model/Vocabulary.h"

namespace Game {

/// The icon of a collected thing, with its shadow, on the way to the goal panel.
class CollectNode final : public RecyclableNode {
public:
    static std::string GetGoalIconAABKey(GoalType goal) { return fmt::format("Goals/Icon/{0}.bytes", ToInt(goal)); }

    /// Goal icons may be drawn at any size; at scale 1 this shows one at the size of a piece.
    void SetGoalByType(GoalType goal);
    void SetGoalLayer(int order) { SetOrder(order); }
    Tween PlayShadowMove(Vec2 target, float seconds, Ease ease = Ease::InSine);
    void OnRecycle() override;
};

/// The sparks that carry a leftover move onto the board. The curves bend its way.
class BonusEffectTrail final : public ZDNode {
public:
    /// Two for slanting flights, and a third for straight ones.
    std::vector<AnimationCurve> MoveCurves;

    void Expose(Fields& fields) override {
        ZDNode::Expose(fields);
        fields("curves", MoveCurves);
    }
};

}  // namespace Game
