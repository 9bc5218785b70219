#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>
#include <optional>
#include <string_view>

namespace Engine {

// All start as zero. The x axis points right, y up, and angles run anticlockwise, in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Not clamped, so that overshooting eases work.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Rounds half to even, and saturates.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec2 Rotated(Vec2 vector, float degrees);
/// The direction's angle from the x axis.
float AngleOf(Vec2 direction);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);

/// Straight (not premultiplied) sRGB with channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color Hex(uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle, by its lower left and upper right corners.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect Around(Vec2 center, Vec2 size) { return FromSize(center - size * 0.5f, size); }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A placement in the plane: where the x axis, the y axis and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    /// Turns about x and y are seen from the front, so that half a turn mirrors.
    static Affine Placing(Vec2 position, Vec3 degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    Rect Bounds(const Rect& rect) const;
    /// A placement of zero scale has no inverse; all points then map to zero.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};

}  // namespace Engine
