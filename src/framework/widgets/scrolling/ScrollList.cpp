/*
 * Adds drag events to a scroll view, and builds on it a list that switches its entries on and off
 * as they pass the view. Init has to run before ResetItem, because it finds or adds the content
 * component that holds the entries. ResetItem collects and places them; after that each scroll
 * change hands the visible span to the content, which shows or hides every entry. Only a
 * horizontal list does this switching.
 */
#include "framework/widgets/scrolling/ScrollList.h"

#include "engine/tween/Tween.h"

namespace Zendal3D {

void ScrollView::OnInitializePotentialDrag(const PointerEventData&) {
    StopMovement();
    Tween::KillOf(this);
}

void ScrollView::OnBeginDrag(const PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    IsDragging = true;
    OnScrollBeginDrag.Run(eventData);
}

void ScrollView::OnEndDrag(const PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    IsDragging = false;
    OnScrollEndDrag.Run(eventData);
}

void ScrollView::OnPointerUp(const PointerEventData& eventData) {
    // IsDragging still reads true below only if OnEndDrag has not cleared it yet, so the flag of
    // the event depends on the pointer-up coming first.
    ScrollRect::OnEndDrag(eventData);
    OnScrollEndTouch.Run(eventData, IsDragging);
}

bool ScrollListContent::IsHorizontal() const {
    const Ref<ScrollList> list = Node().GetInParents<ScrollList>();
    return list && list->Horizontal;
}

// Sums the length first, then places each entry from the near end, with positions counted from the
// content's middle. Two entries 100 wide with a Space of 10, a head of 20 and no tail make 230:
// the first starts at 20 - 115 = -95, the second at 15, and the row ends at 115. Call it again
// after adding, removing or resizing entries.
void ScrollListContent::ResetItem() {
    const Axis axis = IsHorizontal() ? kHorizontal : kVertical;
    Items.clear();
    float total = PaddingHead + PaddingTail;
    for (const auto& child : Node().ChildList()) {
        if (const Ref<ScrollListItem> item = child->Get<ScrollListItem>()) {
            total += (Items.empty() ? 0 : Space) + item->Size()[axis];
            Items.push_back(item);
        } else {
            Log::Info("ScrollListContent's child need IScrollListItem");
        }
    }
    axis == kHorizontal ? SetWidth(total) : SetHeight(total);
    float start = PaddingHead - total / 2;
    for (const Ref<ScrollListItem>& item : Items) {
        const Vec2 toPivot = item->Size() * item->Pivot();
        item->SetPosition2D(axis == kHorizontal ? Vec2(start + toPivot.x, -toPivot.y) : Vec2(0, start + toPivot.y));
        start += item->Size()[axis] + Space;
    }
}

void ScrollListContent::CheckItemActiveHorizontal(float viewEdgeMin, float viewEdgeMax) {
    for (const Ref<ScrollListItem>& item : Items) {
        const float left = item->PositionX() + item->GetRectTransform()->LocalRect().min.x;
        const bool isNear = left < viewEdgeMax + Sensitive && left + item->Size().x > viewEdgeMin - Sensitive;
        isNear ? item->Show() : item->Hide();
    }
}

void ScrollListContent::Expose(Fields& fields) {
    fields("space", Space);
    fields("head", PaddingHead);
    fields("tail", PaddingTail);
    fields("sensitive", Sensitive);
}

void ScrollList::Init() {
    if (Content) {
        _listContent = Content->Node().GetOrAdd<ScrollListContent>();
    }
    OnValueChanged.Add(Bind(this, &ScrollList::OnScroll1));
}

void ScrollList::ResetItem() {
    if (_listContent) {
        _listContent->ResetItem();
    }
}

void ScrollList::OnScroll1(Vec2 normalizedPos) {
    if (Horizontal && _listContent) {
        const float viewWidth = GetRectTransform().Width();
        // Gives the view's left edge in the coordinates that ResetItem places entries in. For
        // content 1000 wide, a view of 400 and a position of 0.5 it is -500 + 600 * 0.5 = -200, so
        // the view spans -200 to 200.
        const float left = -Content->Width() / 2 + (Content->Width() - viewWidth) * normalizedPos.x;
        _listContent->CheckItemActiveHorizontal(left, left + viewWidth);
    }
}

}  // namespace Zendal3D
