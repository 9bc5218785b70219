/*
 * Asks the editor's page whether a block, juicer, belt, line, scarf, jigsaw or curtain may be laid
 * where a designer wants it. Each test starts from a bare page, lays what is to stand in the way,
 * and then passes a candidate to a check, which does not lay it. Beyond its verdict, the belt
 * check writes an accepted corner into the belt it was given, and the curtain check lists the
 * curtains that the candidate would replace. Cells are written row first, then column.
 */
#include "tools/editor/EditorTest.h"

namespace LevelEditor {
namespace {

using PlacementChecks = EditorTest;
using enum ElementType;

TEST_F(PlacementChecks, BlocksNeedTilesAndRoom) {
    auto page = BarePage();
    page->CreateNewTile({10, 8}, TileType::Normal);
    // The hole is a tile that exists but has no type. The block tried at {9, 7} covers rows 9 and
    // 10 and columns 7 and 8, so its last cell falls on it.
    page->GetEditTileCfg(10, 8)->SetTileType(TileType::None);
    page->SetEditElementCfg(Element(Normal, {0, 0}));
    page->SetEditElementCfg(Element(Safe, {4, 4}, 2, 2));
    // The jigsaw covers rows 6 to 8 and columns 0 to 2. A block at {6, 0} lies wholly inside; one
    // at {7, 2} reaches column 3 and would be cut by the edge.
    page->AddJigsawCfg(JigsawCfg(TileRange::Block({6, 0}, 3, 3).ByColumn(), 0));
    page->AddCurtainCfg({.Pos = {0, 6}, .Width = 3, .Height = 2}, GoalType::Box);
    const struct {
        const char* what;
        std::shared_ptr<EditElementCfg> element;
        bool isPlaced;
    } cases[] = {
        {"on plain pieces", Element(Safe, {0, 0}, 2, 2), true},
        {"over a hole", Element(Safe, {9, 7}, 2, 2), false},
        {"over part of another", Element(Safe, {5, 5}, 2, 2), false},
        {"inside a jigsaw", Element(Safe, {6, 0}, 2, 2), true},
        {"half in a jigsaw", Element(Safe, {7, 2}, 2, 2), false},
    };
    for (const auto& [what, element, isPlaced] : cases) {
        EXPECT_EQ(page->Check4TileValid(*element), isPlaced) << what;
        EXPECT_EQ(page->Check2_2Valid(*element), isPlaced) << what;
    }
    // The two checks part here. The block shares cell {1, 6} with the curtain over rows 0 and 1,
    // which only the second check minds.
    const auto underCurtain = Element(Safe, {1, 5}, 2, 2);
    EXPECT_TRUE(page->Check4TileValid(*underCurtain));
    EXPECT_FALSE(page->Check2_2Valid(*underCurtain));
}

TEST_F(PlacementChecks, AJuicerMayBePutAgainOnItself) {
    auto page = BarePage();
    page->SetEditElementCfg(Element(Juicer, {2, 2}, 2, 2));
    // The exemption is for the same kind on the same cell: one column further, or a bush in its
    // place, is refused.
    EXPECT_TRUE(page->CheckJuicerValid(*Element(Juicer, {2, 2}, 2, 2)));
    EXPECT_FALSE(page->CheckJuicerValid(*Element(Juicer, {2, 3}, 2, 2)));
    EXPECT_FALSE(page->CheckBushValid(*Element(Bush, {2, 2}, 2, 2)));
}

TEST_F(PlacementChecks, DrawsABeltCornerByCorner) {
    auto page = BarePage();
    EditConveyorCfg belt;
    EXPECT_TRUE(page->CheckConveyorCfgValid(belt, {0, 0}));
    // A corner must share a row or a column with the last one. A refused corner leaves the belt as
    // it was, so the next call still goes on from {0, 0}.
    EXPECT_FALSE(page->CheckConveyorCfgValid(belt, {1, 1}));
    EXPECT_TRUE(page->CheckConveyorCfgValid(belt, {0, 3}));
    EXPECT_FALSE(page->CheckConveyorCfgValid(belt, {0, 0}));  // Two corners cannot close.
    EXPECT_TRUE(page->CheckConveyorCfgValid(belt, {2, 3}));
    EXPECT_TRUE(page->CheckConveyorCfgValid(belt, {2, 0}));
    EXPECT_TRUE(page->CheckConveyorCfgValid(belt, {0, 0}));
    EXPECT_EQ(belt.TilePointsCfg(), (std::vector<TilePos>{{0, 0}, {0, 3}, {2, 3}, {2, 0}}));
    EXPECT_TRUE(belt.Loop());
    // The ring round 3 rows and 4 columns has 2 * (3 + 4) - 4 = 10 cells; the start is not counted
    // twice.
    EXPECT_EQ(belt.TilePoints().size(), 10u);
    // What the game reads of the belt is what was drawn.
    EXPECT_EQ(ConveyorCfg::Parse(belt.CreateCfgString()).TilePoints(), belt.TilePoints());
}

TEST_F(PlacementChecks, ABeltSegmentCrossesNothingInItsWay) {
    const struct {
        const char* what;
        std::function<void(EditTilePageCfg&)> lay;
    } cases[] = {
        {"a chocolate", [](EditTilePageCfg& page) { page.SetEditElementCfg(Element(Chocolate, {5, 2})); }},
        {"a stash", [](EditTilePageCfg& page) { page.GetEditTileCfg(5, 1)->SetTileStash(TileStash{.Pos = {5, 1}}); }},
        {"a scarf", [](EditTilePageCfg& page) { page.AddScarfCfg(ScarfCfg({5, 3}, {6, 3})); }},
        {"a block", [](EditTilePageCfg& page) { page.SetEditElementCfg(Element(Safe, {4, 2}, 2, 2)); }},
    };
    // Each obstacle touches row 5 between columns 0 and 6 and gets a page of its own, so that a
    // refusal can come from that one alone. The block at {4, 2} does so with its lower row.
    for (const auto& [what, lay] : cases) {
        auto page = BarePage();
        lay(*page);
        EditConveyorCfg belt;
        ASSERT_TRUE(page->CheckConveyorCfgValid(belt, {5, 0}));
        EXPECT_FALSE(page->CheckConveyorCfgValid(belt, {5, 6})) << what;
        EXPECT_EQ(belt.TilePoints().size(), 1u) << what;
    }
}

TEST_F(PlacementChecks, LinesScarvesJigsawsAndCurtainsNeedTwoCells) {
    auto page = BarePage();
    EditLineElementCfg bar(3, 3);
    bar.SetElementType(CandyBar);
    bar.SetStartEndPos({3, 3}, {3, 3});
    EXPECT_FALSE(page->CheckCandyBarValid(bar));
    bar.SetStartEndPos({3, 3}, {3, 5});
    EXPECT_TRUE(page->CheckCandyBarValid(bar));
    EXPECT_FALSE(page->CheckScarfCfgValid(ScarfCfg({1, 1}, {1, 1})));
    EXPECT_TRUE(page->CheckScarfCfgValid(ScarfCfg({1, 1}, {1, 4})));
    // Three cells in a single line are still no jigsaw: it needs two in both directions.
    EXPECT_FALSE(page->CheckJigsawCfgValid(JigsawCfg(TileRange::Block({0, 0}, 3, 1).ByColumn(), 0)));
    EXPECT_TRUE(page->CheckJigsawCfgValid(JigsawCfg(TileRange::Block({0, 0}, 2, 2).ByColumn(), 0)));
    std::vector<const CurtainCfg*> replaced;
    EXPECT_FALSE(page->CheckCurtainCfgValid({.Pos = {0, 0}, .Width = 1, .Height = 3}, replaced));

    auto holes = std::make_shared<EditTilePageCfg>(*page);
    for (const TilePos cell : TileRange::Block({0, 0}, 2, 2)) {
        holes->GetEditTileCfg(cell.Key())->SetTileType(TileType::None);
    }
    EXPECT_FALSE(holes->CheckJigsawCfgValid(JigsawCfg(TileRange::Block({0, 0}, 2, 2).ByColumn(), 0)));
    // With the list of areas it would replace, only the shape counts, not the tiles under it.
    EXPECT_TRUE(holes->CheckJigsawCfgValid(JigsawCfg(TileRange::Block({0, 0}, 2, 2).ByColumn(), 0), {}));
    EXPECT_FALSE(holes->CheckJigsawCfgValid(JigsawCfg(TileRange::Block({0, 0}, 1, 3).ByColumn(), 0), {}));
    // A curtain needs tiles even though its check takes a list: that list is for results and lifts
    // no condition.
    EXPECT_FALSE(holes->CheckCurtainCfgValid({.Pos = {0, 0}}, replaced));
}

TEST_F(PlacementChecks, ABiggerCurtainTakesThePlaceOfThoseItEncloses) {
    auto page = BarePage();
    page->AddCurtainCfg({.Pos = {1, 1}}, GoalType::Box);
    std::vector<const CurtainCfg*> replaced;
    EXPECT_TRUE(page->CheckCurtainCfgValid({.Pos = {0, 0}, .Width = 4, .Height = 4}, replaced));
    // The check only reports. The enclosed curtain is still on the page, and the list points at
    // the page's own object.
    EXPECT_EQ(replaced, std::vector<const CurtainCfg*>{page->GetCurtainCfg(1, 1)});

    page->AddCurtainCfg({.Pos = {5, 0}, .Width = 4, .Height = 4}, GoalType::Box);
    replaced.clear();
    EXPECT_FALSE(page->CheckCurtainCfgValid({.Pos = {6, 1}}, replaced));
}

TEST_F(PlacementChecks, AChocolateGroupStaysWhole) {
    auto page = BarePage();
    const TilePos group[] = {{2, 2}, {3, 2}, {4, 2}, {4, 3}};
    for (const TilePos cell : group) {
        page->SetEditElementCfg(Element(Chocolate, cell));
    }
    // Each piece is linked to the one before it. The link from first to last then closes the ring,
    // so the search has to pass over pieces it already holds, or it would not end at four.
    for (size_t i = 1; i < std::size(group); ++i) {
        page->GetEditElementCfg(group[i].Key())->AddLinkedPoint(group[i - 1]);
    }
    page->GetEditElementCfg(2, 2)->AddLinkedPoint({4, 3});  // A ring.
    std::vector<std::shared_ptr<EditElementCfg>> linked;
    page->GetAllLinkdedButtons(2, 2, linked);
    EXPECT_EQ(linked.size(), 4u);
    EXPECT_EQ(linked.front()->Pos, (TilePos{2, 2}));

    std::vector<const CurtainCfg*> replaced;
    // Three rows from row 1 end at row 3 and would cut off the two pieces in row 4; a fourth row
    // takes in the whole group.
    EXPECT_FALSE(page->CheckCurtainCfgValid({.Pos = {1, 1}, .Width = 4, .Height = 3}, replaced));
    EXPECT_TRUE(page->CheckCurtainCfgValid({.Pos = {1, 1}, .Width = 4, .Height = 4}, replaced));
}

}  // namespace
}  // namespace LevelEditor
