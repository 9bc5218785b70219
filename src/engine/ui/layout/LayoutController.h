#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"
#include "engine/ui/layout/LayoutSource.h"

namespace Engine {

/// Sizes or places rectangles. Late in each frame it looks at what its result depends on, and lays out again only
/// when that has changed, so that a tween may move what it has placed.
class LayoutController : public UiComponent {
public:
    /// Lays out an object now, with the layouts nested in it.
    static void ForceRebuildLayoutImmediate(GameObject& node);
    /// Does now what the end of the frame would do for an object.
    static void RebuildIfChanged(GameObject& node);
    /// How large an object would like to be: what its layout element, its layout group or its graphic says.
    static float PreferredSizeOf(GameObject& node, Axis axis);

protected:
    /// The numbers that a layout depends on.
    using Inputs = std::vector<float>;

    virtual void ListInputs(Inputs& inputs) = 0;
    /// Sizes the own rectangle, after the children have sized theirs.
    virtual void FitSelf(Axis) {}
    /// Sizes and places the children, after the parent has placed this object.
    virtual void ArrangeChildren(Axis) {}

    void OnEnable() override { _inputs.clear(); }
    void OnChildrenChanged() override { _inputs.clear(); }
    void LateUpdate() override { Refresh(); }

    static void Resize(RectTransform& rect, Axis axis, float size);

private:
    void Refresh();
    static void Fit(GameObject& node, Axis axis);
    static void Arrange(GameObject& node, Axis axis);

    Inputs _inputs;
    Inputs _probe;
};

}  // namespace Engine
