#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace Engine {

/// Limits where the children of its object are drawn and hit.
class MaskBase : public UiComponent {
public:
    virtual void Push(Painter& painter) = 0;
    virtual void Pop(Painter& painter) = 0;
    /// Whether the children can be hit at a point of the world.
    virtual bool Admits(Vec2 worldPoint) const;
    /// Whether the graphic on the mask's own object is drawn.
    virtual bool ShowsGraphic() const { return true; }
};

/// Cuts its children off at its rectangle, which is cheaper than a mask with a shape.
class RectMask2D final : public MaskBase {
public:
    void Push(Painter& painter) override;
    void Pop(Painter& painter) override;
};

/// Shows its children only inside the opaque parts of its graphic and of its further shapes or, when inverse, only
/// outside all of them.
class Mask final : public MaskBase {
public:
    bool ShowMaskGraphic = false;
    bool Inverse = false;
    /// Further graphics that make up the mask, such as the holes in a shade. Those that are to stay unseen
    /// themselves have a `RendererAlpha` of 0.
    std::vector<Ref<Graphic>> Shapes;

    /// Makes a graphic one more shape of the mask, for as long as it lives and is active, and hides it.
    void AddShape(Graphic& shape);

    void Push(Painter& painter) override;
    void Pop(Painter& painter) override;
    bool Admits(Vec2 worldPoint) const override;
    bool ShowsGraphic() const override { return ShowMaskGraphic; }
    void Expose(Fields& fields) override;

private:
    std::vector<Graphic*> ActiveShapes() const;
};

}  // namespace Engine
