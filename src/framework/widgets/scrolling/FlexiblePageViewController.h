#pragma once

#include "engine/ui/controls/ScrollRect.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// The dot of one page, with the children "Select" and "Default".
class IndicatorItem final : public Component {
public:
    void ShowSelect() { Show(true); }
    void ShowDefault() { Show(false); }

private:
    void Show(bool isSelected);
};

/// Makes pages of the children of a scroll view's content. A long drag or a flick turns a page, and left alone they
/// turn back and forth by themselves.
class FlexiblePageViewController final : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    float SnapSpeed = 10;
    /// The speed above which a short drag turns the page.
    float SwipeThreshold = 50;
    float PagePadding = 20;
    float AutoScrollDelay = 5;
    Event<int> OnPageChanged;

    void GoToPage(int pageIndex);
    void NextPage() { GoToPage(_currentPage + 1); }
    void PreviousPage() { GoToPage(_currentPage - 1); }
    int GetCurrentPage() const { return _currentPage; }
    int GetPageCount() const { return static_cast<int>(_pagePositions.size()); }
    /// Lays the pages out afresh in the next frame, and returns to the first.
    void OnRectTransformDimensionsChange();

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void Expose(Fields& fields) override;

protected:
    void Start() override { RestartAutoScroll(); }
    void OnRectChanged() override { OnRectTransformDimensionsChange(); }

private:
    void Update() override;
    Routine Initialize();
    void LayOutPages();
    void BuildIndicators();
    void UpdateIndicators();
    int PageAfterDrag(float distance) const;
    void RestartAutoScroll();
    Routine AutoScroll();

    Ref<GameObject> _indicatorPrefab;
    Ref<GameObject> _indicatorParent;
    Ref<ScrollRect> _scrollRect;
    /// The left edge of each page.
    std::vector<float> _pagePositions;
    std::vector<Ref<IndicatorItem>> _indicators;
    int _currentPage = 0;
    bool _isDragging = false;
    bool _isForward = true;
    Vec2 _dragStartPos{};
    RoutineHandle _autoScrollCoroutine;
};

}  // namespace Zendal3D
