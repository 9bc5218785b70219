#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Gives an object a rectangle, anchored to its parent's. The object's local position is the place of the pivot, and
/// can be set as freely as the anchored position: each is a view of the other.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// How much larger the rectangle is than the span of its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 AnchoredPosition() const { return Vec2(Node().LocalPosition()) - _anchorPoint; }

    // Each of these keeps the other three, so the rectangle may move.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchoredPosition(Vec2 position) { Node().SetLocalPosition(_anchorPoint + position); }

    /// The corners' distances from their anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent.
    void Stretch();

    Vec2 Size() const { return _localRect.Size(); }
    float Width() const { return _localRect.Width(); }
    float Height() const { return _localRect.Height(); }
    /// These keep the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, _sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({_sizeDelta.x, height - AnchorSpan().y}); }

    /// Around the pivot.
    const Rect& LocalRect() const { return _localRect; }
    Rect WorldRect() const { return Node().LocalToWorld().Bounds(_localRect); }

    void Expose(Fields& fields) override;
    void OnFieldsChanged() override { FollowParent(Keep::Local); }

private:
    friend class Assembly;
    friend class GameObject;

    Rect ParentRect() const;
    Vec2 AnchorSpan() const { return ParentRect().Size() * (_anchorMax - _anchorMin); }
    /// Works the rectangle out afresh and passes any change down.
    void FollowParent(Keep keep);

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{100};
    /// The anchored position as templates and clips write it; `FollowParent` takes it over.
    std::optional<Vec2> _assignedPosition;

    /// Where the anchored position counts from, in the parent's space.
    Vec2 _anchorPoint{0};
    Rect _localRect;
};

}  // namespace Engine
