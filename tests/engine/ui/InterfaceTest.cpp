/*
 * Checks the interface end to end: simulated fingers go in, and clicks, control states and
 * rendered colours come out. Tests build panels with AddPanel, mostly under the fixture's root,
 * and give them buttons that each append a letter to `_clicks`, so one string tells which button
 * answered and in what order. Positions are offsets from the centre of the screen, y upwards.
 * Panels differ in colour, so that ShownAt can tell which of them is on top at a point, and
 * drawing can be compared with hits.
 */
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "support/CanvasTest.h"

namespace Game {
namespace {

constexpr uint32_t kBlack = 0x000000, kRed = 0xFF0000, kGreen = 0x00FF00, kWhite = 0xFFFFFF;

class Interface : public CanvasTest {
protected:
    Ref<GameObject> AddPanel(Vec2 size, Vec2 at = {}, const Ref<GameObject>& parent = nullptr,
                             uint32_t color = kWhite) {
        // Without a parent the panel goes under the root. Later siblings are drawn over earlier
        // ones, so the order of the calls decides what is on top.
        const auto panel = GameObject::Create("Panel", parent ? parent : _root);
        const auto rect = panel->Add<RectTransform>();
        rect->SetSize(size);
        rect->SetAnchoredPosition(at);
        panel->Add<Image>()->SetColor(Color::Hex(color));
        return panel;
    }

    /// Its clicks append `mark` to `_clicks`.
    Ref<Button> MakeButton(const Ref<GameObject>& panel, char mark) {
        const auto button = panel->Add<Button>();
        button->OnClick += Bind(button, [this, mark] { _clicks += mark; });
        return button;
    }

    // Each gesture begins on a frame of its own.
    static void Tap(Vec2 at = {}) {
        Frame();
        Finger(TouchPhase::Began, at);
        Finger(TouchPhase::Ended, at);
    }
    static void Drag(Vec2 from, Vec2 to) {
        Frame();
        CanvasTest::Drag(from, to);
    }

    // Each call renders the canvas once, which matters to tests that count drawings.
    uint32_t ShownAt(Vec2 at) const { return ColorAt(Shoot(), at / kPixelsPerUnit); }

