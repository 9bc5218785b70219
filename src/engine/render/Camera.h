#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Shows the world around its object, flat and upright, in a part of the screen.
class Camera final : public Component {
public:
    /// The enabled camera tagged "MainCamera", or else the one that is drawn first; none without a camera.
    static Ref<Camera> Main();
    /// The enabled cameras in the order in which they are drawn.
    static std::vector<Ref<Camera>> All();

    /// Half the height of what it sees, in world units.
    float OrthographicSize = 9.6f;
    /// In shares of the screen.
    Rect Viewport{{0, 0}, {1, 1}};
    /// The first camera's colour fills the screen.
    Color BackgroundColor{0, 0, 0, 1};
    /// A camera of greater depth is drawn over the others.
    float Depth = 0;
    /// A bit for each object layer that it sees.
    int CullingMask = -1;

    bool SeesLayer(int layer) const { return CullingMask >> layer & 1; }
    Rect PixelRect() const;
    float Aspect() const;
    /// What it sees of the world.
    Rect WorldRect() const;

    /// The z of a screen point is its distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec2 point) const { return ScreenToWorldPoint(Vec3(point, 0)); }
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;

    void Expose(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
