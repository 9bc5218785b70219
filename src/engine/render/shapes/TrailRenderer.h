#pragma once

#include "engine/render/shapes/StrokeRenderer.h"

namespace Engine {

/// Draws the way that its object has come, starting at the object.
class TrailRenderer final : public StrokeRenderer {
public:
    /// How long a point stays, in seconds.
    float Lifetime = 0.3f;
    float MinVertexDistance = 0.1f;
    bool Emitting = true;

    void Clear() { _points.clear(); }

    void Draw(Painter& painter) override;
    void Expose(Fields& fields) override;

protected:
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Point {
        Vec2 position;
        float age;
    };

    /// Newest first.
    std::vector<Point> _points;
};

}  // namespace Engine
