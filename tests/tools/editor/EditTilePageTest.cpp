/*
 * Checks one page of a level: its tiles, the elements lying on them, and the numbered things it
 * owns, such as generators, target points, jigsaws and curtains. Pages come either from JSON text
 * or from the default board of 11 rows and 9 columns. Elements are looked up by cell, and a large
 * one is found under each cell it covers. Deleting a numbered thing also touches what refers to it
 * or comes after it, so the tests look at the neighbours as well as at the thing removed.
 */
#include "tools/editor/EditorTest.h"

namespace LevelEditor {
namespace {

using EditTilePage = EditorTest;
using enum ElementType;

// The parse result is unwrapped with value(), so the text has to be valid JSON.
TilePageCfg PageFromFile(std::string_view text) {
    return TilePageCfg(JsonData::Parse(text).value());
}

TEST_F(EditTilePage, IndexesALargeElementUnderEveryCellItCovers) {
    // A 2 x 2 box at (0,0), with the file's records of nothing on two of its other cells, and a plain piece beside.
    EditTilePageCfg page(
        PageFromFile(R"({"2":{"0":"3,3,3","1":"3,3,3","13":"3"},"3":{"0":"2#1=2#2=2,-1,0","1":"-1,-1"}})"));
    // The row count follows the last row in the file, 13, and so becomes 14. The file's rows are
    // at most three tiles wide, yet the column count stays at 9.
    EXPECT_EQ(std::pair(page.EditTileRowNum, page.EditTileColNum), std::pair(14, 9));
    const auto box = page.GetEditElementCfg(0, 0);
    ASSERT_TRUE(box);
    for (const TilePos cell : {TilePos{0, 1}, {1, 0}, {1, 1}}) {
        EXPECT_EQ(page.GetEditElementCfg(cell.Key()), box) << cell.ToString();
    }
    // Four cells point to the same box, and it is still counted once.
    EXPECT_EQ(page.GetElementCount(Box), 1);
    const std::string file = page.Committed().CreateTilePageCfgData().ToJson();
    // Removing through (1,1), a cell that is merely covered, takes the whole box away from all
    // four cells. The plain piece at (0,2) stays.
    page.RemoveEditElementCfg(1, 1);
    for (const TilePos cell : {TilePos{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        EXPECT_FALSE(page.GetEditElementCfg(cell.Key())) << cell.ToString();
    }
    EXPECT_EQ(page.GetElementCount(Normal), 1);
    EXPECT_NE(page.Committed().CreateTilePageCfgData().ToJson(), file);
}

TEST_F(EditTilePage, WidensAndNarrowsItsBoundsWithItsTiles) {
    EditTilePageCfg page(PageFromFile(R"({"2":{"0":"3,3","1":"3,3"}})"));
    // A tile of type None is still a tile: it can be looked up and it counts for the bounds.
    page.CreateNewTile({1, 1}, TileType::None);
    EXPECT_TRUE(page.GetEditTileCfg(1, 1));
    // The bounds do not move yet, because (0,1) still holds row 0 and (1,0) still holds column 0.
    // Once (0,1) goes too, row 0 is empty and First becomes (1,0).
    page.RemoveTile({0, 0});
    EXPECT_EQ(std::pair(page.Range.First, page.Range.Last), std::pair(TilePos{0, 0}, TilePos{1, 1}));
    page.RemoveTile({0, 1});
    EXPECT_EQ(std::pair(page.Range.First, page.Range.Last), std::pair(TilePos{1, 0}, TilePos{1, 1}));
    // A tile outside the bounds stretches them to reach it, whatever lies between.
    page.CreateNewTile({4, 6}, TileType::Exit);
    EXPECT_EQ(std::pair(page.Range.First, page.Range.Last), std::pair(TilePos{1, 0}, TilePos{4, 6}));
    EXPECT_EQ(page.GetEditTileCfg(4, 6)->Type, TileType::Exit);
}

TEST_F(EditTilePage, GivesTargetPointsTheFirstFreeNumber) {
    // The lowest unused number is taken, so a gap is filled before the list grows: 0, 1 and 3 give
    // 2, while 0 to 3 give 4.
    for (const auto& [taken, fresh] : {std::pair{std::vector<int>{}, 0}, {{0, 1, 3}, 2}, {{0, 1, 2, 3}, 4}}) {
        EditTilePageCfg page;
        for (const int id : taken) {
            page.CrystalBallTargetPointCfgs.emplace(id, TargetPointCfg(id));
        }
        EXPECT_EQ(page.CreateCrystalBallTargetPointCfg().ID, fresh);
    }
    EditTilePageCfg page;
    for (const auto& [cell, list] : {std::pair{TilePos{1, 1}, 2}, {{2, 2}, 1}, {{12, 2}, 2}}) {
        auto ball = Element(CrystalBall, cell);
        ball->SetTargetPointCfgID(list);
        page.SetEditElementCfg(ball);
    }
    page.CrystalBallTargetPointCfgs.emplace(2, TargetPointCfg(2));
    // Deleting list 2 sets the ball at (1,1), which used it, to -1 and leaves the ball with list 1
    // alone. The ball at (12,2) lies below the default 11 rows and keeps its number.
    page.DeleteCrystalBallTargetPointCfg(2);
    EXPECT_EQ(page.GetEditElementCfg(1, 1)->TargetPointCfgID, -1);
    EXPECT_EQ(page.GetEditElementCfg(2, 2)->TargetPointCfgID, 1);
    EXPECT_EQ(page.GetEditElementCfg(12, 2)->TargetPointCfgID, 2);
    EXPECT_FALSE(page.CrystalBallTargetPointCfgs.contains(2));
}

TEST_F(EditTilePage, HoldsElevenGeneratorsAndKeepsTheDefaultOne) {
    EditTilePageCfg page;
    for (int id = 0; id < EditTilePageCfg::kMostGenerators; ++id) {
        EXPECT_TRUE(page.CreateTileGeneratorCfg(id, {ElementColor::Red}));
    }
    // Numbers 0 to 10 fill the page, so the twelfth generator is refused with null and an alert.
    EXPECT_FALSE(page.CreateTileGeneratorCfg(11, {ElementColor::Red}));
    EXPECT_EQ(Alerts(), std::vector<std::string>{"错误: 最多只能创建11个入口规则!"});
    page.GetEditTileCfg(0, 3)->SetTileGeneratorID(3);
    page.GetEditTileCfg(5, 3)->SetTileGeneratorID(3);
    // The tile in the top row falls back to generator 0, while the one in row 5 keeps its 3.
    // Generator 0 is what tiles fall back to, and the request to delete it is ignored.
    page.DeleteTileGeneratorCfg(3);
    page.DeleteTileGeneratorCfg(0);
    EXPECT_EQ(page.GetEditTileCfg(0, 3)->TileGeneratorID, 0);
    EXPECT_EQ(page.GetEditTileCfg(5, 3)->TileGeneratorID, 3);
    EXPECT_TRUE(page.GetEditTileGeneratorCfg(0));
    EXPECT_FALSE(page.GetEditTileGeneratorCfg(3));
}

TEST_F(EditTilePage, NumbersJigsawsAndCurtainsInOrder) {
    EditTilePageCfg page;
    for (const int row : {0, 3, 6}) {
        // The index 9 passed in is not kept. The page numbers jigsaws by their place in the list,
        // so after the first is removed the other two are 0 and 1, with four cells each making 8
        // pieces.
        page.AddJigsawCfg(JigsawCfg({{row, 0}, {row, 1}, {row + 1, 0}, {row + 1, 1}}, 9));
    }
    page.RemoveJigsawCfg(page.GetJigsawCfg(0, 0));
    EXPECT_EQ(page.JigsawCfgs.at(0).Index, 0);
    EXPECT_EQ(page.JigsawCfgs.at(1).Index, 1);
    EXPECT_FALSE(page.IsJigsaw(1, 1));
    EXPECT_EQ(page.GetTotalJigsawPieces(), 8);

    // Curtains are numbered separately for each goal they collect: the Box ones get 0, 1 and 2,
    // and the Jam one starts at 0 again.
    for (const int col : {0, 3, 6}) {
        page.AddCurtainCfg({.Pos = {0, col}, .Collects = GoalType::Box}, GoalType::Box);
    }
    page.AddCurtainCfg({.Pos = {5, 5}, .Collects = GoalType::Jam}, GoalType::Jam);
    // With a goal type first the lookup goes by number within that goal; with two plain integers
    // it goes by row and column.
    EXPECT_EQ(page.GetCurtainCfg(GoalType::Box, 2)->Pos, (TilePos{0, 6}));
    EXPECT_FALSE(page.GetCurtainCfg(0, 2));
    EXPECT_FALSE(page.GetCurtainCfg(2, 0));
    // After both calls the Box curtains at columns 3 and 6 have moved down to 0 and 1. The Jam
    // curtain has its own numbering and is not affected.
    page.RemoveCurtainCfg(page.GetCurtainCfg(GoalType::Box, 0));
    page.RemoveCurtainPriority(GoalType::Box, 0);
    EXPECT_EQ(page.GetCurtainCfg(0, 3)->Index, 0);
    EXPECT_EQ(page.GetCurtainCfg(0, 6)->Index, 1);
    EXPECT_EQ(page.GetCurtainCfg(5, 5)->Index, 0);
}

TEST_F(EditTilePage, ResetsToTheDefaultBoard) {
    EditTilePageCfg page;
    // Row 11 lies just below the default board. The reset gives the default cells their types back
    // but does not remove this extra tile.
    page.CreateNewTile({11, 0}, TileType::Normal);
    page.CreateNewTile({0, 0}, TileType::Exit);
    page.SetEditElementCfg(Element(Box, {3, 3}, 2, 2));
    page.CreateTileGeneratorCfg(2, {ElementColor::Red});
    page.AddScarfCfg(ScarfCfg({1, 1}, {1, 3}));
    page.AddConveyorCfg(std::make_shared<EditConveyorCfg>(std::vector<TilePos>{{2, 0}, {2, 4}}, false));
    page.Reset();
    EXPECT_EQ(page.GetEditTileCfg(0, 0)->Type, TileType::Enter);
    EXPECT_EQ(page.GetEditTileCfg(5, 5)->Type, TileType::Normal);
    EXPECT_TRUE(page.GetEditTileCfg(11, 0));
    // The large box is replaced by single pieces, one for each of the 11 by 9 cells.
    EXPECT_EQ(page.GetElementCount(Normal), 99);
    EXPECT_TRUE(page.EditTileGeneratorCfgs().empty());
    EXPECT_TRUE(page.EditConveyorCfgs().empty());
    EXPECT_TRUE(page.ScarfCfgs.empty());
}

TEST_F(EditTilePage, CountsWhatTheGoalsNeed) {
    auto page = BarePage();
    for (const auto& [type, cell] : {std::pair{Bear, TilePos{0, 0}}, {Bear, {0, 1}}, {BearBox, {0, 2}}}) {
        page->SetEditElementCfg(Element(type, cell));
    }
    auto house = Element(CatHouse, {1, 0});
    house->SetHideType(HideType::Hided);
    page->SetEditElementCfg(house);
    page->SetEditElementCfg(Element(CatHouse, {1, 1}));
    page->SetEditElementCfg(Element(Speaker, {2, 0}));
    page->GetEditTileCfg(2, 1)->SetTileCover(TileCoverType::Carpet, TileCoverLevel::Lv1);
    page->AddConveyorCfg(std::make_shared<EditConveyorCfg>(std::vector<TilePos>{{3, 0}, {3, 8}}, false));
    page->GetEditTileCfg(4, 0)->SetTileStash(TileStash{.Pos = {4, 0}});
    page->GetEditTileCfg(4, 4)->SetTileWall(TileWallType::Wall, TileWallLevel::Lv1, TileDirection::Left);
    page->GetEditTileCfg(4, 4)->SetTileWall(TileWallType::Wall, TileWallLevel::Lv1, TileDirection::Up);
    page->GetEditTileCfg(5, 5)->SetTopCover(TileCoverType::Ice, TileCoverLevel::Lv1);
    // The two Bears count 1 each and the BearBox counts 3.
    EXPECT_EQ(page->GetElementBear(), 5);
    // Of the two houses, one of them Hided, a single one is counted.
    EXPECT_EQ(page->GetElementCatCount(), 1);
    // The belt is given by its two ends but takes up all nine cells of row 3. Bears, houses,
    // walls, the stash and the top cover take nothing off.
    EXPECT_EQ(page->GetTileCarpetCount(), 99 - 1 - 1 - 9);  // the speaker, the carpet and the belt
    // The stash was made with just a position, so it has the default type, which is counted as
    // Envelope.
    EXPECT_EQ(page->GetTileStashCount(TileStashType::Envelope), 1);
    // Walls are counted by side and not by tile: both are on (4,4).
    EXPECT_EQ(page->GetTileWallCount(), 2);
    EXPECT_EQ(page->GetCoverHayCount(), 1);
}

}  // namespace
}  // namespace LevelEditor
