#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Engine {

NAMED_ENUM(RenderMode, Overlay = 0, Camera, World);

/// Draws the graphics below it in the order of the tree. A root canvas also keeps its rectangle over the screen or
/// over its camera's view; a nested one is drawn and hit as part of its parent unless it overrides the sorting.
class Canvas final : public Renderer {
public:
    RenderMode Mode = RenderMode::Overlay;
    /// None means the main camera.
    Ref<Camera> WorldCamera;
    bool OverrideSorting = false;

    /// The nearest canvas on or above an object.
    static Ref<Canvas> Of(const GameObject& node);

    Canvas& Root() const;
    /// Whether it has a place of its own in the drawing order.
    bool SortsItself() const;
    /// The camera that it is seen through; none for an overlay.
    Ref<Camera> EventCamera() const;
    /// Screen pixels to one unit of the canvas.
    float ScaleFactor() const;
    /// Brings a root canvas up to date with the screen and the camera, as every frame does.
    void Fit();

    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

    bool IsOverlay() const override { return Root().Mode == RenderMode::Overlay; }
    void Draw(Painter& painter) override;
    void Expose(Fields& fields) override;

protected:
    void OnEnable() override;
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    Ref<Canvas> ParentCanvas() const;
    Vec2 PixelSize() const;
    /// `content` is that of the nearest scroll view above, whose children are drawn only where they can show.
    void DrawTree(Painter& painter, GameObject& node, float alpha, const GameObject* content) const;
};

}  // namespace Engine
