/*
 * Derives a rectangle around the pivot from the parent's rectangle, the anchors and the size
 * delta. The setters for these store their value and call `FollowParent`, which moves the anchor
 * point, restores the anchored position and, only when the rectangle differs, updates child
 * rectangles and notifies the components.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Fields.h"

namespace Engine {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    FollowParent(Keep::Local);
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    FollowParent(Keep::Local);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    FollowParent(Keep::Local);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // With a pivot of 0.5, offsets of 10 and -10 give an anchored position of 0 and a size delta
    // of -20.
    SetAnchoredPosition(min + (max - min) * _pivot);
    SetSizeDelta(max - min);
}

void RectTransform::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

void RectTransform::Expose(Fields& fields) {
    fields("anchorMin", _anchorMin);
    fields("anchorMax", _anchorMax);
    fields("pivot", _pivot);
    fields("sizeDelta", _sizeDelta);
    fields("anchoredPosition", _assignedPosition);
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = Node().Parent();
    return parent && parent->_rect ? parent->_rect->_localRect : Rect();
}

void RectTransform::FollowParent(Keep keep) {
    const Rect parent = ParentRect();
    // Read before `_anchorPoint` changes, since `AnchoredPosition` is computed from it. A value
    // written through the fields wins, once.
    const Vec2 anchored = std::exchange(_assignedPosition, std::nullopt).value_or(AnchoredPosition());
    // For a parent from -200 to 200, anchors 0.25 and 0.75 and pivot 0.5, this is -200 + 400 * 0.5
    // = 0.
    _anchorPoint = parent.min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
    if (keep == Keep::Local) {
        SetAnchoredPosition(anchored);
    }

    const Vec2 size = AnchorSpan() + _sizeDelta;
    const Rect rect = Rect::FromSize(-size * _pivot, size);
    // An unchanged rectangle ends the descent here.
    if (std::exchange(_localRect, rect) == rect) {
        return;
    }
    // By index, since a hook may add or remove objects.
    GameObject& node = Node();
    for (size_t i = 0; i < node._children.size(); ++i) {
        if (RectTransform* child = node._children[i]->_rect) {
            child->FollowParent(Keep::Local);
        }
    }
    for (size_t i = 0; i < node._components.size(); ++i) {
        node._components[i]->Notify(&Component::OnRectChanged);
    }
}

}  // namespace Engine
