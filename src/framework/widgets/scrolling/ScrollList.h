#pragma once

#include "engine/ui/controls/ScrollRect.h"
#include "framework/widgets/ZDNode.h"

namespace Zendal3D {

/// A scroll view that reports its drags, and that a touch stops even when a tween moves it.
class ScrollView : public ScrollRect, public IPointerUpHandler {
public:
    Event<const PointerEventData&> OnScrollBeginDrag;
    Event<const PointerEventData&> OnScrollEndDrag;
    /// The flag tells whether the touch was a drag.
    Event<const PointerEventData&, bool> OnScrollEndTouch;
    bool IsDragging = false;

    void OnInitializePotentialDrag(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
};

/// An entry of a ScrollList.
class ScrollListItem : public ZDNode {
public:
    virtual Vec2 Size() const { return GetRectTransform()->Size(); }
    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }
};

/// Lines the entries of a ScrollList up, centred on its own origin.
class ScrollListContent final : public ZDNode {
public:
    float Space = 0;
    float PaddingHead = 0;
    float PaddingTail = 0;
    /// How far outside the view an entry stays shown.
    float Sensitive = 5;
    std::vector<Ref<ScrollListItem>> Items;

    bool IsHorizontal() const;
    void ResetItem();
    void CheckItemActiveHorizontal(float viewEdgeMin, float viewEdgeMax);
    void Expose(Fields& fields) override;
};

/// A scroll view over a row of entries, of which only those near the view are active.
class ScrollList final : public ScrollView {
public:
    void Init();
    const Ref<ScrollListContent>& ListContent() const { return _listContent; }
    void ResetItem();
    void OnScroll1(Vec2 normalizedPos);

private:
    Ref<ScrollListContent> _listContent;
};

}  // namespace Zendal3D
