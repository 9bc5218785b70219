#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// What lines and trails share: a band along points, whose width and colour run from its start to its end.
class StrokeRenderer : public Renderer {
public:
    /// In world units, whatever the object's scale.
    float StartWidth = 1;
    float EndWidth = 1;
    Color StartColor{1, 1, 1, 1};
    Color EndColor{1, 1, 1, 1};
    /// Above 0, rounds the two ends and the corners.
    int NumCapVertices = 0;
    int NumCornerVertices = 0;
    /// Stretched from left to right along the band. Without it the material's main texture is used.
    SpritePtr Picture;

    void Expose(Fields& fields) override;

protected:
    /// The points are in the world.
    void DrawStroke(Painter& painter, std::vector<Vec2> points) const;
};

}  // namespace Engine
