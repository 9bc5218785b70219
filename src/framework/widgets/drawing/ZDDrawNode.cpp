/*
 * Collects every shape as points in one growing list and hands the whole list to the line renderer
 * after each addition. Straight shapes go through Append, sampled ones through AppendCurve.
 * Nothing here takes points away, so a new shape starts with a stroke from the last point of the
 * one before.
 */
#include "framework/widgets/drawing/ZDDrawNode.h"

#include "framework/widgets/drawing/ZDGeometry.h"

namespace Zendal3D {

Ref<ZDDrawNode> ZDDrawNode::Create(float width, Color color, std::string_view name) {
    Ref<ZDDrawNode> node = CreateWidget<ZDDrawNode>(name, "ZDDrawNode");
    node->Init(width, color);
    return node;
}

void ZDDrawNode::Init(float width, Color color) {
    SetLineWidth(width);
    SetLineColor(color);
}

// Runs when the renderer is first asked for, which for a created node is the SetLineWidth call in
// Init. The base call has to stay, since it keeps the points in the node's own space.
void ZDDrawNode::SetUp(LineRenderer& added) {
    constexpr int kRoundingVertices = 5;
    ZDLine::SetUp(added);
    added.NumCapVertices = added.NumCornerVertices = kRoundingVertices;
}

void ZDDrawNode::Append(std::initializer_list<Vec2> points) {
    for (const Vec2& point : points) {
        _points.emplace_back(point, 0);
    }
    UpdatePositions();
}

// Four segments sample 0, 0.25, 0.5 and 0.75, then exactly 1: five points. With zero segments the
// loop, and so the division, is skipped and the end point alone is added.
void ZDDrawNode::AppendCurve(int segments, const std::function<Vec3(float)>& pointAt) {
    for (int i = 0; i < segments; ++i) {
        _points.push_back(pointAt(static_cast<float>(i) / static_cast<float>(segments)));
    }
    _points.push_back(pointAt(1));
    UpdatePositions();
}

void ZDDrawNode::DrawRect(Vec2 origin, Vec2 destination) {
    Append({origin, {origin.x, destination.y}, destination, {destination.x, origin.y}});
}

void ZDDrawNode::DrawCircle(Vec2 center, float radius, float angle, int segments, bool drawLineToCenter, float scaleX,
                            float scaleY) {
    AppendCurve(segments, [&](float t) {
        // The last sample is a full turn past the first, which closes the ring.
        const float turn = angle + 2 * kPi * t;
        return Vec3(center + Vec2(std::cos(turn) * scaleX, std::sin(turn) * scaleY) * radius, 0);
    });
    if (drawLineToCenter) {
        AddPoint(center);
    }
}

void ZDDrawNode::DrawQuadBezier(Vec3 origin, Vec3 control, Vec3 destination, int segments) {
    AppendCurve(segments, [&](float t) { return ZDGeometry::Bezier2(origin, control, destination, t); });
}

void ZDDrawNode::DrawCubicBezier(Vec3 origin, Vec3 control1, Vec3 control2, Vec3 destination, int segments) {
    AppendCurve(segments, [&](float t) { return ZDGeometry::Bezier3(origin, control1, control2, destination, t); });
}

}  // namespace Zendal3D
