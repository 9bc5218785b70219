/*
 * Checks the editor's menu against the level and page it edits: its getters, its options, its
 * guide steps, its target point lists and its counters. Each test opens the editor itself, because
 * several first prepare the level, the page or a stored preference that the menu reads on opening.
 * Menu() finds the layer once the editor is up, and MenuNode reaches nodes below it even while
 * they are hidden. What the menu tells its listeners is gathered in vectors, so that the order and
 * number of calls are checked along with their values.
 */
#include <gmock/gmock.h>

#include "engine/app/PlayerPrefs.h"
#include "framework/widgets/pictures/ZDImage.h"
#include "tools/editor/EditorSceneTest.h"
#include "tools/editor/scene/menu/LevelMenuLayer.h"
#include "tools/editor/view/EditElementRes.h"

namespace LevelEditor {
namespace {

using Playtest::Driver;
using testing::ElementsAre;

/// The level editor's menu on a level of the tests' making, driven by taps.
class LevelMenu : public EditorSceneTest {
protected:
    static LevelMenuLayer& Menu() { return *Driver::Find("EditorUI/LevelMenuLayer")->Get<LevelMenuLayer>(); }
    /// A node of the menu, shown or not.
    static Ref<GameObject> MenuNode(const std::string& path) { return Menu().Node().Child(path); }
    // Checks while it collects: each button's caption and its step's StepID must equal the key it
    // is filed under. Comparing the result with (1, 2) after a deletion therefore also proves that
    // captions and steps were numbered anew.
    std::vector<int> StepButtons() const {
        std::vector<int> steps;
        for (const auto& [id, button] : Menu().GuideStepCfgButtons()) {
            EXPECT_EQ(button->Title()->TextString(), std::to_string(id));
            EXPECT_EQ(button->GuideStepCfg->StepID, id);
            steps.push_back(id);
        }
        return steps;
    }
};

TEST_F(LevelMenu, GettersReadTheShownChoiceOrTheirDefault) {
    OpenEditor();
    // The getters read the widgets at the time of the call, so this one reference serves through
    // all the taps below.
    LevelMenuLayer& menu = Menu();
    EXPECT_EQ(TextOf("TopMenu/LevelText"), "关卡 " + std::to_string(_level->LevelID));
    EXPECT_EQ(menu.GetMainMenuTag(), LevelMenuTag::MainMenuTag::Tile);
    // Hidden options answer their defaults.
    EXPECT_EQ(menu.GetEffectType(), EffectType::Row);
    EXPECT_EQ(menu.CrystalBallColor(), ElementColor::Purple);
    EXPECT_EQ(menu.GetTileGravity(), TileGravity::None);
    EXPECT_EQ(menu.LockRopeLevel_1(), LockLevel::None);
    EXPECT_EQ(menu.CarpetRollDirection(), TileDirection::Right);

    Play.Tap("MainMenu/Element");
    Play.Tap("TypeMenu/Viewport/Content/Effect");
    Play.Tap("EffectMenu/Bomb");
    EXPECT_EQ(menu.GetElementType(), ElementType::Effect);
    EXPECT_EQ(menu.GetEffectType(), EffectType::Bomb);
    Play.Tap("MainMenu/Element2");
    // Both element buttons answer the same tag, Element; the element type tells which of the two
    // rows is showing. Bush is the choice on entering the second.
    EXPECT_EQ(menu.GetMainMenuTag(), LevelMenuTag::MainMenuTag::Element);
    EXPECT_EQ(menu.GetElementType(), ElementType::Bush);
    Play.Tap("TypeMenu/Viewport/Content/SlotMachine");
    Play.Tap("SlotMachineMenu/Editer");
    // Two getters, one general and one for the slot machine, must agree on the single option
    // tapped.
    EXPECT_EQ(menu.GetElementMenu2Tag(), LevelMenuTag::ActionTag::Editer);
    EXPECT_EQ(menu.SlotMachineActionTag(), LevelMenuTag::ActionTag::Editer);
    Play.Tap("MainMenu/Special");
    Play.Tap("SpecialMenu/TypeMenu/Gravity");
    Play.Tap("GravityMenu/Directions/Left");
    EXPECT_EQ(menu.GetSpecialTag(), LevelMenuTag::SpecialTag::Gravity);
    EXPECT_EQ(menu.GetTileGravity(), TileGravity::Left);
    EXPECT_EQ(TextOf("GravityMenu/Continuous"), "连续");
    // Gravity starts out continuous; one press flips the flag and its label together.
    Press("GravityMenu/ContinuousButton");
    EXPECT_FALSE(menu.GravityContinuous());
    EXPECT_EQ(TextOf("GravityMenu/Continuous"), "离散");
}

TEST_F(LevelMenu, TheCrystalBallCapacityIsKeptBetweenThreeAndEleven) {
    OpenEditor();
    std::vector<int> told;
    Menu().OnUpdateCrystalBallCapacity.Add(Bind(&Menu(), [&](int capacity) { told.push_back(capacity); }));
    // The capacity field is hidden at this point, so it is reached by path and not by a tap.
    InputField& input = *MenuNode("RightMenu/ElementMenu/CrystalBallMenu/Capacity")->Get<InputField>();
    for (const char* text : {"25", "abc", "-4", "7"}) {
        input.SetText(text);
        // Setting the text is not the end of an edit, so the event that typing would raise is run
        // by hand.
        input.OnEndEdit.Run(text);
    }
    // 25 is cut to 11, "abc" and -4 both become 3, and 7 stays. The second 3 is told although the
    // value did not change.
    EXPECT_THAT(told, ElementsAre(11, 3, 3, 7));
    EXPECT_EQ(input.GetText(), "7");
    EXPECT_EQ(Menu().CrystalBallCapacity(), 7);
}

TEST_F(LevelMenu, TheSuperLightBallSwitchIsKeptForTheNextEditor) {
    // Cleared before the editor opens, so that the single tap below turns the switch on whatever
    // an earlier run stored.
    PlayerPrefs::SetInt(LevelMenuLayer::kOpenSuperLightBall, 0);
    OpenEditor();
    Play.Tap("BottomMenu/SuperLightBall");
    EXPECT_EQ(PlayerPrefs::GetInt(LevelMenuLayer::kOpenSuperLightBall), 1);
    // Enters a new editor on the same level; the switch can be on there only if it was read back
    // from the preference.
    EnterLevelEditor(_level);
    Play.Wait(1.5f);
    EXPECT_TRUE(Driver::Find("BottomMenu/SuperLightBall")->Get<Toggle>()->IsOn());
}

TEST_F(LevelMenu, GuideStepsAreAddedSelectedEditedAndDeletedWithTheRestNumberedAnew) {
    OpenEditor();
    Play.Tap("MainMenu/Guide");
    EXPECT_TRUE(StepButtons().empty());
    EXPECT_EQ(Menu().SelectedGuideStepCfgButton(), nullptr);
    for (int step = 0; step < 3; ++step) {
        Press("GuideMenu/AddButton");
    }
    ASSERT_THAT(StepButtons(), ElementsAre(1, 2, 3));
    EditGuideCfg& guide = *_level->GetGuideCfg();
    // Adding a step selects it, so after three presses the third is chosen. The button refers to
    // the level's own step object, which is why edits through the menu show up in `guide`.
    ASSERT_EQ(Menu().SelectedGuideStepCfgButton()->GuideStepCfg, guide.GetEditGuideStepCfg(3));

    // The chosen step's options: the masked goals, the booster cycle and the text box, kept within its range.
    Play.Tap("StepMenu/MaskGoalButton");
    EXPECT_TRUE(guide.GetEditGuideStepCfg(3)->MaskGoals);
    // The booster button steps through a cycle, and the second press reaches Darts.
    for (int press = 0; press < 2; ++press) {
        Press("StepMenu/MaskBoosterButton");
    }
    EXPECT_EQ(guide.GetEditGuideStepCfg(3)->MaskBooster, PropID::Darts);
    EXPECT_EQ(TextOf("MaskBoosterButton/Label"), "飞镖");
    InputField& y = *Driver::Find("StepMenu/ContentPosYInput")->Get<InputField>();
    y.SetText("5000");
    y.OnEndEdit.Run("5000");
    // 5000 is cut to 1000, both in the step and in the field's own text.
    EXPECT_EQ(guide.GetEditGuideStepCfg(3)->ContentPosition.y, 1000);
    EXPECT_EQ(y.GetText(), "1000");

    // Deleting the second: the third is the second now, and its button follows it.
    Play.Tap("StepCfgs/Step2");
    // The deletion works on the selected step, so the test stops here if the tap chose another.
    ASSERT_EQ(Menu().SelectedGuideStepCfgButton()->GuideStepCfg, guide.GetEditGuideStepCfg(2));
    Press("GuideMenu/DeleteButton");
    EXPECT_THAT(StepButtons(), ElementsAre(1, 2));
    EXPECT_EQ(Menu().SelectedGuideStepCfgButton(), nullptr);
    // Only the old third step had its goals masked; finding the mark on step 2 shows that it moved
    // down, and was not merely replaced.
    EXPECT_TRUE(guide.GetEditGuideStepCfg(2)->MaskGoals);
    // With no step selected there is nothing to edit, so the field is locked.
    EXPECT_FALSE(Driver::Find("StepMenu/ContentPosYInput")->Get<InputField>()->Interactable);

    // Entering the guide mode again selects step 1.
    Play.Tap("MainMenu/Tile");
    Play.Tap("MainMenu/Guide");
    // Asserted because the next line dereferences the button.
    ASSERT_NE(Menu().SelectedGuideStepCfgButton(), nullptr);
    EXPECT_EQ(Menu().SelectedGuideStepCfgButton()->GuideStepCfg->StepID, 1);
}

TEST_F(LevelMenu, TargetPointListsAreMadeCopiedAndDeletedForTheKindBeingPlaced) {
    // Made before the editor opens, so the menu has to show lists it did not create itself.
    for (int list = 0; list < 2; ++list) {
        _page->CreatePinataTargetPointCfg();
    }
    OpenEditor();
    LevelMenuLayer& menu = Menu();
    std::vector<std::string> told;
    menu.OnSelectedTargetPointCfg.Add(Bind(
        &menu, [&](TargetPointCfg* list) { told.push_back(list ? "select " + std::to_string(list->ID) : "none"); }));
    // The scene hears a deletion first and drops the list from the page, so a later listener may not read it.
    int deleting = 0;
    // The number comes from `deleting`, set just before the press, and not from the pointer handed
    // in.
    menu.OnDeleteTargetPointCfg.Add(
        Bind(&menu, [&](TargetPointCfg*) { told.push_back("delete " + std::to_string(deleting)); }));
    Play.Tap("MainMenu/Element");
    Play.Tap("TypeMenu/Viewport/Content/Pinata");
    Play.Tap("PinataMenu/EditButton");
    ASSERT_TRUE(menu.EditPinata());
    // The edit mode takes the place of the kind's usual options.
    EXPECT_FALSE(Driver::Find("PinataMenu/LevelMenu"));
    EXPECT_EQ(menu.TargetPointCfgButtons().size(), 2u);

    // Copy and delete want a list chosen.
    Press("TargetPointCfgMenu/CopyButton");
    Press("TargetPointCfgMenu/DeleteButton");
    EXPECT_TRUE(told.empty());
    Press("TargetPointCfgMenu/AddButton");
    ASSERT_EQ(_page->PinataTargetPointCfgs.size(), 3u);
    // A new list is selected at once, so its ID can be read from the chosen button.
    const int added = menu.TargetPointCfgButton()->TargetPointCfg->ID;
    Press("TargetPointCfgMenu/CopyButton");
    EXPECT_EQ(_page->PinataTargetPointCfgs.size(), 4u);
    // The copy is selected in turn, so the deletion takes the copy and leaves the list it was made
    // from.
    deleting = menu.TargetPointCfgButton()->TargetPointCfg->ID;
    Press("TargetPointCfgMenu/DeleteButton");
    EXPECT_EQ(_page->PinataTargetPointCfgs.size(), 3u);
    EXPECT_EQ(menu.TargetPointCfgButton(), nullptr);
    // The copy gets the next ID. Deleting tells two things in this order: the deletion itself,
    // then a selection of null, noted as "none".
    EXPECT_THAT(told, ElementsAre("select " + std::to_string(added), "select " + std::to_string(added + 1),
                                  "delete " + std::to_string(added + 1), "none"));

    // Another kind leaves the edit mode; the crystal balls' lists show none of the pinatas'.
    Play.Tap("TypeMenu/Viewport/Content/CrystalBall");
    EXPECT_FALSE(menu.EditPinata());
    Play.Tap("CrystalBallMenu/EditButton");
    EXPECT_TRUE(menu.TargetPointCfgButtons().empty());
    EXPECT_FALSE(Driver::Find("CrystalBallMenu/Capacity"));
}

/// The captions on the screen whose field, named as they are without "Caption", is hidden.
std::vector<std::string> CaptionsOfHiddenFields(const GameObject& node) {
    std::vector<std::string> found;
    for (const auto& child : node.ChildList()) {
        const std::string& name = child->Name();
        // Only captions on the screen count, so a caption hidden together with its field is no
        // finding.
        if (child->IsActive() && name.ends_with("Caption")) {
            // The field is looked up beside its caption: "CapacityCaption" loses its last 7
            // letters and leaves "Capacity". A caption without such a neighbour is passed over.
            const Ref<GameObject> field = node.Child(name.substr(0, name.size() - std::string_view("Caption").size()));
            if (field && !field->IsActive()) {
                found.push_back(child->Path());
            }
        }
        // Goes down through every child, hidden ones too, and ends at nodes without children.
        const std::vector<std::string> below = CaptionsOfHiddenFields(*child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// What the menu labels is there: the crystal ball's capacity, which stays hidden, has no caption on the screen.
TEST_F(LevelMenu, NoCaptionLabelsAHiddenField) {
    OpenEditor();
    Play.Tap("MainMenu/Element");
    Play.Tap("TypeMenu/Viewport/Content/CrystalBall");
    // Checked twice, with the ball's usual options and in its edit mode, since each shows a
    // different set of nodes.
    EXPECT_THAT(CaptionsOfHiddenFields(Menu().Node()), testing::IsEmpty());
    Play.Tap("CrystalBallMenu/EditButton");
    EXPECT_THAT(CaptionsOfHiddenFields(Menu().Node()), testing::IsEmpty());
}

TEST_F(LevelMenu, TheColourMenusOfferTheLevelsColoursAndKeepTheirOrder) {
    // Walks a copy, because RemoveColor changes the very list being read.
    for (const ElementColor color : std::vector(_level->ElementColors)) {
        _level->RemoveColor(color);
    }
    // The order is deliberately not that of a plain list of colours: Blue, added first, must still
    // come first after the editor has opened.
    for (const ElementColor color : {ElementColor::Blue, ElementColor::Red, ElementColor::Purple}) {
        _level->AddColor(color);
    }
    OpenEditor();
    EXPECT_THAT(_level->ElementColors, ElementsAre(ElementColor::Blue, ElementColor::Red, ElementColor::Purple));
    const std::string normal = "RightMenu/ElementMenu/NormalMenu/";
    EXPECT_TRUE(MenuNode(normal + "Random")->Get<Toggle>()->IsOn());
    EXPECT_TRUE(MenuNode(normal + "Blue")->IsActiveSelf());
    // Colours the level lacks keep their node in the menu, but it is inactive.
    EXPECT_FALSE(MenuNode(normal + "Green")->IsActiveSelf());
    // Red is the default although Blue comes first in the level, so the choice doesn't simply
    // follow the level's order.
    EXPECT_EQ(Menu().CurtainActionColor(), ElementColor::Red);
    Play.Tap("MainMenu/Element");
    Play.Tap("TypeMenu/Viewport/Content/CrystalBall");
    EXPECT_EQ(Menu().CrystalBallColor(), ElementColor::Purple);
    // The coloured box lies further along the scrolling row of kinds.
    MenuNode("RightMenu/ElementMenu/TypeMenu/Viewport/Content/ColoredBox")->Get<Toggle>()->SetIsOn(true);
    EXPECT_EQ(Menu().ColoredBoxColor(), ElementColor::Red);
    Play.Tap("ColoredBoxMenu/ColorMenu/Blue");
    // Choosing a colour must also redraw the pictures of the level buttons; the one for level 2
    // has to come from the blue box's atlas.
    EXPECT_EQ(Driver::Find("ColoredBoxMenu/LevelMenu/Lv2/Image")->Get<Game::ZDImage>()->AtlasName(),
              EditElementRes::GetColoredBoxAlatsName(ElementColor::Blue, 2));
}

TEST_F(LevelMenu, TheJigsawCountersAddUpThePiecesOfThePictures) {
    OpenEditor();
    // No picture, and an entry that brings three pieces.
    if (!_page->GetEditTileGeneratorCfg(0)) {
        // Created only where the page has no generator at index 0 yet, so the pieces below always
        // have an entry to go into.
        _page->CreateTileGeneratorCfg(0, _level->ElementColors);
    }
    for (int piece = 0; piece < 3; ++piece) {
        _page->GetEditTileGeneratorCfg(0)->AddInitialElementCfg(0, ElementCfg(ElementType::Jigsaw, ElementLevel::Lv2));
    }
    Play.Tap("MainMenu/Special");
    Play.Tap("SpecialMenu/TypeMenu/Jigsaw");
    EXPECT_EQ(TextOf("SpecialMenu/JigsawMenu/TotalPieces"), "合计\n0");
    EXPECT_EQ(TextOf("SpecialMenu/JigsawMenu/ElementPieces"), "棋盘\n0");
    EXPECT_EQ(TextOf("SpecialMenu/JigsawMenu/CreatePieces"), "入口\n" + std::to_string(_page->GetCreateJigsawPieces()));
    // With no picture and none on the board, the 3 pieces from the entry are a surplus: the
    // counter shows -3 and is not held at 0.
    EXPECT_EQ(TextOf("SpecialMenu/JigsawMenu/NeedPieces"), "所需\n" + std::to_string(-_page->GetCreateJigsawPieces()));
    // Pins the number itself, since the two lines before compare the labels only with the page's
    // own count.
    EXPECT_EQ(_page->GetCreateJigsawPieces(), 3);
}

}  // namespace
}  // namespace LevelEditor
