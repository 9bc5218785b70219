#pragma once

#include <string_view>

#include "engine/render/SortingGroup.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/widgets/NodeProperties.h"

namespace Zendal3D {

/// The base of the widgets, layers and board nodes: one set of operations for place, size, opacity and draw order.
class ZDNode : public NodeProperties<Component> {
public:
    /// Free for the owner's use.
    int NodeTag = 0;
    /// Only what was last stored here: it neither follows nor changes the rectangle.
    Vec2 ContentSize{};

    static Ref<ZDNode> Create(std::string_view name = {}) { return CreateWidget<ZDNode>(name, "ZDNode"); }

    /// None when the object has no rectangle.
    RectTransform* GetRectTransform() const { return Node().GetRectTransform(); }
    Vec2 AnchoredPosition() const { return Read(&RectTransform::AnchoredPosition); }
    void SetAnchoredPosition(Vec2 position) { Write(&RectTransform::SetAnchoredPosition, position); }
    float AnchoredPositionX() const { return AnchoredPosition().x; }
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, AnchoredPositionY()}); }
    float AnchoredPositionY() const { return AnchoredPosition().y; }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({AnchoredPositionX(), y}); }
    Vec2 AnchorMin() const { return Read(&RectTransform::AnchorMin); }
    void SetAnchorMin(Vec2 anchor) { Write(&RectTransform::SetAnchors, anchor, AnchorMax()); }
    Vec2 AnchorMax() const { return Read(&RectTransform::AnchorMax); }
    void SetAnchorMax(Vec2 anchor) { Write(&RectTransform::SetAnchors, AnchorMin(), anchor); }
    Vec2 Pivot() const { return Read(&RectTransform::Pivot); }
    void SetPivot(Vec2 pivot) { Write(&RectTransform::SetPivot, pivot); }
    float PivotX() const { return Pivot().x; }
    void SetPivotX(float x) { SetPivot({x, PivotY()}); }
    float PivotY() const { return Pivot().y; }
    void SetPivotY(float y) { SetPivot({PivotX(), y}); }

    // All four offsets are distances inwards from the edges of the anchor box.
    float OffsetLeft() const { return Read(&RectTransform::OffsetMin).x; }
    void SetOffsetLeft(float left) { SetInsets(left, OffsetBottom(), OffsetRight(), OffsetTop()); }
    float OffsetBottom() const { return Read(&RectTransform::OffsetMin).y; }
    void SetOffsetBottom(float bottom) { SetInsets(OffsetLeft(), bottom, OffsetRight(), OffsetTop()); }
    float OffsetRight() const { return -Read(&RectTransform::OffsetMax).x; }
    void SetOffsetRight(float right) { SetInsets(OffsetLeft(), OffsetBottom(), right, OffsetTop()); }
    float OffsetTop() const { return -Read(&RectTransform::OffsetMax).y; }
    void SetOffsetTop(float top) { SetInsets(OffsetLeft(), OffsetBottom(), OffsetRight(), top); }

    /// In degrees, from 0 to 360.
    float Rotation2D() const;
    void SetRotation2D(float degrees);

    /// Added on first use, as is the sorting group.
    CanvasGroup& GetCanvasGroup();
    SortingGroup& GetSortingGroup();
    virtual float Opacity() { return GetCanvasGroup().Alpha; }
    virtual void SetOpacity(float opacity) { GetCanvasGroup().Alpha = opacity; }
    virtual void SetSortingLayerName(std::string_view layerName);
    virtual void SetOrder(int order);
    void SetSortingOrder(std::string_view layerName, int order);

    /// Kills the tweens of the object, and those of its canvas group if that was reached through this node.
    virtual void StopAllActions();
    void RemoveAllChildren() { Node().DestroyChildren(); }

protected:
    void OnDestroy() override { StopAllActions(); }

private:
    void SetInsets(float left, float bottom, float right, float top) {
        Write(&RectTransform::SetOffsets, Vec2(left, bottom), -Vec2(right, top));
    }

    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace Zendal3D
