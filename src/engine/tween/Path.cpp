/*
 * Joins waypoints into cubic segments and travels them at an even speed. The constructor turns
 * every path type into the same kind of segment, then adds up the distances between samples in
 * `_lengths`. At looks up a distance in that table and hands Point the matching place on the
 * curve.
 */
#include "engine/tween/Path.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Engine {
namespace {

constexpr size_t kSamplesPerSegment = 10;

}  // namespace

Path::Path(Vec3 start, std::span<const Vec3> waypoints, PathType type) : _start(start) {
    if (type == PathType::CubicBezier) {
        // Each group names its end before its control points, so the order changes here. One or
        // two points left over add no segment.
        for (; waypoints.size() >= 3; waypoints = waypoints.subspan(3)) {
            _segments.push_back({start, waypoints[1], waypoints[2], waypoints[0]});
            start = waypoints[0];
        }
    } else {
        std::vector<Vec3> points{start};
        points.insert(points.end(), waypoints.begin(), waypoints.end());
        AddThrough(std::move(points), type == PathType::CatmullRom);
    }

    _lengths.push_back(0);
    Vec3 previous = _start;
    // Entry k is the length up to u = k / 10, measured along straight chords. Without segments the
    // loop must not run, as Point needs at least one.
    for (size_t sample = 1; sample <= _segments.size() * kSamplesPerSegment; ++sample) {
        const Vec3 point = Point(static_cast<float>(sample) / kSamplesPerSegment);
        _lengths.push_back(_lengths.back() + glm::distance(previous, point));
        previous = point;
    }
}

void Path::AddThrough(std::vector<Vec3> points, bool smooth) {
    // Callers often name the start as the first waypoint, and a repeated point would tie a knot in the curve.
    constexpr float kSamePoint = 1e-4f;
    const auto repeats = std::ranges::unique(points, [](Vec3 a, Vec3 b) { return glm::distance(a, b) < kSamePoint; });
    points.erase(repeats.begin(), repeats.end());

    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i];
        const Vec3 to = points[i + 1];
        // A missing or ignored neighbour is mirrored, which puts the control point on the straight
        // line. From 0 to 3, `before` is -3 and `after` 6, so the controls are 1 and 2 and the
        // segment runs evenly.
        const Vec3 before = smooth && i > 0 ? points[i - 1] : 2.f * from - to;
        const Vec3 after = smooth && i + 2 < points.size() ? points[i + 2] : 2.f * to - from;
        _segments.push_back({from, from + (to - before) / 6.f, to - (after - from) / 6.f, to});
    }
}

Vec3 Path::Point(float u) const {
    // The very end, such as u = 2 of two segments, belongs to the last segment at t = 1.
    const size_t index = std::min(static_cast<size_t>(u), _segments.size() - 1);
    const auto& [start, control1, control2, end] = _segments[index];
    const float t = u - static_cast<float>(index);
    const float s = 1 - t;
    return s * s * s * start + 3 * s * s * t * control1 + 3 * s * t * t * control2 + t * t * t * end;
}

Vec3 Path::At(float progress) const {
    if (_segments.empty() || progress <= 0) {
        return _start;
    }
    const float length = progress * _lengths.back();
    // Finds the first strictly longer entry, so the division below is never by 0, even where
    // samples coincide. With lengths 0, 1, 3 and a distance of 2, `within` is .5 and u is 1.5 / 10
    // = .15.
    const auto next = std::ranges::upper_bound(_lengths, length);
    if (next == _lengths.end()) {
        return _segments.back().end;
    }
    const float within = (length - *(next - 1)) / (*next - *(next - 1));
    return Point((static_cast<float>(next - 1 - _lengths.begin()) + within) / kSamplesPerSegment);
}

}  // namespace Engine
