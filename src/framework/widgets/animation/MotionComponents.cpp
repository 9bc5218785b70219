#include "framework/widgets/animation/MotionComponents.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/widgets/animation/AnimationCurvePools.h"

namespace Zendal3D {

void RegisterMotion() {
    RegisterComponents<BoxCollider2D, CircleCollider2D, PolygonCollider2D, Rigidbody2D>();
    RegisterComponents<AnimationCurvePools>();
}

}  // namespace Zendal3D
