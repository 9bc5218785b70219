/*
 * Treats a scroll view's normalised position as a row of equally spaced stops and glides between
 * them. InitPage must run first, since it finds the scroll view and counts the pages; until then
 * the page count of zero keeps drags and the automatic advance from moving anything. ScrollToPage
 * only records where a move starts and resets its timer, and Update then does the moving, frame by
 * frame.
 */
#include "framework/widgets/scrolling/PageScrollview.h"

namespace Zendal3D {

void PageScrollview::InitPage(int index, int pageCount, Action<int> onPageChanged) {
    _rect = Get<ScrollRect>();
    if (!_rect) {
        Log::Info("不存在组件ScrollRect");
        return;
    }
    _currentindex = index;
    _pagecount = pageCount > 0 ? pageCount : _rect->Content->Node().ChildCount();
    _onPageChanged = std::move(onPageChanged);
    if (_pagecount == 1) {
        Log::Info("只有一页 不用滚动");
    }
}

// Needs at least two pages, as it divides by the count less one. Of five pages, page 1 lies at
// 0.25 horizontally but at 0.75 vertically, where page 0 is at 1.
float PageScrollview::PositionOf(int page) const {
    const float share = static_cast<float>(page) / static_cast<float>(_pagecount - 1);
    return PageAxis() == kHorizontal ? share : 1 - share;
}

void PageScrollview::ScrollToPage(int page) {
    if (_pagecount < 2) {
        return;
    }
    if (page != _currentindex) {
        _onPageChanged(page);
    }
    _currentindex = page;
    _timer = 0;
    _startmovepos = _rect->NormalizedPosition()[PageAxis()];
}

void PageScrollview::OnEndDrag(const PointerEventData&) {
    _autotimer = 0;
    _isDraging = false;
    if (_pagecount > 1) {
        const float position = _rect->NormalizedPosition()[PageAxis()];
        const auto gap = [&](int page) { return std::abs(PositionOf(page) - position); };
        // The nearest page wins, and the lower one on a tie: of three pages, a position of 0.6 is
        // 0.1 from page 1 and 0.4 from page 2.
        ScrollToPage(std::ranges::min(std::views::iota(0, _pagecount), {}, gap));
    }
}

void PageScrollview::Update() {
    if (_timer < 1) {
        _timer += Time::Delta() * MoveRate;
        _rect->SetNormalizedPosition(PageAxis(), Lerp(_startmovepos, PositionOf(_currentindex), Clamp01(_timer)));
    }
    // The wait grows only while no drag is on, because the addition comes last in the condition.
    if (_pagecount > 0 && IsAutoScrol && !_isDraging && (_autotimer += Time::Delta()) > AutoTime) {
        _autotimer = 0;
        const int next = (_currentindex + 1) % _pagecount;
        Log::Info("currentindex:{0}111111", next);
        ScrollToPage(next);
    }
}

void PageScrollview::Expose(Fields& fields) {
    fields("moveRate", MoveRate);
    fields("auto", IsAutoScrol);
    fields("autoTime", AutoTime);
    fields("mode", Type);
}

}  // namespace Zendal3D
