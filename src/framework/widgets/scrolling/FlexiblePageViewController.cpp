/*
 * Runs a horizontal pager whose pages may differ in width. Initialize lays the pages out and
 * records where each starts, and everything after relies on those positions. Drags, indicator
 * buttons and auto-scroll only choose _currentPage; Update then glides the content towards it on
 * each frame without a drag. Layout must therefore run before a drag or a page change can work.
 */
#include "framework/widgets/scrolling/FlexiblePageViewController.h"

#include "engine/ui/controls/Button.h"

namespace Zendal3D {

void IndicatorItem::Show(bool isSelected) {
    // Either child may be absent, and is then skipped.
    for (const auto& [name, isShown] : {std::pair("Select", isSelected), std::pair("Default", !isSelected)}) {
        if (const Ref<GameObject> child = Find(name)) {
            child->SetActive(isShown);
        }
    }
}

void FlexiblePageViewController::OnRectTransformDimensionsChange() {
    if (Node().IsActive()) {
        StartRoutine(Initialize());
    }
}

Routine FlexiblePageViewController::Initialize() {
    // The layout starts a frame after the size change, so it reads the widths as they stand by
    // then.
    co_await NextFrame();
    _scrollRect = Child<ScrollRect>(".");
    LayOutPages();
    BuildIndicators();
    _scrollRect->Enable(GetPageCount() > 1);
}

void FlexiblePageViewController::LayOutPages() {
    constexpr Vec2 kLeft{0, 0.5f};
    RectTransform& content = *_scrollRect->Content;
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot(kLeft);
    _pagePositions.clear();
    float x = 0;
    for (const auto& child : content.Node().ChildList()) {
        RectTransform& page = UiComponent::RectOf(*child);
        page.SetAnchors(kLeft, kLeft);
        page.SetPivot(Vec2(0.5f));
        // The pivot is the page's centre, hence the half width. With pages 300 wide and a padding
        // of 20, the starts are 0 and 320, the centres 150 and 470, and the content is 640 wide.
        page.SetAnchoredPosition({x + page.Width() / 2, 0});
        _pagePositions.push_back(x);
        x += page.Width() + PagePadding;
    }
    content.SetWidth(x);
    content.SetAnchoredPosition({});
    // Set directly, so a new layout returns to the first page without running OnPageChanged.
    _currentPage = 0;
}

void FlexiblePageViewController::BuildIndicators() {
    if (!_indicatorPrefab || !_indicatorParent || GetPageCount() < 2) {
        return;
    }
    _indicatorParent->DestroyChildren();
    _indicators.clear();
    for (int page = 0; page < GetPageCount(); ++page) {
        const Ref<GameObject> indicator = _indicatorPrefab->Clone(_indicatorParent);
        indicator->SetActive(true);
        _indicators.push_back(indicator->Get<IndicatorItem>());
        if (const Ref<Button> button = indicator->Get<Button>()) {
            // Captures page by value, so each button keeps its own number after the loop moves on.
            button->OnClick.Add(Bind(this, [this, page] { GoToPage(page); }));
        }
    }
    UpdateIndicators();
}

void FlexiblePageViewController::UpdateIndicators() {
    for (int page = 0; const Ref<IndicatorItem>& indicator : _indicators) {
        // The count advances even for an indicator without an IndicatorItem, so the later ones
        // still match their pages.
        if (const bool isCurrent = page++ == _currentPage; indicator) {
            isCurrent ? indicator->ShowSelect() : indicator->ShowDefault();
        }
    }
}

void FlexiblePageViewController::GoToPage(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= GetPageCount()) {
        return;
    }
    // Choosing the current page again runs no event.
    if (std::exchange(_currentPage, pageIndex) != pageIndex) {
        OnPageChanged.Run(pageIndex);
    }
    UpdateIndicators();
}

void FlexiblePageViewController::OnBeginDrag(const PointerEventData& eventData) {
    if (GetPageCount() > 1) {
        _isDragging = true;
        _dragStartPos = eventData.Position;
        // Starts the wait afresh, so auto-scroll does not turn the page straight after a drag.
        RestartAutoScroll();
    }
}

void FlexiblePageViewController::OnEndDrag(const PointerEventData& eventData) {
    if (std::exchange(_isDragging, false)) {
        // Must come before StopMovement, since PageAfterDrag reads the scroll velocity. A result
        // past either end is refused by GoToPage, and Update glides back to the current page.
        GoToPage(PageAfterDrag(eventData.Position.x - _dragStartPos.x));
        _scrollRect->StopMovement();
    }
}

int FlexiblePageViewController::PageAfterDrag(float distance) const {
    const RectTransform& content = *_scrollRect->Content;
    const float speed = _scrollRect->Velocity.x;
    // Half the current page's width counts as a long drag, whose direction then outranks the
    // speed. On a page 300 wide, a drag of -160 goes to the next page, and one of -40 does so only
    // if the speed is negative and beyond SwipeThreshold.
    const bool isLong = std::abs(distance) > content.Node().ChildAt(_currentPage)->GetRectTransform()->Width() / 2;
    if (isLong || std::abs(speed) > SwipeThreshold) {
        return _currentPage + ((isLong ? distance : speed) > 0 ? -1 : 1);
    }
    // A page is in place when the content stands at minus its start, so the sum is its distance.
    // At -100, with starts 0 and 320, the gaps are 100 and 220 and the first page wins.
    const auto gap = [&](float position) { return std::abs(content.AnchoredPosition().x + position); };
    return static_cast<int>(std::ranges::min_element(_pagePositions, {}, gap) - _pagePositions.begin());
}

void FlexiblePageViewController::Update() {
    constexpr float kSnapDistance = 0.05f;
    if (_isDragging || _pagePositions.empty()) {
        return;
    }
    const Vec2 now = _scrollRect->Content->AnchoredPosition();
    const float target = -_pagePositions[_currentPage];
    // Each frame covers a share of the remaining distance: 0.02 seconds at a speed of 10 covers a
    // fifth. The clamp prevents overshoot on a long frame, and the last 0.05 is closed in one
    // step, as the shares alone would only creep closer.
    const float share = std::abs(now.x - target) < kSnapDistance ? 1 : Clamp01(Time::Delta() * SnapSpeed);
    _scrollRect->Content->SetAnchoredPosition({Lerp(now.x, target, share), now.y});
}

void FlexiblePageViewController::RestartAutoScroll() {
    // Stops the old routine first, or two would turn pages side by side.
    _autoScrollCoroutine.Stop();
    _autoScrollCoroutine = StartRoutine(AutoScroll());
}

Routine FlexiblePageViewController::AutoScroll() {
    for (;;) {
        co_await Seconds(AutoScrollDelay);
        if (!_isDragging) {
            // Keeps its direction until an end is reached, then turns back. Three pages, starting
            // forward from the first, run 0, 1, 2, 1, 0, 1.
            _isForward = _isForward ? _currentPage < GetPageCount() - 1 : _currentPage < 1;
            _isForward ? NextPage() : PreviousPage();
        }
    }
}

void FlexiblePageViewController::Expose(Fields& fields) {
    fields("snapSpeed", SnapSpeed);
    fields("swipeThreshold", SwipeThreshold);
    fields("padding", PagePadding);
    fields("autoDelay", AutoScrollDelay);
    fields("indicator", _indicatorPrefab);
    fields("indicators", _indicatorParent);
}

}  // namespace Zendal3D
