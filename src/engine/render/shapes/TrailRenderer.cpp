/*
 * Ages the laid points in each LateUpdate, drops those past their lifetime and lays a new one once
 * the object is far enough from the newest. With Emitting off no point is added, and the trail
 * shortens from its old end until it is gone.
 */
#include "engine/render/shapes/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void TrailRenderer::LateUpdate() {
    for (Point& point : _points) {
        point.age += Time::Delta();
    }
    std::erase_if(_points, [this](const Point& point) { return point.age > Lifetime; });
    const Vec2 here(Node().Position());
    if (Emitting && (_points.empty() || glm::distance(here, _points.front().position) >= MinVertexDistance)) {
        _points.insert(_points.begin(), {here, 0});
    }
}

void TrailRenderer::Draw(Painter& painter) {
    std::vector<Vec2> points;
    if (Emitting) {
        // Joins the band to the object between two laid points. If the newest point lies at this
        // same place, DrawStroke drops the repeat.
        points.emplace_back(Node().Position());
    }
    for (const Point& point : _points) {
        points.push_back(point.position);
    }
    DrawStroke(painter, std::move(points));
}

void TrailRenderer::Expose(Fields& fields) {
    StrokeRenderer::Expose(fields);
    fields("time", Lifetime);
    fields("minVertexDistance", MinVertexDistance);
    fields("emitting", Emitting);
}

}  // namespace Engine
