/*
 * Turns the stored positions into flat world points and hands them to the shared stroke drawing.
 */
#include "engine/render/shapes/LineRenderer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void LineRenderer::Draw(Painter& painter) {
    const Affine toWorld = UseWorldSpace ? Affine() : Node().LocalToWorld();
    std::vector<Vec2> points;
    points.reserve(Positions.size());
    for (const Vec3& position : Positions) {
        points.emplace_back(toWorld.Point(position));
    }
    if (Loop && !points.empty()) {
        // The repeated point adds the closing segment. The seam is still the band's two ends, so
        // it gets caps and not a corner.
        points.push_back(points.front());
    }
    DrawStroke(painter, std::move(points));
}

void LineRenderer::Expose(Fields& fields) {
    StrokeRenderer::Expose(fields);
    fields("positions", Positions);
    fields("useWorldSpace", UseWorldSpace);
    fields("loop", Loop);
}

}  // namespace Engine
