#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Throws its object through the world under gravity and drag. It collides with nothing.
class Rigidbody2D final : public Component {
public:
    Vec2 Velocity{};
    /// Degrees a second.
    float AngularVelocity = 0;
    float GravityScale = 1;
    float LinearDrag = 0;
    float AngularDrag = 0.05f;

    void Expose(Fields& fields) override;

protected:
    void Update() override;
};

}  // namespace Engine
