#pragma once

#include <array>

#include "framework/Prelude.h"

namespace Zendal3D {

enum class Quadrant { First, Second, Third, Fourth };

/// Curves and points for flying things. Angles are in degrees.
struct ZDGeometry {
    static Vec3 Bezier2(Vec3 startPos, Vec3 controlPos, Vec3 endPos, float t);
    static Vec3 Bezier3(Vec3 startPos, Vec3 controlPos1, Vec3 controlPos2, Vec3 endPos, float t);
    static Vec3 Bezier2Tangent(float t, Vec3 p0, Vec3 p1, Vec3 p2);
    /// Evenly spaced points of the curve: the end is among them, the start is not.
    static std::vector<Vec3> Bezier2Path(Vec3 startPos, Vec3 controlPos, Vec3 endPos, int count = 5);
    static std::vector<Vec3> Bezier2Path(Vec3 startPos, Vec3 endPos, float midlen);
    /// A control point half the segment's length below the point (A + B) / `midlen`; 0 stands for 2, the middle.
    static Vec2 ReturnControllPos(Vec2 pointA, Vec2 pointB, float midlen);
    static std::array<Vec2, 3> CalcTriangVertices(Vec2 center, float radius, float angle);
    static Vec2 GetCirclePoint(Vec2 center, float radius, float angle) { return center + Rotated({radius, 0}, angle); }
    /// Where `b` lies as seen from `a`.
    static Quadrant GetQuadrant(Vec2 a, Vec2 b);
    static Vec3 InterpolateBetweenPoints(Vec3 a, Vec3 b, float t) { return a * (1 - t) + b * t; }
};

/// The same curves, with a fine path.
struct ZDBezier : ZDGeometry {
    static constexpr int kPathPoints = 100;

    static std::vector<Vec3> Bezier2Path(Vec3 startPos, Vec3 controlPos, Vec3 endPos) {
        return ZDGeometry::Bezier2Path(startPos, controlPos, endPos, kPathPoints);
    }
};

/// Turns and angles of vectors.
struct ZDVectorUtil {
    /// About the z axis, in degrees.
    static Vec3 RotateRound(Vec3 position, Vec3 center, float angle);
    /// From 0 to 360 degrees, about the y axis.
    static float GetAngle(Vec3 from, Vec3 to);
    /// In radians.
    static float GetAngle(Vec2 point) { return std::atan2(point.y, point.x); }
};

}  // namespace Zendal3D
