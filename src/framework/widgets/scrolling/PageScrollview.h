#pragma once

#include "engine/ui/controls/ScrollRect.h"
#include "framework/Prelude.h"

namespace Zendal3D {

NAMED_ENUM(ScrolType, HorizontalType = 0, VerticalType);

/// Snaps a scroll view to equal pages after a drag, and may advance them by itself.
class PageScrollview final : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    /// The share of a move that a second covers.
    float MoveRate = 0.3f;
    bool IsAutoScrol = true;
    float AutoTime = 2;
    ScrolType Type = ScrolType::HorizontalType;

    /// A `pageCount` below 1 means a page for each child of the content.
    void InitPage(int index, int pageCount, Action<int> onPageChanged);
    void ScrollToPage(int page);

    void OnBeginDrag(const PointerEventData&) override { _isDraging = true; }
    void OnEndDrag(const PointerEventData& eventData) override;
    void Expose(Fields& fields) override;

private:
    void Update() override;
    Axis PageAxis() const { return Type == ScrolType::HorizontalType ? kHorizontal : kVertical; }
    float PositionOf(int page) const;

    Ref<ScrollRect> _rect;
    Action<int> _onPageChanged;
    int _pagecount = 0;
    int _currentindex = 0;
    /// The progress of the move; 1 when there is none.
    float _timer = 1;
    float _startmovepos = 0;
    float _autotimer = 0;
    bool _isDraging = false;
};

}  // namespace Zendal3D
