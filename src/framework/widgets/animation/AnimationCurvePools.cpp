/*
 * Loads one shared set of curves from a template on first request and keeps it for later callers,
 * who get it read-only. The template fills the curves by the names listed in Expose.
 */
#include "framework/widgets/animation/AnimationCurvePools.h"

namespace Zendal3D {

const AnimationCurvePools& AnimationCurvePools::Instance() {
    // Must stay a reference: a copy would leave the global empty, and each call would load another
    // set.
    auto& instance = Global<Ref<AnimationCurvePools>>();
    if (!instance) {
        instance = Instantiate<AnimationCurvePools>("Animations/AnimationCurvePools");
        // Keeps the object when scenes change, as the global goes on pointing to it.
        instance->Node().MakePersistent();
    }
    return *instance;
}

void AnimationCurvePools::Expose(Fields& fields) {
    // The strings are the keys that the template uses, so changing one cuts that curve off from
    // its stored shape. A new curve needs a line here as well as its field.
    fields("AlertShowScale", AlertShowScale);
    fields("AlertShowOpacity", AlertShowOpacity);
    fields("AlertDismissScale", AlertDismissScale);
    fields("AlertDismissOpacity", AlertDismissOpacity);
    fields("UIPanelShow", UIPanelShow);
    fields("UIPanelDismiss", UIPanelDismiss);
    fields("BonusCoinsCurve", BonusCoinsCurve);
    fields("CollectGoalCurve", CollectGoalCurve);
    fields("CollectRewardCurve", CollectRewardCurve);
    fields("SlotBuildScale", SlotBuildScale);
    fields("CostStarAnimationCurve", CostStarAnimationCurve);
    fields("ElementReboundMove", ElementReboundMove);
    fields("ElementCombineEffect", ElementCombineEffect);
    fields("ElementPlaneFly", ElementPlaneFly);
    fields("BrightCurve", BrightCurve);
    fields("NodeMoveYCurve", NodeMoveYCurve);
    fields("NodeFlyCurve", NodeFlyCurve);
    fields("MyOutBack", MyOutBack);
    fields("TopCurve", TopCurve);
    fields("GameRewardCurve", GameRewardCurve);
    fields("JumpCurve", JumpCurve);
    fields("OctopusMoveCurve", OctopusMoveCurve);
}

}  // namespace Zendal3D
