/*
 * Drives the level editor's info panel, a number prompt and a colour chooser, and compares what
 * the widgets show with what the level stores. The fixture opens the editor in its constructor, so
 * each test body starts with the editor up and `_level` loaded. Tests of the panel call OpenInfo
 * before they reach for toggles, goal nodes or fields through Panel(). The last two tests take
 * their alerts from Scene() and show them directly, without the panel.
 */
#include <gmock/gmock.h>

#include "tools/editor/EditorSceneTest.h"
#include "tools/editor/scene/info/LevelInfoLayer.h"
#include "tools/editor/scene/widgets/EditorWidgets.h"

namespace LevelEditor {
namespace {

using Playtest::Driver;

/// The level editor on a new level, driven by taps and typing.
class LevelInfo : public EditorSceneTest {
protected:
    LevelInfo() { OpenEditor(); }

    // Callers look up the panel's nodes as soon as this returns, hence the second wait after the
    // tap.
    void OpenInfo() {
        // The editor's buttons take one tap at a time: the one before may have been just now.
        Play.Wait(0.5);
        Play.Tap("TopUI/InfoButton");
        Play.Wait(0.5);
    }
    // Looks the panel up anew on each call and dereferences the result at once, so the panel has
    // to be open.
    static LevelInfoLayer& Panel() { return *Driver::Find("LevelInfoLayer")->Get<LevelInfoLayer>(); }
    // Search::All matters here: the colour test asks for the toggle of Normal_4 while its node is
    // inactive. A kind without a toggle throws, which the loop over all kinds relies on to report
    // it.
    static ToggleGoalType& GoalToggle(GoalType type) {
        for (const Ref<ToggleGoalType>& toggle : Panel().Node().GetAllInChildren<ToggleGoalType>(Search::All)) {
            if (toggle->GoalType() == type) {
                return *toggle;
            }
        }
        throw std::runtime_error("no goal toggle");
    }
    static Toggle& Goal(GoalType type) { return *GoalToggle(type).GetToggle(); }
    using EditorSceneTest::TypeInto;
    // Declaring this overload would hide the inherited one that the body calls; the
    // using-declaration keeps both. The result is the field's text after correction, so typing "0"
    // into the moves field gives "1".
    std::string TypeInto(const Ref<GameObject>& field, const std::string& text) {
        return TypeInto(*field->Get<InputField>(), text);
    }
    // Keeps the order in which the level stores its goals, so comparing with a vector checks order
    // as well as content.
    std::vector<GoalType> Goals() const {
        std::vector<GoalType> goals;
        for (const EditGoalItemCfg& item : _level->GetGoalCfg().GoalItemCfgs) {
            goals.push_back(item.Type);
        }
        return goals;
    }
};

TEST_F(LevelInfo, NumbersThatAreNoneOrTooSmallKeepTheLeastTheFieldAllows) {
    OpenInfo();
    const Ref<GameObject> moves = Driver::Find("LevelInfoLayer/Container/Move/Count");
    // One number below the floor and one text that is no number: both must end as 1, in the field
    // and in the level.
    for (const std::string text : {"0", "abc"}) {
        EXPECT_EQ(TypeInto(moves, text), "1") << text;
        EXPECT_EQ(_level->Moves, 1) << text;
    }
    EXPECT_EQ(TypeInto(moves, "25"), "25");
    EXPECT_EQ(_level->Moves, 25);

    Play.Tap("LevelInfoLayer/Container/GoalType/Normal_1");
    // Asserted, not expected, because front() on an empty list below would be undefined.
    ASSERT_EQ(Panel().GoalNodes().size(), 1u);
    const Ref<GameObject> count = Panel().GoalNodes().front()->Node().Child("Count");
    // A goal's count has its floor at 0, where the moves have theirs at 1: "-5" becomes 0.
    EXPECT_EQ(TypeInto(count, "-5"), "0");
    EXPECT_EQ(_level->GetGoalCfg().GetEditGoalItem(GoalType::Normal_1)->Count, 0);
    EXPECT_EQ(TypeInto(count, "18"), "18");
    EXPECT_EQ(_level->GetGoalCfg().GetEditGoalItem(GoalType::Normal_1)->Count, 18);
}

// Every goal that a level can have shows on the panel with its toggle on, whichever kinds they are.
TEST_F(LevelInfo, EveryKindOfGoalHasItsToggleAndShows) {
    // Added to the level's data behind the panel's back, so the panel has to build its nodes and
    // set its toggles from the level when it opens.
    for (const GoalType type : {GoalType::Dynamite, GoalType::TeslaMachine, GoalType::Bone, GoalType::Plate}) {
        _level->GetGoalCfg().AddGoal(type, 2);
    }
    OpenInfo();
    EXPECT_EQ(Panel().GoalNodes().size(), 4u);
    for (const GoalType type : {GoalType::Dynamite, GoalType::TeslaMachine, GoalType::Bone, GoalType::Plate}) {
        EXPECT_TRUE(Goal(type).IsOn()) << EnumName(type);
    }
    // Walks the numeric values between the two kinds, both included and 36 left out; a value whose
    // toggle can't be found makes GoalToggle throw.
    for (int type = ToInt(GoalType::Normal_1); type <= ToInt(GoalType::TeslaMachine); ++type) {
        if (type != 36) {
            EXPECT_NO_THROW(GoalToggle(static_cast<GoalType>(type))) << type;
        }
    }
}

TEST_F(LevelInfo, AFifthGoalIsRefusedAndItsToggleTurnsBackOff) {
    OpenInfo();
    for (const char* type : {"Normal_1", "Box", "Speaker", "Coin"}) {
        Play.Tap(std::string("LevelInfoLayer/Container/GoalType/") + type);
    }
    const std::vector<GoalType> four = {GoalType::Normal_1, GoalType::Box, GoalType::Speaker, GoalType::Coin};
    ASSERT_EQ(Goals(), four);
    // The level is full with four goals. This tap must change neither their list nor their nodes,
    // and the toggle must not stay on.
    Play.Tap("LevelInfoLayer/Container/GoalType/Cup");
    EXPECT_FALSE(Goal(GoalType::Cup).IsOn());
    EXPECT_EQ(Goals(), four);
    EXPECT_EQ(Panel().GoalNodes().size(), 4u);

    Play.Tap("LevelInfoLayer/Container/GoalType/Box");
    EXPECT_FALSE(Goal(GoalType::Box).IsOn());
    // Tapping a chosen goal removes it, and the others close up in their old order.
    EXPECT_EQ(Goals(), (std::vector<GoalType>{GoalType::Normal_1, GoalType::Speaker, GoalType::Coin}));
    EXPECT_EQ(Panel().GoalNodes().size(), 3u);
}

TEST_F(LevelInfo, TakingAColourAwayTakesItsGoalAwayAndGivingItBackOffersItOff) {
    ASSERT_TRUE(_level->ContainsColor(ElementColor::Blue));
    Play.Tap("MainMenu/Element");
    Play.Tap("NormalMenu/Blue");
    Play.Tap(Vec2(314, 1145));
    const auto page = _level->EditTilePages().front();
    // Counts afresh on each call, so the same lambda serves before and after the colour is taken
    // away.
    const auto bluePieces = [&] {
        return std::ranges::count_if(page->EditElementCfgs(), [](const auto& entry) {
            return entry.second->Type == ElementType::Normal && entry.second->Color == ElementColor::Blue;
        });
    };
    // Exactly one, the piece just painted; otherwise the zero further down would prove less.
    ASSERT_EQ(bluePieces(), 1);
    OpenInfo();
    Play.Tap("LevelInfoLayer/Container/GoalType/Normal_4");
    ASSERT_TRUE(_level->GetGoalCfg().Contains(GoalType::Normal_4));

    Play.Tap("LevelInfoLayer/Container/ElementColor/Blue");
    EXPECT_FALSE(_level->ContainsColor(ElementColor::Blue));
    // The toggle is hidden, not destroyed, so GoalToggle still finds it.
    EXPECT_FALSE(GoalToggle(GoalType::Normal_4).Node().IsActiveSelf());
    EXPECT_FALSE(_level->GetGoalCfg().Contains(GoalType::Normal_4));
    EXPECT_TRUE(Panel().GoalNodes().empty());

    // Closed, the panel leaves a menu without blue and a board whose blue piece is random now.
    Play.Tap("LevelInfoLayer/Container/CloseButton");
    // Blue was the menu's choice when the piece was painted; with blue gone the choice falls to
    // Random.
    EXPECT_TRUE(Driver::Find("ElementMenu/NormalMenu/Random")->Get<Toggle>()->IsOn());
    EXPECT_EQ(Driver::Find("ElementMenu/NormalMenu/Blue"), nullptr);
    EXPECT_EQ(bluePieces(), 0);

    OpenInfo();
    Play.Tap("LevelInfoLayer/Container/ElementColor/Blue");
    EXPECT_TRUE(_level->ContainsColor(ElementColor::Blue));
    EXPECT_TRUE(GoalToggle(GoalType::Normal_4).Node().IsActiveSelf());
    // The toggle comes back with the colour, but the goal removed earlier does not.
    EXPECT_FALSE(Goal(GoalType::Normal_4).IsOn());
}

TEST_F(LevelInfo, ABoardGoalCountsWhatThePageHoldsAndFollowsItsEdits) {
    OpenInfo();
    Play.Tap("LevelInfoLayer/Container/GoalType/Box");
    Play.Tap("LevelInfoLayer/Container/GoalType/Normal_2");
    ASSERT_EQ(Panel().GoalNodes().size(), 2u);
    // Nodes follow the order of the taps. Both references outlive a closing of the panel, and
    // `box` is read again after reopening, so the test counts on the panel keeping its nodes.
    const EditGoalNode& box = *Panel().GoalNodes()[0];
    const EditGoalNode& green = *Panel().GoalNodes()[1];
    // A box goal's count is taken from the page, so its field is locked; a colour goal's count is
    // typed by hand.
    EXPECT_FALSE(box.CountInputField()->Interactable);
    EXPECT_TRUE(green.CountInputField()->Interactable);
    EXPECT_EQ(box.CountInputField()->GetText(), "0");
    EXPECT_EQ(green.CountInputField()->GetText(), "0");

    // Two boxes painted meanwhile are counted when the panel opens again.
    Play.Tap("LevelInfoLayer/Container/CloseButton");
    Play.Tap("MainMenu/Element");
    Play.Tap("TypeMenu/Viewport/Content/Box");
    Play.Tap(Vec2(314, 1145));
    Play.Tap(Vec2(540, 1145));
    OpenInfo();
    EXPECT_EQ(box.CountInputField()->GetText(), "2");
    EXPECT_EQ(_level->GetGoalCfg().GetEditGoalItem(GoalType::Box)->Count, 2);
}

TEST_F(LevelInfo, TheNumberPanelTellsWholeNumbersToItsOneListener) {
    InputNumAlert& alert = *Scene().InputNumAlertGo();
    const Ref<GameObject> object = &alert.Node();
    object->SetActive(true);
    InputField& field = *object->Child<InputField>("Input");
    std::vector<int> first;
    std::vector<int> second;
    alert.SetListener(Bind(&alert, [&](int num) { first.push_back(num); }));
    // Zero, a negative number and a text that is no number are all held back from the listener.
    for (const char* text : {"0", "-3", "x"}) {
        field.SetText(text);
    }
    EXPECT_TRUE(first.empty());
    field.SetText("12");
    EXPECT_EQ(first, std::vector<int>{12});

    // Opened again for another feature while it stays shown: only the new listener hears.
    alert.SetListener(Bind(&alert, [&](int num) { second.push_back(num); }));
    // Each change of the text is told at once, without a confirmation, so going from "2" to "25"
    // gives two calls.
    field.SetText("2");
    field.SetText("25");
    EXPECT_EQ(first, std::vector<int>{12});
    EXPECT_EQ(second, (std::vector<int>{2, 25}));

    // Hidden, it forgets its listener.
    object->SetActive(false);
    object->SetActive(true);
    // A valid number, so only the forgotten listener explains why nothing is added.
    field.SetText("7");
    EXPECT_EQ(second, (std::vector<int>{2, 25}));
}

TEST_F(LevelInfo, TheColourChooserKeepsExactlyOneColour) {
    ElementGoalAlert& alert = *Scene().GetElementGoalAlert();
    const Ref<GameObject> object = &alert.Node();
    object->SetActive(true);
    Play.Step();
    // Gathers all toggles that are on, so a second lit colour, or none, would show as a list of
    // the wrong length.
    const auto on = [&] {
        std::vector<std::string> colours;
        for (const Ref<ToggleColor>& toggle : object->GetAllInChildren<ToggleColor>()) {
            if (toggle->IsOn()) {
                colours.emplace_back(EnumName(toggle->Color()));
            }
        }
        return colours;
    };
    EXPECT_EQ(alert.SelectedColor, ElementColor::Red);
    EXPECT_EQ(on(), std::vector<std::string>{"Red"});
    // Tapping the colour already chosen must not switch it off, or no colour would be left.
    Play.Tap("ElementGoalAlert/Container/ElementColorOdds/Types/Red");
    EXPECT_EQ(alert.SelectedColor, ElementColor::Red);
    EXPECT_EQ(on(), std::vector<std::string>{"Red"});
    Play.Tap("ElementGoalAlert/Container/ElementColorOdds/Types/Purple");
    EXPECT_EQ(alert.SelectedColor, ElementColor::Purple);
    EXPECT_EQ(on(), std::vector<std::string>{"Purple"});
}

}  // namespace
}  // namespace LevelEditor
