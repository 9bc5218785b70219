/*
 * Checks a whole level as the editor holds it: its defaults, colours, goals, tutorial steps and
 * the data it saves. Edits go into the level's editable pages, and UpdateLevelGoals then works the
 * goal counts out from them. CreateLevelCfgData turns the edited state into the data that is
 * saved, and several tests read that data back as a LevelCfg to see what was kept. Goals must be
 * updated after the board has been changed, since their counts are a result of that call.
 */
#include "tools/editor/EditorTest.h"

namespace LevelEditor {
namespace {

using EditLevel = EditorTest;
using enum ElementType;

TEST_F(EditLevel, ANewLevelHasTheDefaults) {
    const EditLevelCfg level(7);
    EXPECT_EQ(std::tuple(level.Moves, level.Difficulty, level.TilePages.size()),
              std::tuple(30, LevelDifficulty::Normal, size_t{1}));
    EXPECT_EQ(level.ElementColors,
              (std::vector{ElementColor::Red, ElementColor::Green, ElementColor::Yellow, ElementColor::Blue}));
    const auto& page = *level.EditTilePages().at(0);
    EXPECT_EQ(std::tuple(page.EditTileRowNum, page.EditTileColNum, page.EditTileCfgs().size()),
              std::tuple(11, 9, size_t{99}));
}

// Removing Green and adding it again moves it to the end, behind Purple. Adding Red, which is
// already there, and removing Orange, which is not, both leave the list alone.
TEST_F(EditLevel, KeepsColoursInTheOrderAdded) {
    EditLevelCfg level(1);
    level.RemoveColor(ElementColor::Green);
    level.AddColor(ElementColor::Purple);
    level.AddColor(ElementColor::Green);
    level.AddColor(ElementColor::Red);
    level.RemoveColor(ElementColor::Orange);
    EXPECT_EQ(level.ElementColors, (std::vector{ElementColor::Red, ElementColor::Yellow, ElementColor::Blue,
                                                ElementColor::Purple, ElementColor::Green}));
}

// The board decides the count of the goals it holds; what it does not hold stays as the designer typed it.
TEST_F(EditLevel, DerivesGoalCountsFromTheBoard) {
    // The second page is pushed onto the plain TilePages list, and the level is then written
    // through the base class and parsed again, so that the editor builds an editable page for each
    // of the two.
    EditLevelCfg withTwoPages(1, [] {
        EditLevelCfg made(1);
        made.TilePages.push_back(std::make_shared<TilePageCfg>());
        return JsonData::Parse(made.LevelCfg::CreateLevelCfgData().ToJson()).value();
    }());
    ASSERT_EQ(withTwoPages.EditTilePages().size(), 2u);
    auto& first = *withTwoPages.EditTilePages()[0];
    auto& second = *withTwoPages.EditTilePages()[1];
    first.SetEditElementCfg(Element(Box, {1, 1}));
    // This Box covers four cells but counts as one towards the goal, so with the single ones on
    // either page the total is 3.
    first.SetEditElementCfg(Element(Box, {3, 3}, 2, 2));
    second.SetEditElementCfg(Element(Box, {2, 2}));
    first.SetEditElementCfg(Element(Pinata, {5, 5}));
    first.SetEditElementCfg(Element(Pinata, {6, 6}));
    first.SetEditElementCfg(Element(Bush, {7, 0}, 2, 2));
    first.SetEditElementCfg(Element(Hydrangea, {0, 5}));
    for (const int col : {0, 1, 2, 3, 4}) {
        first.GetEditTileCfg(9, col)->SetTileCover(TileCoverType::Grass, TileCoverLevel::Lv1);
    }
    for (const int col : {0, 1, 2, 3}) {
        second.GetEditTileCfg(9, col)->SetTileCover(TileCoverType::Petal, TileCoverLevel::Lv1);
    }
    first.ElectricCurrents.AddUShapeList({{0, 0}, {0, 1}});
    second.ElectricCurrents.AddUShapeList({{0, 0}, {0, 1}});
    second.ElectricCurrents.AddUShapeList({{2, 0}, {2, 1}});
    first.AddJigsawCfg(JigsawCfg({{4, 0}, {4, 1}, {5, 0}, {5, 1}}, 0));
    auto generator = first.CreateTileGeneratorCfg(0, withTwoPages.ElementColors);
    // The generator may drop one Pinata, and it counts along with the two on the board.
    generator->AddSpecialElementOdds(SpecialElementType::Pinata)->LimitCount = 1;
    generator->SetSpecialElementOdds(SpecialElementType::Pinata, 5);

    auto& goals = withTwoPages.GetGoalCfg();
    for (const GoalType goal : {GoalType::Box, GoalType::Normal_1, GoalType::Candy, GoalType::Grassland,
                                GoalType::Petal, GoalType::ElectricCurrent, GoalType::JigsawPiece}) {
        goals.AddGoal(goal, 5);
    }
    // This second Box goal goes straight into the list, past AddGoal. The update fills in the
    // first goal of a type, so this one keeps its 40.
    goals.GoalItemCfgs.emplace_back(GoalType::Box, 40);
    withTwoPages.UpdateLevelGoals();
    // Candy is 9, three for each of the three Pinatas. Grassland is the 5 grass covers plus 16
    // from the 2 by 2 Bush, and Petal the 4 petal covers plus 9 from the Hydrangea. The three
    // current lists of two cells give 6 over both pages, and the jigsaw counts as 1 although it
    // has four cells. Normal_1 is not derived from the board and keeps the 5 that was typed.
    const std::pair<GoalType, int> expected[] = {
        {GoalType::Box, 3},    {GoalType::Normal_1, 5},        {GoalType::Candy, 9},       {GoalType::Grassland, 21},
        {GoalType::Petal, 13}, {GoalType::ElectricCurrent, 6}, {GoalType::JigsawPiece, 1}, {GoalType::Box, 40},
    };
    ASSERT_EQ(goals.GoalItemCfgs.size(), std::size(expected));
    for (size_t i = 0; i < goals.GoalItemCfgs.size(); ++i) {
        EXPECT_EQ(std::pair(goals.GoalItemCfgs[i].Type, goals.GoalItemCfgs[i].Count), expected[i]) << i;
    }
    // A second update starts the count afresh instead of adding to it, so Box is still 3 and not
    // 6.
    withTwoPages.UpdateLevelGoals();
    EXPECT_EQ(goals.GoalItemCfgs[0].Count, 3);
}

TEST_F(EditLevel, NumbersTutorialStepsWithoutGaps) {
    EditLevelCfg level(42);
    // A level has no guide until its first step is added, and the guide then takes the level's
    // number as its own.
    EXPECT_EQ(level.GetGuideCfg(), nullptr);
    EXPECT_EQ(level.AddGuideStepCfg().StepID, 1);
    ASSERT_NE(level.GetGuideCfg(), nullptr);
    EXPECT_EQ(level.GetGuideCfg()->GuideID, 42);
    level.AddGuideStepCfg();
    level.AddGuideStepCfg().SetContentPosX(120);
    // Deleting step 2 moves step 3 down into its place, recognised here by the 120 set on it.
    // There is no step 9, so that call does nothing, and the next step added is number 3 again.
    level.DeleteGuideStepCfg(2);
    level.DeleteGuideStepCfg(9);
    const auto* moved = level.GetGuideCfg()->GetEditGuideStepCfg(2);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(std::tuple(moved->StepID, moved->ContentPosition.x), std::tuple(2, 120.f));
    EXPECT_EQ(level.AddGuideStepCfg().StepID, 3);

    EditGuideStepCfg& step = *level.GetGuideCfg()->GetEditGuideStepCfg(1);
    // The same tile may be listed twice, and one delete takes out both entries.
    step.AddMaskTile({1, 1});
    step.AddMaskTile({1, 1});
    EXPECT_EQ(step.MaskTiles.size(), 2u);
    step.DeleteMaskTile({1, 1});
    EXPECT_FALSE(step.ContainMaskTile({1, 1}));

    const auto saved = LevelCfg(42, level.CreateLevelCfgData());
    ASSERT_TRUE(saved.Guide);
    EXPECT_EQ(saved.Guide->GuideStepCfgs.size(), 3u);
    // After a reset the guide is gone from the saved data as well, not just from the editor.
    level.Reset();
    EXPECT_FALSE(LevelCfg(42, level.CreateLevelCfgData()).Guide);
}

TEST_F(EditLevel, TellsWhetherRedPiecesCanAppear) {
    EditLevelCfg level(1);
    EXPECT_TRUE(level.CheckNormalElementRed());  // The entry tiles use no generator the page has.
    // Now the entry tiles find their generator, and it was made with Green and Blue alone. Odds of
    // 1 for Red are already enough to turn the answer round.
    auto generator = level.EditTilePages()[0]->CreateTileGeneratorCfg(0, {ElementColor::Green, ElementColor::Blue});
    EXPECT_FALSE(level.CheckNormalElementRed());
    generator->SetNormalElementOdds(ElementColor::Red, 1);
    EXPECT_TRUE(level.CheckNormalElementRed());
    level.RemoveColor(ElementColor::Red);
    // With Red taken out of the level's colours, a red CrystalBall on the board does not count as
    // a red piece.
    level.EditTilePages()[0]->SetEditElementCfg([] {
        auto ball = Element(CrystalBall, {4, 4});
        ball->SetElementColor(ElementColor::Red);
        return ball;
    }());
    EXPECT_FALSE(level.CheckNormalElementRed());
}

// The level to be played must serialise to exactly the text that would be saved. The goal typed as
// 0 shows that derived counts are carried over: one Box on the board makes it 1.
TEST_F(EditLevel, PlaysWhatItSaves) {
    EditLevelCfg level(1);
    level.GetGoalCfg().AddGoal(GoalType::Box, 0);
    level.EditTilePages()[0]->SetEditElementCfg(Element(Box, {5, 5}));
    level.UpdateLevelGoals();
    const auto play = level.CreatePlayLevelCfg();
    EXPECT_EQ(play->CreateLevelCfgData().ToJson(), level.CreateLevelCfgData().ToJson());
    EXPECT_EQ(play->Goals.GoalItemCfgs.at(0).Count, 1);
}

}  // namespace
}  // namespace LevelEditor
