/*
 * Places items one after another along the main axis and each on its own across it. Sizes come
 * from SizeOf in both measuring and arranging, so the two agree on what an item needs. Items are
 * handled in child order, and spare room is shared equally among them.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include <algorithm>

namespace Engine {

float LinearLayoutGroup::SizeOf(RectTransform& item, Axis axis) const {
    return ControlSize[axis] ? PreferredSizeOf(item.Node(), axis) : item.Size()[axis];
}

float LinearLayoutGroup::PreferredSize(Axis axis) {
    float size = 0;
    float gap = 0;
    // The gap is 0 before the first item, so three items of 50 with spacing 10 need 170. Across
    // the axis the largest item decides.
    for (RectTransform* item : Items()) {
        size = axis == _along ? size + gap + SizeOf(*item, axis) : std::max(size, SizeOf(*item, axis));
        gap = Spacing;
    }
    return size + TotalPadding(axis);
}

void LinearLayoutGroup::ListInputs(Inputs& inputs) {
    LayoutGroup::ListInputs(inputs);
    inputs.push_back(Spacing);
    for (const Axis axis : kAxes) {
        // Without size control the item sizes listed by the base are enough; with it, a change of
        // a child's preferred size must also be noticed.
        if (ControlSize[axis]) {
            for (RectTransform* item : Items()) {
                inputs.push_back(SizeOf(*item, axis));
            }
        }
    }
}

void LinearLayoutGroup::ArrangeChildren(Axis axis) {
    if (axis == _along) {
        ArrangeAlong(axis);
    } else {
        ArrangeAcross(axis);
    }
}

// With room 300 and two items of 100 at spacing 20, 220 is needed and 80 is spare, so each cell is
// 140. A controlled item fills its cell; an uncontrolled one stays 100 and is aligned within it.
// Items that need more than the room get no spare and are not shrunk.
void LinearLayoutGroup::ArrangeAlong(Axis axis) {
    const float needed = PreferredSize(axis) - TotalPadding(axis);
    const std::vector<RectTransform*> items = Items();
    const float spare = Expand[axis] ? std::max(Room(axis) - needed, 0.0f) : 0;
    float start = AlignedStart(axis, needed + spare);
    for (RectTransform* item : items) {
        const float own = SizeOf(*item, axis);
        const float cell = own + spare / static_cast<float>(items.size());
        const float size = ControlSize[axis] ? cell : own;
        Place(*item, axis, start + (cell - size) * Alignment(axis), size);
        start += cell + Spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    for (RectTransform* item : std::vector(Items())) {
        float size = SizeOf(*item, axis);
        if (ControlSize[axis]) {
            // A controlled item never exceeds the room here: preferred 120 in a room of 80 becomes
            // 80. An uncontrolled one keeps its size and may stick out.
            size = Expand[axis] ? Room(axis) : std::min(size, Room(axis));
        }
        Place(*item, axis, AlignedStart(axis, size), size);
    }
}

void LinearLayoutGroup::Expose(Fields& fields) {
    LayoutGroup::Expose(fields);
    fields("spacing", Spacing);
    fields("controlWidth", ControlSize[kHorizontal]);
    fields("controlHeight", ControlSize[kVertical]);
    fields("expandWidth", Expand[kHorizontal]);
    fields("expandHeight", Expand[kVertical]);
}

}  // namespace Engine
