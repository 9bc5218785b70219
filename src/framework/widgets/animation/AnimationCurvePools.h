#pragma once

#include "engine/tween/AnimationCurve.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// The easing curves that the whole game shares. Their shapes are set in its template.
class AnimationCurvePools final : public Component {
public:
    AnimationCurve AlertShowScale;
    AnimationCurve AlertShowOpacity;
    AnimationCurve AlertDismissScale;
    AnimationCurve AlertDismissOpacity;
    AnimationCurve UIPanelShow;
    AnimationCurve UIPanelDismiss;
    AnimationCurve BonusCoinsCurve;
    AnimationCurve CollectGoalCurve;
    AnimationCurve CollectRewardCurve;
    AnimationCurve SlotBuildScale;
    AnimationCurve CostStarAnimationCurve;
    AnimationCurve ElementReboundMove;
    AnimationCurve ElementCombineEffect;
    AnimationCurve ElementPlaneFly;
    AnimationCurve BrightCurve;
    AnimationCurve NodeMoveYCurve;
    AnimationCurve NodeFlyCurve;
    AnimationCurve MyOutBack;
    AnimationCurve TopCurve;
    AnimationCurve GameRewardCurve;
    AnimationCurve JumpCurve;
    AnimationCurve OctopusMoveCurve;

    static const AnimationCurvePools& Instance();

    /// Asking for the instance is what loads the curves; this only gives that a name.
    void Init() const {}

    void Expose(Fields& fields) override;
};

}  // namespace Zendal3D
