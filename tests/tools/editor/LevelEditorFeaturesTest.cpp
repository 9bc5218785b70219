#include <gmock/gmock.h>

#include "engine/app/PlayerPrefs.h"
#include "tools/editor/EditorSceneTest.h"
#include "tools/editor/scene/panels/LevelPageLayer.h"

namespace LevelEditor {
namespace {

class LevelEditorFeatures : public EditorSceneTest {
protected:
    LevelEditorFeatures() { OpenEditor(); }

    static LevelPageLayer& Panel() { return *Playtest::Driver::Find("Board/LevelPageLayer")->Get<LevelPageLayer>(); }
    TileGravity GravityAt(TilePos cell) const { return _page->GetEditTileCfg(cell.Row, cell.Col)->Gravity; }
    /// The picture that the finger holds, which lies on the page panel itself.
    template <class Node>
    static Ref<Node> Held() {
        for (const Ref<GameObject>& child : Panel().Node().Children()) {
            if (const Ref<Node> node = child->Get<Node>()) {
                return node;
            }
        }
        return nullptr;
    }
    /// On screen: the centre of a cell, and the corner that it shares with the cells right of and below it.
    static Vec2 Centre(TilePos cell) { return {238 + 75.5f * cell.Col, 1598 - 75.5f * cell.Row}; }
    static Vec2 Corner(TilePos cell) { return Centre(cell) + Vec2(37.75f, -37.75f); }
};

// A block is picked up from the menu under the finger and follows it; where the finger lifts, the block of its size
// centred there is laid by its top-left cell. A drop that the page refuses lays nothing, and the picture goes either
// way; an envelope is dragged the same way.
TEST_F(LevelEditorFeatures, ABlockFollowsTheFingerAndLandsWhereItLifts) {
    Panel().SetTileType({8, 8}, TileType::None);
    Play.Tap("MainMenu/Element");
    Play.Drag(Vec2(1000, 504), Vec2(200, 504));
    Play.Wait(1);
    Play.Tap("TypeMenu/Viewport/Content/Refrigerator");
    Play.Drag(Centre({1, 1}), Centre({4, 5}), false);
    const Ref<EditElementNode> held = Held<EditElementNode>();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetElementCfg()->Type, ElementType::Refrigerator);
    EXPECT_EQ(Panel().CellAt(Vec2(held->Node().Position())), (TilePos{4, 5})) << "at the finger";
    EXPECT_EQ(_page->GetEditElementCfg(1, 1)->Type, ElementType::Normal) << "nothing is laid while it is held";
    Play.Lift(Corner({3, 4}));
    EXPECT_EQ(Held<EditElementNode>(), nullptr);
    for (const TilePos cell : {TilePos{3, 4}, {3, 5}, {4, 4}, {4, 5}}) {
        const auto element = _page->GetEditElementCfg(cell.Row, cell.Col);
        EXPECT_EQ(std::pair(element->Type, element->Pos), std::pair(ElementType::Refrigerator, TilePos{3, 4}))
            << cell.ToString();
    }

    // Refused over the hole at (8, 8), and over the refrigerator's corner.
    for (const TilePos corner : {TilePos{7, 7}, {2, 3}}) {
        Play.Drag(Centre({0, 0}), Corner(corner));
        EXPECT_EQ(Held<EditElementNode>(), nullptr);
    }
    EXPECT_EQ(_page->GetElementCount(ElementType::Refrigerator), 1);
    EXPECT_EQ(_page->GetEditElementCfg(7, 7)->Type, ElementType::Normal);

