#include "engine/core/Math.h"

#include <charconv>
#include <glm/common.hpp>
#include <limits>

namespace Engine {

namespace {
int Saturated(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}
}  // namespace

int RoundToInt(double value) {
    return Saturated(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturated(std::floor(value));
}

int CeilToInt(double value) {
    return Saturated(std::ceil(value));
}

Vec2 Normalized(Vec2 vector) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vec2(0);
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::Placing(Vec2(0), {0, 0, degrees}, Vec2(1)).Vector(vector);
}

float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) / kRadiansPerDegree;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    return hasAlpha ? Hex(bits >> 8).WithAlpha((bits & 255) / 255.f) : Hex(bits);
}

Rect Rect::Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Rect Rect::Union(const Rect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

Affine Affine::Placing(Vec2 position, Vec3 degrees, Vec2 scale) {
    if (degrees == Vec3(0)) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const Vec3 radians = degrees * kRadiansPerDegree;
    const Vec2 foreshortening(std::cos(radians.y), std::cos(radians.x));
    const float cos = std::cos(radians.z);
    const float sin = std::sin(radians.z);
    return {Vec2(cos, sin) * scale.x * foreshortening, Vec2(-sin, cos) * scale.y * foreshortening, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Point(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    if (!std::isnormal(determinant)) {
        return {Vec2(0), Vec2(0), Vec2(0)};
    }
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace Engine
