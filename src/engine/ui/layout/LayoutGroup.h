#pragma once

#include <vector>

#include "engine/text/TextStyle.h"
#include "engine/ui/layout/LayoutController.h"

namespace Engine {

/// Places the active children of its object. Distances run from the left and from the top.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    /// Left, bottom, right, top.
    Vec4 Padding{};
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    void Expose(Fields& fields) override;

protected:
    void ListInputs(Inputs& inputs) override;

    /// The rectangles to lay out, valid until the next call.
    const std::vector<RectTransform*>& Items();
    float TotalPadding(Axis axis) const { return Padding[axis] + Padding[axis + 2]; }
    /// The room inside the padding.
    float Room(Axis axis) const { return GetRectTransform().Size()[axis] - TotalPadding(axis); }
    /// 0 for the left or the top, 1 for the right or the bottom.
    float Alignment(Axis axis) const;
    /// Where a block of that size starts when it is aligned inside the padding.
    float AlignedStart(Axis axis, float size) const;
    static void Place(RectTransform& item, Axis axis, float start, float size);

private:
    std::vector<RectTransform*> _items;
};

}  // namespace Engine