    Play.Tap("MainMenu/Envelope");
    Play.Drag(Centre({9, 0}), Centre({6, 2}), false);
    ASSERT_NE(Held<EditTileStashNode>(), nullptr);
    Play.Lift(Centre({6, 2}));
    EXPECT_EQ(Held<EditTileStashNode>(), nullptr);
    const TileStash* stash = _page->GetStashAt({6, 2});
    ASSERT_NE(stash, nullptr);
    EXPECT_EQ(_page->GetStashAt({9, 0}), nullptr);
}

// The Tesla machine of two columns by three rows, dragged with its numbers, is numbered after those on the page.
TEST_F(LevelEditorFeatures, ATeslaMachineIsDraggedIntoPlace) {
    Play.Tap("MainMenu/Element2");
    Play.Tap("TypeMenu/Viewport/Content/TeslaMachine");
    Play.Tap("TeslaMachineMenu/Add");
    for (const TilePos top : {TilePos{1, 1}, {1, 5}}) {
        // The finger at the block's centre: between its two columns, in its middle row.
        Play.Drag(Centre({0, 8}), Vec2(Corner(top).x, Centre({top.Row + 1, top.Col}).y));
    }
    std::vector<int> numbers;
    for (const TilePos top : {TilePos{1, 1}, {1, 5}}) {
        const auto machine = std::dynamic_pointer_cast<EditGoalElementCfg>(_page->GetEditElementCfg(top.Row, top.Col));
        ASSERT_NE(machine, nullptr) << top.ToString();
        EXPECT_EQ(std::tuple(machine->Pos, machine->Width, machine->Height), std::tuple(top, 2, 3));
        numbers.push_back(machine->GetPriority());
    }
    EXPECT_THAT(numbers, testing::ElementsAre(0, 1));
}

// A belt is tapped corner by corner and closes on its first corner; a tap off the last corner's row and column is
// refused, and 完成 lays down an open belt.
TEST_F(LevelEditorFeatures, ABeltIsDrawnCornerByCorner) {
    Play.Tap("MainMenu/Special");
    Play.Tap("SpecialMenu/TypeMenu/Conveyor");
    Scene().SetConveyor({1, 1});
    Scene().SetConveyor({2, 2});
    for (const TilePos corner : {TilePos{1, 4}, {3, 4}, {3, 1}, {1, 1}}) {
        Scene().SetConveyor(corner);
    }
    ASSERT_EQ(_page->EditConveyorCfgs().size(), 1u);
    const EditConveyorCfg& loop = *_page->EditConveyorCfgs().front();
    EXPECT_TRUE(loop.Loop());
    EXPECT_EQ(loop.TilePoints().size(), 10u);

    Scene().SetConveyor({6, 1});
    Scene().SetConveyor({6, 5});
    Press("ConveyorMenu/Done");
    ASSERT_EQ(_page->EditConveyorCfgs().size(), 2u);
    EXPECT_FALSE(_page->EditConveyorCfgs().back()->Loop());
    Scene().SetConveyor({8, 1});
    Press("ConveyorMenu/Cancel");
    Press("ConveyorMenu/Done");
    EXPECT_EQ(_page->EditConveyorCfgs().size(), 2u) << "cancelled";
    // Another feature chosen halfway drops the belt too.
    Scene().SetConveyor({8, 1});
    Scene().SetConveyor({8, 4});
    Play.Tap("SpecialMenu/TypeMenu/Portal");
    Play.Tap("SpecialMenu/TypeMenu/Conveyor");
    Press("ConveyorMenu/Done");
    EXPECT_EQ(_page->EditConveyorCfgs().size(), 2u) << "dropped by the switch";

    Play.Tap("ConveyorMenu/Actions/Delete");
    Scene().SetConveyor({3, 2});
    EXPECT_EQ(_page->EditConveyorCfgs().size(), 1u);
}

// The batch pictures show scarves, curtains and jigsaws see-through: the scene fades all three with the scarves.
TEST_F(LevelEditorFeatures, JigsawsFadeWithTheScarves) {
    // Three by three: the picture stands in the layer once for each of its nine cells.
    Panel().AddJigsaw({1, 1}, {3, 3});
    ASSERT_EQ(Panel().TilePageLayer()->JigsawNodes().size(), 9u);
    Scene().SetScarfShow();
    Scene().SetJigsawShow();
    for (const auto& [key, jigsaw] : Panel().TilePageLayer()->JigsawNodes()) {
        EXPECT_FLOAT_EQ(jigsaw->Opacity(), 0.5f);
    }
}

// Continuous gravity runs along the fall to the first hole; discrete gravity sets the touched cell only.
TEST_F(LevelEditorFeatures, GravityRunsAlongTheFallOrSetsOneCell) {
    Panel().SetTileType({5, 5}, TileType::None);
    Play.Tap("MainMenu/Special");
    Play.Tap("SpecialMenu/TypeMenu/Gravity");
    Play.Tap("GravityMenu/Directions/Right");
    Scene().SetTileGravity({5, 0});
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(GravityAt({5, col}), TileGravity::Right) << col;
    }
    EXPECT_EQ(GravityAt({5, 6}), TileGravity::Down) << "past the hole";

