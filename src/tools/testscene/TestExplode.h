#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "framework/Prelude.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game::Tests {

/// Tries out a shatter: copies of its fragments appear near it and are thrown outwards, spinning and falling.
class TestExplode final : public Component {
public:
    std::vector<Ref<SpriteRenderer>> fragments;
    /// The button that sets it off, if any.
    Ref<ZDButton> trigger;
    float explodeForce = 0.01f;
    float explodeRadius = 0.01f;
    float _angularVelocity = 20;
    float _angularDrag = 10;
    /// The range of a fragment's scale, from x to y.
    Vec2 _startSize{0.4f, 0.8f};

    void PlayExplode() { Explode(); }
    void Explode();

    void Expose(Fields& fields) override;

private:
    void Start() override;
};

}  // namespace Game::Tests
