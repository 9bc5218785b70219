/*
 * Turns each collider into a world polygon and runs the same overlap tests on it, whatever its
 * shape. WorldOutline takes the corners from the subclass's Outline, and OverlapPoint and Overlaps
 * work on the result. Enabling enters a collider in the list that Physics2D queries; a trigger's
 * FixedUpdate runs such a query and compares it with the last step's to raise its events.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

/// Positive when `point` lies to the left of the line from `from` to `to`.
float Side(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

bool Contains(std::span<const Vec2> polygon, Vec2 point) {
    bool isInside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        // Counts the edges to the right of the point at its height; an odd count means inside. In
        // a square from (0,0) to (2,2), the point (1,1) has only the right edge there, so it flips
        // once.
        if ((from.y > point.y) != (to.y > point.y) && (Side(from, to, point) > 0) == (to.y > from.y)) {
            isInside = !isInside;
        }
    }
    return isInside;
}

// Two segments cross when the ends of each lie on different sides of the other.
bool CrossesEdge(std::span<const Vec2> polygon, Vec2 a, Vec2 b) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 c = polygon[i];
        const Vec2 d = polygon[(i + 1) % polygon.size()];
        if ((Side(a, b, c) > 0) != (Side(a, b, d) > 0) && (Side(c, d, a) > 0) != (Side(c, d, b) > 0)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<Vec2> Collider2D::WorldOutline() const {
    std::vector<Vec2> corners = Outline();
    for (Vec2& corner : corners) {
        corner = Node().ToWorld(corner + Offset);
    }
    return corners;
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    return Contains(WorldOutline(), world);
}

bool Collider2D::Overlaps(std::span<const Vec2> polygon) const {
    const std::vector<Vec2> own = WorldOutline();
    for (size_t i = 0; i < own.size(); ++i) {
        if (Contains(polygon, own[i]) || CrossesEdge(polygon, own[i], own[(i + 1) % own.size()])) {
            return true;
        }
    }
    // With no corner inside the polygon and no edges crossing, the polygon may still lie wholly
    // within this shape, and then one of its corners is enough to tell.
    return !polygon.empty() && Contains(own, polygon.front());
}

void Collider2D::OnEnable() {
    Physics2D::Colliders().emplace_back(this);
}

void Collider2D::OnDisable() {
    std::erase_if(Physics2D::Colliders(),
                  [this](const Ref<Collider2D>& other) { return !other || other.Get() == this; });
    // No exits are reported for what was inside; once enabled again, a trigger reports whatever it
    // still overlaps as entering.
    _inside.clear();
}

void Collider2D::FixedUpdate() {
    if (!IsTrigger) {
        return;
    }
    std::vector<Ref<Collider2D>> now = Physics2D::OverlapAll(WorldOutline());
    std::erase_if(now, [this](const Ref<Collider2D>& other) { return &other->Node() == &Node(); });
    // Stored before any event runs, and compared through local copies, so a handler that disables
    // this collider can clear _inside without upsetting the loops.
    const std::vector<Ref<Collider2D>> before = std::exchange(_inside, now);
    for (const Ref<Collider2D>& other : before) {
        if (std::ranges::find(now, other) == now.end()) {
            TriggerExited.Run(*other);
        }
    }
    for (const Ref<Collider2D>& other : now) {
        if (other && std::ranges::find(before, other) == before.end()) {
            TriggerEntered.Run(*other);
        }
    }
}

void Collider2D::Expose(Fields& fields) {
    fields("layer", Layer);
    fields("trigger", IsTrigger);
    fields("offset", Offset);
}

std::vector<Vec2> BoxCollider2D::Outline() const {
    const Vec2 half = Size / 2.f;
    // Neighbours in the list form the edges, so the corners must go around the box in order.
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void BoxCollider2D::Expose(Fields& fields) {
    Collider2D::Expose(fields);
    fields("size", Size);
}

std::vector<Vec2> CircleCollider2D::Outline() const {
    constexpr int kCorners = 24;
    std::vector<Vec2> corners;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = 360.f * static_cast<float>(i) / kCorners;
        // A corner every 15 degrees, each on the circle, so the edges run slightly inside it:
        // about 0.496 from the centre at their middles for a radius of 0.5.
        corners.push_back(Rotated({Radius, 0}, angle));
    }
    return corners;
}

void CircleCollider2D::Expose(Fields& fields) {
    Collider2D::Expose(fields);
    fields("radius", Radius);
}

void PolygonCollider2D::Expose(Fields& fields) {
    Collider2D::Expose(fields);
    fields("points", Points);
}

}  // namespace Engine
