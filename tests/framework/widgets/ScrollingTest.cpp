/*
 * Drives paging and list widgets on a test canvas through direct calls, simulated drags and
 * stepped time, and checks where their content comes to rest. The fixtures share one builder for
 * the view, its content and the children. The page fixtures then add a controller and record each
 * page it reports, so a test can compare the order of turns as well as the position. The current
 * page changes before the row has moved there, so tests step further frames before they read a
 * resting position.
 */
#include "engine/ui/Image.h"
#include "framework/widgets/WidgetHooks.h"
#include "framework/widgets/scrolling/FlexiblePageViewController.h"
#include "framework/widgets/scrolling/MyScrollRect.h"
#include "framework/widgets/scrolling/PageScrollview.h"
#include "framework/widgets/scrolling/ScrollList.h"
#include "support/CanvasTest.h"

namespace Game {
namespace {

class Scrolling : public CanvasTest {
protected:
    static Ref<GameObject> AddRect(const std::string& name, Vec2 size, const Ref<GameObject>& parent) {
        const auto node = GameObject::Create(name, parent);
        node->Add<RectTransform>()->SetSize(size);
        return node;
    }

    /// A view as large as the screen that takes touches, over a content with a child of each of these widths.
    template <class Scroll>
    Ref<Scroll> AddScroll(std::initializer_list<float> widths) {
        const auto view = AddRect("Scroll", Vec2(kSide), _root);
        view->Add<Image>();
        const auto scroll = view->Add<Scroll>();
        // The content starts no larger than the view. The page controller widens it when it lays
        // out its pages, and the other fixtures and tests set a size themselves or have the list
        // compute it.
        const auto content = AddRect("Content", Vec2(kSide), view);
        scroll->Content = content->Get<RectTransform>();
        scroll->Vertical = false;
        for (const float width : widths) {
            AddRect("Page", {width, kSide}, content);
        }
        return scroll;
    }

    // Falls below zero as the row moves left to show later pages.
    static float ContentX(const ScrollRect& scroll) { return scroll.Content->AnchoredPosition().x; }
};

/// A page view of pages of these widths, laid out as its owner does when it shows it.
class PageView : public Scrolling, public Trackable {
protected:
    void Make(std::initializer_list<float> widths) {
        _scroll = AddScroll<ScrollRect>(widths);
        _pages = _scroll->Node().Add<FlexiblePageViewController>();
        // Bound before the first layout, so a page event raised by the layout itself would land in
        // `_turns` and break the exact lists that the tests expect.
        _pages->OnPageChanged += Bind(this, [this](int page) { _turns.push_back(page); });
        _pages->OnRectTransformDimensionsChange();
        Frame();
    }

    /// Ends a drag by `distance` pixels begun at the centre, with the view moving at `speed`.
    void Fling(float distance, float speed) {
        // These calls go straight to the controller, so the content does not move with the drag:
        // only the two positions and the velocity tell the controller what happened. The velocity
        // is set between them because the controller judges it when the drag ends.
        _pages->OnBeginDrag({.Position = {}});
        _scroll->Velocity = {speed, 0};
        _pages->OnEndDrag({.Position = {distance, 0}});
    }

