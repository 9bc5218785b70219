/*
 * Gives the layout groups their common parts: the list of items, the alignment inside the padding
 * and the placing of one item on one axis. Starts are measured from the left or the top, and only
 * Place turns them into anchored positions, where y points up.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

// Refills one shared list at each call, so a caller that may cause another call while looping must
// copy it first.
const std::vector<RectTransform*>& LayoutGroup::Items() {
    _items.clear();
    for (const auto& child : Node().ChildList()) {
        RectTransform* rect = child->IsActiveSelf() ? child->GetRectTransform() : nullptr;
        const LayoutElement* element = rect ? EnabledOn<LayoutElement>(*child) : nullptr;
        if (rect && !(element && element->IgnoreLayout)) {
            _items.push_back(rect);
        }
    }
    return _items;
}

// A start for size 0 reflects both padding and alignment. Item sizes are listed but positions are
// not, so moving an item doesn't bring on a new layout.
void LayoutGroup::ListInputs(Inputs& inputs) {
    for (const Axis axis : kAxes) {
        inputs.insert(inputs.end(), {Room(axis), AlignedStart(axis, 0)});
    }
    for (const RectTransform* item : Items()) {
        inputs.insert(inputs.end(), {item->SizeDelta().x, item->SizeDelta().y});
    }
}

float LayoutGroup::Alignment(Axis axis) const {
    const int anchor = static_cast<int>(ChildAlignment);
    return static_cast<float>(axis == kHorizontal ? anchor % 3 : anchor / 3) / 2;
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    return (axis == kHorizontal ? Padding.x : Padding.w) + (Room(axis) - size) * Alignment(axis);
}

void LayoutGroup::Place(RectTransform& item, Axis axis, float start, float size) {
    constexpr Vec2 kUpperLeft{0, 1};
    // Read before the anchors change, since the size of a stretched item depends on them.
    Vec2 sizes = item.Size();
    sizes[axis] = size;
    item.SetAnchors(kUpperLeft, kUpperLeft);
    item.SetSizeDelta(sizes);

    Vec2 position = item.AnchoredPosition();
    // With the pivot in the middle, start 20 and size 50 give 45 across or -45 down.
    position[axis] = axis == kHorizontal ? start + size * item.Pivot().x : -start - size * (1 - item.Pivot().y);
    item.SetAnchoredPosition(position);
}

void LayoutGroup::Expose(Fields& fields) {
    fields("padding", Padding);
    fields("align", ChildAlignment);
}

}  // namespace Engine
