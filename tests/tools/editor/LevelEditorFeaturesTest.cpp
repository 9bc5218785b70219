#include "tools/editor/EditorSceneTest.h"
#include "tools/editor/scene/panels/LevelPageLayer.h"

namespace LevelEditor {
namespace {

class LevelEditorFeatures : public EditorSceneTest {
protected:
    LevelEditorFeatures() { OpenEditor(); }

    static LevelPageLayer& Panel() { return *Playtest::Driver::Find("Board/LevelPageLayer")->Get<LevelPageLayer>(); }
    TileGravity GravityAt(TilePos cell) const { return _page->GetEditTileCfg(cell.Row, cell.Col)->Gravity; }
};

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

    Play.Tap("ConveyorMenu/Actions/Delete");
    Scene().SetConveyor({3, 2});
    EXPECT_EQ(_page->EditConveyorCfgs().size(), 1u);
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

}  // namespace
}  // namespace LevelEditor