    Press("GravityMenu/ContinuousButton");
    Play.Tap("GravityMenu/Directions/Up");
    Scene().SetTileGravity({8, 2});
    EXPECT_EQ(std::pair(GravityAt({8, 2}), GravityAt({7, 2})), std::pair(TileGravity::Up, TileGravity::Down));
}

// A crystal ball's target cells: a rectangle drawn makes a list that the selected ball takes, and a one-cell line on
// a listed cell takes it out again.
TEST_F(LevelEditorFeatures, ACrystalBallAimsAtTheCellsDrawnForIt) {
    Panel().SetElementCrystalBall({4, 4}, ElementType::CrystalBall, ElementColor::Red, 3);
    Play.Tap("MainMenu/Element");
    Play.Tap("TypeMenu/Viewport/Content/CrystalBall");
    Press("CrystalBallMenu/EditButton");
    Scene().SelectedElementCfg(_page->GetEditElementCfg(4, 4));
    Scene().CreateLineElement({6, 6});
    Scene().AddTargetPoints({7, 8}, ElementType::CrystalBall);
    ASSERT_EQ(_page->CrystalBallTargetPointCfgs.size(), 1u);
    const TargetPointCfg& list = _page->CrystalBallTargetPointCfgs.begin()->second;
    EXPECT_EQ(list.TargetPoints(), (std::vector<TilePos>{{6, 6}, {6, 7}, {6, 8}, {7, 6}, {7, 7}, {7, 8}}));
    EXPECT_EQ(_page->GetEditElementCfg(4, 4)->TargetPointCfgID, list.ID);

    Scene().CreateLineElement({6, 7});
    Scene().AddTargetPoints({6, 7}, ElementType::CrystalBall);
    EXPECT_FALSE(list.Contain({6, 7}));
    Scene().CreateLineElement({6, 7});
    Scene().AddTargetPoints({6, 7}, ElementType::CrystalBall);
    EXPECT_TRUE(list.Contain({6, 7}));

    // Leaving the mode lets go of the ball and the list.
    Press("CrystalBallMenu/EditButton");
    Scene().CreateLineElement({9, 0});
    Scene().AddTargetPoints({9, 0}, ElementType::CrystalBall);
    EXPECT_EQ(_page->CrystalBallTargetPointCfgs.size(), 2u) << "a new list for a new line";
}

// A juicer's lists are made only for a selected juicer, one for each of its targets.
TEST_F(LevelEditorFeatures, AJuicerAimsThroughTheTargetChosen) {
    Panel().SetElementJuicer({2, 2}, ElementLevel::Lv1);
    Play.Tap("MainMenu/Element");
    // Further along the element menu than the screen shows.
    Playtest::Driver::Find("TypeMenu/Viewport/Content/Juicer")->Get<Toggle>()->SetIsOn(true);
    Press("JuicerMenu/EditButton");
    Scene().CreateLineElement({6, 6});
    Scene().AddTargetPoints({6, 6}, ElementType::Juicer);
    EXPECT_TRUE(_page->JuicerTargetPointCfgs.empty()) << "no juicer chosen";

    const auto juicer = _page->GetEditElementCfg(2, 2);
    Scene().SelectedElementCfg(juicer);
    Play.Tap("JuicerMenu/TargetPointMenu /Index2");
    Scene().CreateLineElement({6, 6});
    Scene().AddTargetPoints({6, 7}, ElementType::Juicer);
    ASSERT_TRUE(_page->GetJuicerTargetPointCfg(juicer->GetJuicerTargetPointID(2)));
    EXPECT_EQ(_page->GetJuicerTargetPointCfg(juicer->GetJuicerTargetPointID(2))->TargetPoints().size(), 2u);
}