    std::string _clicks;
};

TEST_F(Interface, AClickBubblesFromTheTopmostGraphicAndNeedsItsReleaseThere) {
    MakeButton(AddPanel({100, 100}), 'a');
    const auto front = MakeButton(AddPanel({60, 60}), 'b');
    // This panel has no button of its own, so a tap on it has to bubble up to 'b'.
    AddPanel({20, 20}, {}, front->Node());
    Tap();
    Tap({45, 0});
    // Pressed on 'b' but released outside both buttons, so neither is clicked.
    Drag({}, {90, 90});
    EXPECT_EQ(_clicks, "ba");
    // All three graphics under the centre are hit, not just the topmost. The point is given in
    // screen coordinates, hence half the side instead of zero.
    EXPECT_EQ(EventSystem::RaycastAll(Vec2(kSide) / 2.f).size(), 3);
}

TEST_F(Interface, ANestedCanvasOrdersBothDrawingAndHits) {
    const auto raised = MakeButton(AddPanel({100, 100}, {}, nullptr, kRed), 'r');
    MakeButton(AddPanel({100, 100}, {}, nullptr, kGreen), 'g');
    Tap();
    EXPECT_EQ(ShownAt({}), kGreen);

    const auto canvas = raised->Node().Add<Canvas>();
    raised->Node().Add<GraphicRaycaster>();
    // Red comes earlier among the siblings and so lay below green; its own sorting order now lifts
    // it for drawing and for taps alike.
    canvas->OverrideSorting = true;
    canvas->SetSortingOrder(1);
    Tap();
    EXPECT_EQ(ShownAt({}), kRed);
    EXPECT_EQ(_clicks, "gr");
}

TEST_F(Interface, GroupsAndTheLockWithholdClicks) {
    MakeButton(AddPanel({100, 100}), 'a');
    const auto group = MakeButton(AddPanel({100, 100}), 'b')->Node().Add<CanvasGroup>();
    group->Interactable = false;
    Tap();
    // The group refuses the click yet still blocks it, so 'a' below gets nothing until
    // BlocksRaycasts is off.
    EXPECT_EQ(_clicks, "");
    group->BlocksRaycasts = false;
    Tap();
    EXPECT_EQ(_clicks, "a");

    // A press does not outlive a lock.
    Finger(TouchPhase::Began, {});
    _events->Enable(false);
    Frame();
    _events->Enable(true);
    Finger(TouchPhase::Ended, {});
    EXPECT_EQ(_clicks, "a");
}

TEST_F(Interface, AHandlerMayDestroyItsButtonAndLockInput) {
    const auto button = MakeButton(AddPanel({100, 100}), 'a');
    // Added after the button's own handler, so the 'a' is written before the button goes. It is
    // bound to the event system, which outlives the button, and the second tap meets the lock.
    button->OnClick += Bind(_events, [&] {
        button->Node().DestroyNow();
        _events->Enable(false);
    });
    Tap();
    Tap();
    EXPECT_EQ(_clicks, "a");
}

TEST_F(Interface, AnInverseMaskShowsAndPassesWhatLiesBehindEachHole) {
    MakeButton(AddPanel({200, 200}, {}, nullptr, kGreen), 'g');
    const auto mask = AddPanel({40, 40}, {-50, 0})->Add<Mask>();
    // Neither shape may take taps itself, or a tap in a hole would stop there instead of reaching
    // the green button.
    mask->Node().Get<Image>()->RaycastTarget = false;
    mask->Inverse = true;
    const auto second = AddPanel({40, 40}, {50, 0})->Get<Image>();
    second->RaycastTarget = false;
    mask->AddShape(*second);
    // The position is relative to the mask at x = -50, so this panel is centred on the screen and
    // covers the green one except at the two holes.
    MakeButton(AddPanel({200, 200}, {50, 0}, mask->Node(), kRed), 'r');
    for (const float x : {-50, 0, 50}) {
        Tap({x, 0});
        EXPECT_EQ(ShownAt({x, 0}), x == 0 ? kRed : kGreen) << x;
    }
    EXPECT_EQ(_clicks, "grg");
}

TEST_F(Interface, AListClipsCoastsSpringsBackAndTakesTheDragFromItsButtons) {
    const auto scroll = AddPanel({100, 100})->Add<ScrollRect>();
    scroll->Node().Add<RectMask2D>();
    scroll->Horizontal = false;
    scroll->Content = MakeButton(AddPanel({100, 1000}, {}, scroll->Node(), kRed), 'a')->Node().Get<RectTransform>();
    // 1 is the top of the list and 0 the bottom.
    scroll->SetVerticalNormalizedPosition(1);
    // Content reaches down here, but the viewport ends at y = -50, so nothing is drawn and the tap
    // finds no button.
    Tap({0, -80});
    EXPECT_EQ(ShownAt({0, -80}), kBlack);
    EXPECT_EQ(ShownAt({0, -40}), kRed);

    // Pulling down at the top drags the content past its end; the position goes above 1 and
    // springs back within 90 frames.
    Drag({0, 40}, {0, -40});
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 1.01f);
    Frame(90);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 0.001f);

    Drag({0, -40}, {0, 40});
    const float released = scroll->VerticalNormalizedPosition();
    // The list coasts on after the finger has left: with 900 units to scroll, 0.05 is at least 45
    // more.
    Frame(30);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), released - 0.05f);
    // Both drags began on the button, but the list took them over, so they never became clicks.
    EXPECT_EQ(_clicks, "");
}

/// An image that counts the times that the canvas comes to draw it.
class CountedImage final : public Image {
public:
    // Grows by one for each rendering that reaches this image, so a row that was skipped keeps its
    // count.
    int Visits = 0;

    void DrawOnCanvas(Painter& painter, const Affine& toWorld, float alpha) override {
        ++Visits;
        Image::DrawOnCanvas(painter, toWorld, alpha);
    }
};

