/*
 * Moves an object each frame by its own velocities, after gravity and drag have changed them, so a
 * step already uses the new speed.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void Rigidbody2D::Update() {
    const float seconds = Time::Delta();
    Velocity.y += Physics2D::kGravity * GravityScale * seconds;
    // Dividing slows without ever reversing: drag 2 over 0.1 seconds turns 10 into 8.33.
    Velocity /= 1 + LinearDrag * seconds;
    AngularVelocity /= 1 + AngularDrag * seconds;
    Node().SetPosition(Node().Position() + Vec3(Velocity * seconds, 0));
    Node().SetLocalRotation(Node().LocalRotation() + Vec3(0, 0, AngularVelocity * seconds));
}

void Rigidbody2D::Expose(Fields& fields) {
    fields("gravity", GravityScale);
    fields("drag", LinearDrag);
    fields("angularDrag", AngularDrag);
}

}  // namespace Engine