    Ref<ScrollRect> _scroll;
    Ref<FlexiblePageViewController> _pages;
    std::vector<int> _turns;
};

TEST_F(PageView, LaysItsPagesSideBySideAndSnapsToTheCurrentOne) {
    Make({300, 400, 300});
    ASSERT_EQ(_pages->GetPageCount(), 3);
    std::vector<float> centres;
    for (const auto& page : _scroll->Content->Node().ChildList()) {
        centres.push_back(page->GetRectTransform()->AnchoredPosition().x);
    }
    // Each page takes its width and a gap of 20: the second centre is 300 + 20 + 400 / 2 = 520 and
    // the third 320 + 420 + 300 / 2 = 890. The last page has its gap too, hence the width of 320 +
    // 420 + 320 = 1060.
    EXPECT_EQ(centres, (std::vector<float>{150, 520, 890}));
    EXPECT_EQ(_scroll->Content->Width(), 1060);
    EXPECT_TRUE(_scroll->IsEnabled());

    _pages->GoToPage(2);
    // The last page is 2, so this request is ignored: the row still comes to rest at -(320 + 420)
    // = -740, and no turn to 3 is recorded.
    _pages->GoToPage(3);
    Frame(120);
    EXPECT_EQ(ContentX(*_scroll), -740);
    _pages->PreviousPage();
    Frame(3);
    // Three frames after the call the row is still more than 100 short of page 1 at -320, which
    // shows that it glides there and does not jump.
    EXPECT_LT(ContentX(*_scroll), -320 - 100);
    Frame(120);
    EXPECT_EQ(ContentX(*_scroll), -320);
    EXPECT_EQ(_turns, (std::vector{2, 1}));
}

TEST_F(PageView, ADragTurnsAPageByItsLengthOrByItsSpeed) {
    Make({300, 300, 300});
    struct Case {
        int From;
        float Distance;
        float Speed;
        int To;
    };
    // Sixty pixels are too short to turn by length, so speed decides there: 40 is too slow and 80
    // is enough. At 160 pixels the length decides, even against an opposite speed, as in the
    // fourth case. The fifth and sixth drag past the first and the last page and stay.
    const Case cases[] = {
        {0, -60, -40, 0}, {0, -60, -80, 1}, {0, -160, 0, 1}, {0, -160, 80, 1},
        {0, 160, 80, 0},  {2, -160, 0, 2},  {1, 60, 80, 0},
    };
    for (const auto& [from, distance, speed, to] : cases) {
        _pages->GoToPage(from);
        // Lets the row arrive at the starting page, so that the last case's movement has no part
        // in the next drag.
        Frame(120);
        Fling(distance, speed);
        EXPECT_EQ(_pages->GetCurrentPage(), to) << from << " " << distance << " " << speed;
        EXPECT_EQ(_scroll->Velocity, Vec2()) << "the view coasts on";
    }
    // Left where a drag put it, the row goes to the page nearest to it.
    _pages->GoToPage(0);
    Frame(120);
    // The pages rest at 0, -320 and -640. From -200 it is 120 to page 1 and 200 to page 0, so a
    // drag without length or speed still ends on page 1.
    _scroll->Content->SetAnchoredPosition({-200, 0});
    Fling(0, 0);
    EXPECT_EQ(_pages->GetCurrentPage(), 1);
}

TEST_F(PageView, AFingerDragsTheRowAndLetsItSnapToTheNextPage) {
    Make({300, 300, 300});
    Drag({90, 0}, {-90, 0});
    EXPECT_EQ(_pages->GetCurrentPage(), 1);
    Frame(120);
    EXPECT_EQ(ContentX(*_scroll), -320);
    // A short flick turns it back.
    Drag({-20, 0}, {20, 0});
    Frame(120);
    EXPECT_EQ(_pages->GetCurrentPage(), 0);
    EXPECT_EQ(ContentX(*_scroll), 0);
}

TEST_F(PageView, TurnsByItselfBackAndForthAndWaitsAfterADrag) {
    Make({300, 300, 300});
    // Five turns in 25.1 seconds fit a wait of five seconds, with a tenth to spare for the last
    // one. The direction reverses at either end: 1, 2, then back over 1 to 0, then 1 again.
    StepSeconds(25.1f);
    EXPECT_EQ(_turns, (std::vector{1, 2, 1, 0, 1}));

    StepSeconds(3);
    // By the next check some six seconds have passed since the last turn but only three since this
    // drag, so a wait not restarted would have turned the page. The 2.1 seconds after that bring
    // the wait since the drag to 5.1.
    Fling(0, 0);
    StepSeconds(3);
    EXPECT_EQ(_turns.size(), 5u) << "the wait starts again with the drag";
    StepSeconds(2.1f);
    EXPECT_EQ(_turns.back(), 2);
}

TEST_F(PageView, AlonePageNeitherScrollsNorTurns) {
    Make({300});
    EXPECT_EQ(_pages->GetPageCount(), 1);
    EXPECT_FALSE(_scroll->IsEnabled());
    StepSeconds(11);
    // Both the length and the speed are enough to turn a page in a row of several, so only the
    // lack of a second page holds this one.
    Fling(-160, -80);
    _pages->NextPage();
    EXPECT_EQ(_pages->GetCurrentPage(), 0);
    EXPECT_TRUE(_turns.empty());
}

class PagedList : public Scrolling, public Trackable {
protected:
    PagedList() {
        _scroll = AddScroll<ScrollRect>({300, 300, 300, 300});
        // Four views wide, the content can travel three, so page n rests at a normalized position
        // of n / 3.
        _scroll->Content->SetWidth(4 * kSide);
        _pages = _scroll->Node().Add<PageScrollview>();
        _pages->MoveRate = 4;
    }

    float Position() const { return _scroll->HorizontalNormalizedPosition(); }