// The chosen tutorial step's uncovered cells and touched cells go in and out with each touch.
TEST_F(LevelEditorFeatures, ATutorialStepsCellsAreTouchedInAndOut) {
    Play.Tap("MainMenu/Guide");
    Press("GuideMenu/AddButton");
    EditGuideStepCfg* step = _level->GetGuideCfg()->GetEditGuideStepCfg(1);
    ASSERT_TRUE(step);
    Scene().SetGuideMaskTile({3, 3});
    Scene().SetGuideMaskTile({3, 4});
    Scene().SetGuideMaskTile({3, 3});
    Scene().SetGuideTouchTile({5, 5});
    EXPECT_EQ(step->MaskTiles, (std::vector<TilePos>{{3, 4}}));
    EXPECT_EQ(step->TouchTiles, (std::vector<TilePos>{{5, 5}}));
}

// The option panel raises one action a showing, and comes back after an action that leaves the editor where it was:
// a copy, a paste of nothing, and a download refused for its name or for want of a server. A tap on a button that is
// hidden, or that the panel takes no more, fails.
TEST_F(LevelEditorFeatures, TheOptionPanelComesBackAfterAnActionThatStaysInTheEditor) {
    const auto scene = [] { return Playtest::Driver::Find("LevelEditor")->Get<LevelEditorScene>(); };
    const auto reopened = [&](const Ref<LevelEditorScene>& before) {
        Play.Until("the editor opened again",
                   [&] { return !before && Playtest::Driver::Find("Board/LevelPageLayer"); });
        Play.Wait(1);
    };
    PlayerPrefs::DeleteKey("CopyLevel");
    Press("OptionPanel/List/PasteButton");
    ASSERT_TRUE(EditLevelManager::Instance().SaveLevelCfg(_level));
    Press("OptionPanel/List/CopyButton");
    EXPECT_EQ(PlayerPrefs::GetInt("CopyLevel"), _level->LevelID);
    Ref<LevelEditorScene> before = scene();
    Press("OptionPanel/List/PasteButton");
    reopened(before);

    for (const char* name : {"a b", "ben"}) {
        TypeInto("OptionPanel/List/RevertServerButton/InputField", name);
        Press("OptionPanel/List/RevertServerButton");
        Play.Wait(0.5);
    }
    // A reset stays too: the board is drawn anew in place, with the tool chosen so far.
    Play.Tap("MainMenu/Special");
    Panel().SetTileType({5, 5}, TileType::None);
    before = scene();
    Press("OptionPanel/List/ResetButton");
    Play.Wait(0.5);
    EXPECT_EQ(scene(), before);
    EXPECT_EQ(_page->GetEditTileCfg(5, 5)->Type, TileType::Normal);
    ASSERT_TRUE(Panel().TilePageLayer()->GetEditElementNodeAt(5, 5));
    EXPECT_EQ(Panel().TilePageLayer()->GetEditElementNodeAt(5, 5)->GetElementCfg()->Type, ElementType::Normal);
    EXPECT_EQ(Playtest::Driver::Find("LevelMenuLayer")->Get<LevelMenuLayer>()->GetMainMenuTag(),
              LevelMenuTag::MainMenuTag::Special);
    Press("OptionPanel/List/CopyButton");
}

}  // namespace
}  // namespace LevelEditor
