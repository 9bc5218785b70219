#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Lays its children out in one row or one column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    /// By axis: whether the children get their preferred size, in place of keeping their own.
    bool ControlSize[2] = {};
    /// By axis: whether spare room is shared out among the children.
    bool Expand[2] = {};

    float PreferredSize(Axis axis) override;
    void Expose(Fields& fields) override;

protected:
    explicit LinearLayoutGroup(Axis along) : _along(along) {}

    void ListInputs(Inputs& inputs) override;
    void ArrangeChildren(Axis axis) override;

private:
    float SizeOf(RectTransform& item, Axis axis) const;
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);

    Axis _along;
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

/// A column, from the top down.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

}  // namespace Engine
