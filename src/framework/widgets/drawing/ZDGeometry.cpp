/*
 * Computes Bézier curves, circle points and angles from the arguments alone, with no state kept.
 * Paths are made by sampling the quadratic curve, and the overload without a control point first
 * derives one from the two ends.
 */
#include "framework/widgets/drawing/ZDGeometry.h"

#include "framework/util/ZDMath.h"

namespace Zendal3D {

Vec3 ZDGeometry::Bezier2(Vec3 startPos, Vec3 controlPos, Vec3 endPos, float t) {
    const float u = 1 - t;
    return u * u * startPos + 2 * t * u * controlPos + t * t * endPos;
}

Vec3 ZDGeometry::Bezier3(Vec3 startPos, Vec3 controlPos1, Vec3 controlPos2, Vec3 endPos, float t) {
    const float u = 1 - t;
    return u * u * u * startPos + 3 * t * u * u * controlPos1 + 3 * t * t * u * controlPos2 + t * t * t * endPos;
}

Vec3 ZDGeometry::Bezier2Tangent(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const Vec3 slope = 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
    // A zero slope, as at t = 0 when p0 equals p1, is returned as it is, because normalizing it
    // would divide by zero.
    return slope == Vec3(0) ? slope : glm::normalize(slope);
}

std::vector<Vec3> ZDGeometry::Bezier2Path(Vec3 startPos, Vec3 controlPos, Vec3 endPos, int count) {
    std::vector<Vec3> path;
    // Five points give t = 0.2, 0.4, 0.6, 0.8 and 1. A count of zero or less gives an empty path.
    for (int i = 1; i <= count; ++i) {
        path.push_back(Bezier2(startPos, controlPos, endPos, static_cast<float>(i) / static_cast<float>(count)));
    }
    return path;
}

std::vector<Vec3> ZDGeometry::Bezier2Path(Vec3 startPos, Vec3 endPos, float midlen) {
    return Bezier2Path(startPos, Vec3(ReturnControllPos(startPos, endPos, midlen), startPos.z), endPos);
}

Vec2 ZDGeometry::ReturnControllPos(Vec2 pointA, Vec2 pointB, float midlen) {
    const Vec2 middle = (pointA + pointB) / (ZDMath::NearlyEqual(midlen, 0) ? 2 : midlen);
    const Vec2 half = (pointB - pointA) / 2.0f;
    // From (0, 0) to (10, 0) with `midlen` 0, the middle is (5, 0) and the result (5, -5).
    // Swapping the ends gives the same point, because the perpendicular is chosen by which end has
    // the smaller x. For a vertical segment the offset is sideways.
    return middle + (pointA.x <= pointB.x ? Vec2(half.y, -half.x) : Vec2(-half.y, half.x));
}

std::array<Vec2, 3> ZDGeometry::CalcTriangVertices(Vec2 center, float radius, float angle) {
    constexpr float kThird = 120;
    const auto corner = [&](float turns) { return GetCirclePoint(center, radius, angle + turns * kThird); };
    return {corner(0), corner(1), corner(2)};
}

Quadrant ZDGeometry::GetQuadrant(Vec2 a, Vec2 b) {
    using enum Quadrant;
    // Ties count as above and to the right, so equal points give First.
    return b.y >= a.y ? (b.x >= a.x ? First : Second) : (b.x < a.x ? Third : Fourth);
}

Vec3 ZDVectorUtil::RotateRound(Vec3 position, Vec3 center, float angle) {
    return {Vec2(center) + Rotated(position - center, angle), position.z};
}

float ZDVectorUtil::GetAngle(Vec3 from, Vec3 to) {
    const Vec3 normal = glm::cross(from, to);
    // The arc tangent gives 0 to 180 without a direction; the sign of the normal's y supplies it.
    // From +z to +x is 90, from +x to +z is 270.
    const float angle = std::atan2(glm::length(normal), glm::dot(from, to)) / kRadiansPerDegree;
    return normal.y > 0 ? angle : 360 - angle;
}

}  // namespace Zendal3D
