#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A shape that queries can find while it is enabled. Nothing bounces off it; a trigger reports what enters and
/// leaves it, once each fixed step.
class Collider2D : public Component {
public:
    /// The name that queries ask for.
    std::string Layer = "Default";
    bool IsTrigger = false;
    Vec2 Offset{};
    Event<Collider2D&> TriggerEntered;
    Event<Collider2D&> TriggerExited;

    bool OverlapPoint(Vec2 world) const;
    /// Whether it touches a polygon in the world.
    bool Overlaps(std::span<const Vec2> polygon) const;
    /// The corners of the shape in the world, in order around it.
    std::vector<Vec2> WorldOutline() const;

    void Expose(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    virtual std::vector<Vec2> Outline() const = 0;

private:
    std::vector<Ref<Collider2D>> _inside;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 Size{1};

    void Expose(Fields& fields) override;

protected:
    std::vector<Vec2> Outline() const override;
};

class CircleCollider2D final : public Collider2D {
public:
    float Radius = 0.5f;

    void Expose(Fields& fields) override;

protected:
    std::vector<Vec2> Outline() const override;
};

class PolygonCollider2D final : public Collider2D {
public:
    std::vector<Vec2> Points;

    void Expose(Fields& fields) override;

protected:
    std::vector<Vec2> Outline() const override { return Points; }
};

}  // namespace Engine