TEST_F(Interface, AListWalksOnlyTheRowsOfWhichSomethingCanShow) {
    const auto scroll = AddPanel({100, 100})->Add<ScrollRect>();
    scroll->Node().Add<RectMask2D>();
    scroll->Horizontal = false;
    const auto content = AddPanel({100, 1000}, {}, scroll->Node(), kBlack);
    scroll->Content = content->Get<RectTransform>();
    // Ten rows from the top, red and green in turn, each a button.
    std::vector<Ref<CountedImage>> rows;
    for (int row = 0; row < 10; ++row) {
        const auto node = GameObject::Create("Row", content);
        node->Add<RectTransform>()->SetSize({100, 100});
        // The content spans 500 up and down from its centre, so the rows' centres run from 450 to
        // -450.
        node->Get<RectTransform>()->SetAnchoredPosition({0, 450 - 100 * row});
        rows.push_back(node->Add<CountedImage>());
        rows.back()->SetColor(Color::Hex(row % 2 ? kGreen : kRed));
        MakeButton(node, static_cast<char>('0' + row));
    }
    // The second row lies below the viewport, but a tip of it reaches up into it.
    AddPanel({20, 60}, {0, 80}, rows[1]->Node());
    scroll->SetVerticalNormalizedPosition(1);

    EXPECT_EQ(ShownAt({30, -20}), kRed);
    // At the top the second row spans -150 to -50, outside the viewport, but its tip reaches from
    // -50 up to 10.
    EXPECT_EQ(ShownAt({0, -20}), kWhite);
    // Two calls of ShownAt, two renderings. The second row is visited as well, for the sake of its
    // child.
    EXPECT_EQ(rows[0]->Visits, 2);
    EXPECT_EQ(rows[1]->Visits, 2);
    EXPECT_EQ(rows[2]->Visits + rows[5]->Visits + rows[9]->Visits, 0);

    // Five ninths of the 900 units is 500 down from the top, which puts the sixth row, index 5,
    // exactly in the viewport.
    scroll->SetVerticalNormalizedPosition(4.f / 9);
    Frame();
    EXPECT_EQ(ShownAt({}), kGreen);
    EXPECT_EQ(rows[5]->Visits, 1);
    EXPECT_EQ(rows[0]->Visits, 2);
    Tap();
    // Just inside the row's upper edge at 50, so the same button answers.
    Tap({0, 49});
    EXPECT_EQ(_clicks, "55");
}

TEST_F(Interface, AGroupKeepsExactlyOneToggleOn) {
    const auto group = _root->Add<ToggleGroup>();
    const auto left = AddPanel({50, 50}, {-50, 0})->Add<Toggle>();
    const auto right = AddPanel({50, 50}, {50, 0})->Add<Toggle>();
    left->SetGroup(&*group);
    right->SetGroup(&*group);
    Tap({-50, 0});
    Tap({50, 0});
    // A second tap on the toggle that is on must not switch it off, or the group would have none.
    Tap({50, 0});
    EXPECT_FALSE(left->IsOn());
    EXPECT_TRUE(right->IsOn());
}

TEST_F(Interface, AFieldTakesTextOnlyWhenFocusedAndCountsCharactersNotBytes) {
    const auto field = AddPanel({100, 50})->Add<InputField>();
    field->CharacterLimit = 3;
    // Nothing is focused yet, so this text is dropped and must not turn up after the tap.
    Input::PostText("lost");
    Tap();
    Input::PostText("añéx\bz\n");
    Frame();
    // The limit lets in a, ñ and é and refuses x; the backspace removes é, which makes room for z,
    // and the newline ends the focus. Counted in bytes, añ alone would fill the limit.
    EXPECT_EQ(field->GetText(), "añz");
    EXPECT_FALSE(field->IsFocused());
}

/// A drop-down of 100 by 40 at the centre whose list opens below it, entries of 40 from y = -60 down.
TEST_F(Interface, ADropDownListsItsOptionsAndTellsOnlyOfAChosenChange) {
    RegisterUi();
    const auto dropDown = AddPanel({100, 40})->Add<DropDown>();
    dropDown->CaptionText = GameObject::CreateRect("Caption", dropDown->Node())->Add<Text>();
    // Spans y from -40 to -160, which holds three entries of 40 centred at -60, -100 and -140.
    dropDown->Template = AddPanel({100, 120}, {0, -100}, dropDown->Node());
    dropDown->Template->Add<VerticalLayoutGroup>();
    GameObject::CreateRect("Label", AddPanel({100, 40}, {}, dropDown->Template))->Add<Text>();
    // The only child is the model for the entries, which take its name with their index added,
    // such as Item2.
    dropDown->Template->ChildAt(0)->SetName("Item");
    dropDown->Template->SetActive(false);
    // A panel drawn after it covers where the list opens, on a canvas of a layer other than the default one.
    _root->Get<Canvas>()->SetSortingLayerName("TopLayer");
    MakeButton(AddPanel({200, 200}, {0, -100}, nullptr, kRed), 'c');
    std::vector<int> told;
    dropDown->OnValueChanged += Bind(dropDown, [&told](int value) { told.push_back(value); });
    dropDown->AddOptions({"red", "green", "blue"});
    EXPECT_EQ(dropDown->CaptionText->GetText(), "red");

    Tap();
    ASSERT_TRUE(dropDown->IsShown());
    EXPECT_EQ(dropDown->Template->Find<Text>("Item2/Label")->GetText(), "blue");
    // White is the entry's panel: the list is drawn over the red button that covers this place.
    EXPECT_EQ(ShownAt({0, -100}), kWhite);
    Tap({0, -100});
    EXPECT_FALSE(dropDown->IsShown());
    EXPECT_EQ(dropDown->Value(), 1);
    EXPECT_EQ(dropDown->CaptionText->GetText(), "green");
    // Closing removes the entries and leaves only the model.
    EXPECT_EQ(dropDown->Template->ChildCount(), 1);

    // A press outside closes the list and chooses nothing; choosing the shown option tells nobody.
    Tap();
    Tap({0, 300});
    EXPECT_FALSE(dropDown->IsShown());
    Tap();
    Tap({0, -100});
    dropDown->SetValueWithoutNotify(2);
    // 7 is beyond the last option and is held to 2, which is already the value, so nobody is told.
    dropDown->SetValue(7);
    EXPECT_EQ(dropDown->Value(), 2);
    EXPECT_EQ(told, std::vector<int>{1});
    // The covering button never got a tap, so the open list took all those that fell on it.
    EXPECT_EQ(_clicks, "");

    dropDown->ClearOptions();
    EXPECT_EQ(dropDown->Value(), 0);
    EXPECT_EQ(dropDown->CaptionText->GetText(), "");
}

