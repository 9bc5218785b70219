#pragma once

#include <span>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace Engine {

/// How waypoints are joined. A Bezier path takes three to a segment: its end, then its two control points.
NAMED_ENUM(PathType, Linear, CatmullRom, CubicBezier);

/// A curve from a start through waypoints, travelled at an even speed.
class Path {
public:
    Path(Vec3 start, std::span<const Vec3> waypoints, PathType type);

    /// The point after the share `progress` of the way, held at both ends.
    Vec3 At(float progress) const;

private:
    struct Segment {
        Vec3 start, control1, control2, end;
    };

    void AddThrough(std::vector<Vec3> points, bool smooth);
    /// `u` counts segments: 1.5 is the middle of the second.
    Vec3 Point(float u) const;

    Vec3 _start;
    std::vector<Segment> _segments;
    /// The length of the path up to each of its evenly spaced samples.
    std::vector<float> _lengths;
};

}  // namespace Engine