    Ref<ScrollRect> _scroll;
    Ref<PageScrollview> _pages;
    std::vector<int> _turns;
};

TEST_F(PagedList, AdvancesRoundThePagesAndSnapsToTheNearestAfterADrag) {
    // Starts on page 3, the last of four counted from zero. The position is set to 1 to match, and
    // the next turn by itself goes round to page 0.
    _pages->InitPage(3, 4, Bind(this, [this](int page) { _turns.push_back(page); }));
    _scroll->SetHorizontalNormalizedPosition(1);
    StepSeconds(2.1f);
    EXPECT_EQ(_turns, std::vector{0});
    StepSeconds(0.3f);
    EXPECT_NEAR(Position(), 0, 1e-4f);

    _pages->OnBeginDrag({});
    // 0.4 lies 0.07 from page 1 at 1/3 and 0.27 from page 2 at 2/3, so letting go must snap to
    // page 1. The three seconds before that are longer than the 2.1 that were enough for a turn
    // above.
    _scroll->SetHorizontalNormalizedPosition(0.4f);
    StepSeconds(3);
    EXPECT_NEAR(Position(), 0.4f, 1e-4f) << "no page turns under a finger";
    _pages->OnEndDrag({});
    StepSeconds(0.3f);
    EXPECT_NEAR(Position(), 1.f / 3, 1e-4f);
    EXPECT_EQ(_turns, (std::vector{0, 1}));
}

TEST_F(PagedList, OfOnePageStaysPut) {
    _pages->InitPage(0, 1, Bind(this, [this](int page) { _turns.push_back(page); }));
    // Halfway is no resting place of a page, so a snap or a turn would show as a change of
    // position.
    _scroll->SetHorizontalNormalizedPosition(0.5f);
    StepSeconds(5);
    _pages->OnBeginDrag({});
    _pages->OnEndDrag({});
    StepSeconds(1);
    EXPECT_NEAR(Position(), 0.5f, 1e-4f);
    EXPECT_TRUE(_turns.empty());
}

TEST_F(Scrolling, AListOverTheHomePagerLetsADragAcrossItsDirectionGo) {
    const auto makeList = [this] {
        const auto list = AddScroll<MyScrollRect>({});
        list->Horizontal = false;
        list->Vertical = true;
        list->Content->SetSize({kSide, 1000});
        list->SetVerticalNormalizedPosition(1);
        Frame();
        return list;
    };
    auto& hooks = WidgetHooks::Instance();
    // The hooks are one shared instance, so the former one is kept and put back on the last line.
    // The checks in this test are EXPECTs, which carry on after a failure; an ASSERT would return
    // early and leave the replacement to later tests.
    const auto hadPager = std::exchange(hooks.HasHomePager, [] { return true; });
    const auto list = makeList();
    const float top = list->Content->AnchoredPosition().y;
    // 80 across and 60 up is mainly sideways, so the list leaves it alone and keeps its position.
    // The next drag, 10 across and 80 up, is the list's own.
    Drag({40, 0}, {-40, 60});
    Frame(60);
    EXPECT_EQ(list->Content->AnchoredPosition().y, top);
    Drag({0, -40}, {10, 40});
    EXPECT_GT(list->Content->AnchoredPosition().y, top + 40);

    list->DisableOverride();
    // Back to the top, so that the same diagonal drag as before is measured from `top` again.
    list->SetVerticalNormalizedPosition(1);
    Drag({40, 0}, {-40, 60});
    EXPECT_GT(list->Content->AnchoredPosition().y, top + 30);

    // Away from the home screen every drag scrolls the list.
    list->Node().Destroy();
    hooks.HasHomePager = [] { return false; };
    const auto away = makeList();
    Drag({40, 0}, {-40, 60});
    EXPECT_GT(away->Content->AnchoredPosition().y, top + 30);
    hooks.HasHomePager = hadPager;
}

TEST_F(Scrolling, ARowListCentresItsItemsAndShowsOnlyThoseInView) {
    const auto list = AddScroll<ScrollList>({});
    list->GetRectTransform().SetSize({100, 100});
    for (int i = 0; i < 3; ++i) {
        AddRect("Item", {100, 100}, list->Content->Node())->Add<ScrollListItem>();
    }
    list->Init();
    ScrollListContent& row = *list->ListContent();
    row.PaddingHead = row.PaddingTail = 10;
    row.Space = 5;
    list->ResetItem();
    // 10 + 3 * 100 + 2 * 5 + 10 = 330: the space stands only between items. The centres are
    // measured from the middle of the row and lie 100 + 5 apart.
    EXPECT_EQ(list->Content->Width(), 330);
    std::vector<float> centres;
    for (const Ref<ScrollListItem>& item : row.Items) {
        centres.push_back(item->PositionX());
    }
    EXPECT_EQ(centres, (std::vector<float>{-105, 0, 105}));

    const auto shown = [&] {
        std::string marks;
        for (const Ref<ScrollListItem>& item : row.Items) {
            marks += item->Node().IsActiveSelf() ? 'x' : '.';
        }
        return marks;
    };
    // The view shows 100 of 330, and the items span 10 to 110, 115 to 215 and 220 to 320. At 0 it
    // covers 0 to 100, at 1 it covers 230 to 330, and at 0.5 exactly 115 to 215, so one item is in
    // view each time.
    list->OnScroll1({0, 0});
    EXPECT_EQ(shown(), "x..");
    list->OnScroll1({1, 0});
    EXPECT_EQ(shown(), "..x");
    list->OnScroll1({0.5f, 0});
    EXPECT_EQ(shown(), ".x.");
}

}  // namespace
}  // namespace Game