TEST_F(Interface, NestedLayoutsSettleInOneRebuildAndFollowTheirChildren) {
    const auto column = AddPanel({100, 10})->Add<VerticalLayoutGroup>();
    column->Spacing = 5;
    column->Node().Add<ContentSizeFitter>()->FitHeight = true;
    const auto heading = AddPanel({100, 20}, {}, column->Node());
    const auto grid = AddPanel({100, 1}, {}, column->Node())->Add<GridLayoutGroup>();
    grid->CellSize = {40, 30};
    grid->Node().Add<ContentSizeFitter>()->FitHeight = true;
    Ref<GameObject> last;
    for (int i = 0; i < 3; ++i) {
        last = AddPanel({1, 1}, {}, grid->Node());
    }
    LayoutController::ForceRebuildLayoutImmediate(column->Node());
    // The heading, the spacing and the grid: cells 40 wide fit twice into 100, so three cells need
    // two rows of 30. The column can only be right if the grid's height is settled first.
    EXPECT_EQ(column->GetRectTransform().Height(), 20 + 5 + 2 * 30);
    // The third cell starts the second row: x is -50 + 20, and y is 15 below the grid's centre.
    EXPECT_EQ(Vec2(last->LocalPosition()), Vec2(-30, -15));

    heading->SetActive(false);
    Frame();
    // A hidden child takes its spacing with it, so 60 remains and not 65.
    EXPECT_EQ(column->GetRectTransform().Height(), 2 * 30);
}

TEST_F(Interface, ALayoutThatComesBackLaysOutWhatChangedWhileItWasAway) {
    using Away = void (*)(VerticalLayoutGroup& column, bool away);
    // Three ways for a layout to be away. Each function takes the column away when passed true and
    // brings it back when passed false.
    const std::pair<const char*, Away> cases[] = {
        {"switched off", [](VerticalLayoutGroup& column, bool away) { column.Enable(!away); }},
        {"hidden", [](VerticalLayoutGroup& column, bool away) { column.Node().SetActive(!away); }},
        {"under a hidden object",
         [](VerticalLayoutGroup& column, bool away) { column.Node().Parent()->SetActive(!away); }},
    };
    for (const auto& [name, takeAway] : cases) {
        const auto column = AddPanel({100, 10}, {}, AddPanel({100, 100}))->Add<VerticalLayoutGroup>();
        column->Node().Add<ContentSizeFitter>()->FitHeight = true;
        const auto first = AddPanel({100, 20}, {}, column->Node());
        // Settles the layout first, so that what is checked later can only come from the changes
        // made while it was away.
        Frame();
        takeAway(*column, true);
        first->SetLocalPosition(Vec2(500, 0));
        // A whole frame passes while the layout is away, so coming back must itself lead to a new
        // layout.
        Frame();
        takeAway(*column, false);
        Frame();
        EXPECT_EQ(Vec2(first->LocalPosition()), Vec2(0, 0)) << name << ": a row moved by hand";

        takeAway(*column, true);
        first->GetRectTransform()->SetHeight(30);
        const auto added = AddPanel({100, 40}, {}, column->Node());
        Frame();
        takeAway(*column, false);
        Frame();
        EXPECT_EQ(column->GetRectTransform().Height(), 30 + 40) << name;
        // The column is now 70 high with its top at 35; below the first row of 30, the middle of
        // the added row of 40 is another 20 down, at -15.
        EXPECT_EQ(Vec2(added->LocalPosition()), Vec2(0, 35 - 30 - 20)) << name;
    }
}

}  // namespace
}  // namespace Game
