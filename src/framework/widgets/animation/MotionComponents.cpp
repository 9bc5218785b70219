/*
 * Passes component types to RegisterComponents as template arguments, in groups of engine players,
 * physics parts and widgets. A type can be listed only if one of the headers above declares it.
 */
#include "framework/widgets/animation/MotionComponents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/widgets/animation/AnimationClipController.h"
#include "framework/widgets/animation/AnimationCtrl.h"
#include "framework/widgets/animation/AnimationCurvePools.h"
#include "framework/widgets/animation/AnimatorEvent.h"
#include "framework/widgets/animation/ZDSkeletonAnimation.h"
#include "framework/widgets/animation/ZDSkeletonGraphic.h"

namespace Zendal3D {

void RegisterMotion() {
    RegisterComponents<Animation, SkeletonAnimation, SkeletonGraphic, ParticleSystem>();
    RegisterComponents<BoxCollider2D, CircleCollider2D, PolygonCollider2D, Rigidbody2D>();
    RegisterComponents<AnimationCurvePools, AnimationClipController, AnimationCtrl, AnimatorEvent>();
    // SkeletonAnimationUnscaled comes from ZDSkeletonAnimation.h, beside the node class, and has
    // no include of its own.
    RegisterComponents<ZDSkeletonAnimation, ZDSkeletonGraphic, SkeletonAnimationUnscaled>();
}

}  // namespace Zendal3D
