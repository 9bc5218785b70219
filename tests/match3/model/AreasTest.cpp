/*
 * Plays small boards to check covers that spread, curtains and jigsaws, mostly by firing one tile
 * and reading the page and goals afterwards. In a board's text the slashes part the groups that a
 * TilePos's first number picks, and its second number picks the character.
 */
#include <gtest/gtest.h>

#include "support/BoardPlan.h"

namespace Game {
namespace {

using enum GoalType;

int CountCovers(const TestBoard& game) {
    return static_cast<int>(std::ranges::count_if(
        game.Page().Range().ByColumn(), [&](TilePos cell) { return game.Page().GetTileCover(cell) != nullptr; }));
}

// The goals start above what the board has room for, and must come down to the covers really made:
// 16 to 9, and 9 to 4.
TEST(Spreaders, TheGoalIsLoweredByWhatCouldNotBeSown) {
    const struct {
        const char* plant = nullptr;
        TilePos cell;
        GoalType goal{};
        int block = 0;
        int sown = 0;
    } cases[] = {{"22#1=2#2=2", {1, 0}, Grassland, 16, 9}, {"41", {2, 0}, Petal, 9, 4}};
    for (const auto& [plant, cell, goal, block, sown] : cases) {
        SCOPED_TRACE(plant);
        TestBoard game("..._/..._/...-", BoardPlan{fmt::format("{}={}", ToInt(goal), block), {{cell, plant}}});
        Fire(game, {2, 3});
        EXPECT_EQ(CountCovers(game), sown);
        EXPECT_EQ(Needed(game, goal), sown);
    }
}

TEST(Spreaders, ABushMakesGrassThatIsBeingClearedWholeAgain) {
    TestBoard game("...-/..__", BoardPlan{"24=17", {{{0, 0}, "22#1=2#2=2"}}, {{{1, 0}, "2:4"}, {{0, 2}, "2:4#2"}}});
    Fire(game, {0, 3});
    EXPECT_EQ(game.Page().GetTileCover({1, 0})->CoverLevel, 2);
    EXPECT_EQ(game.Page().GetTileCover({0, 2})->CoverLevel, 2);
}

TEST(Curtains, TakeTheirColourBeforeTheGoalAndOpenOnTheLastPiece) {
    const auto curtain = [](TilePageCfg& page) { page.CurtainCfgs.push_back(CurtainCfg::Parse("1:2,0,3,1,1,2")); };
    TestBoard game("-rrr/____/ggb_/__g_", BoardPlan{.Goals = "1=9", .Features = curtain});
    game.Play({{3, 2}, {2, 2}});
    EXPECT_EQ(game.MovesMade, 0) << "nothing moves behind a curtain";

    // The swap refused above is played again after the curtain opens, which shows that nothing but
    // the curtain stopped it.
    game.Board().StartGame();
    game.Settle();
    EXPECT_TRUE(game.Page().CurtainDatas().empty());
    EXPECT_EQ(game.Arrived[Normal_1], 1);
    game.Play({{3, 2}, {2, 2}});
    EXPECT_EQ(game.MovesMade, 1);
}

TEST(Curtains, OpenWithoutTheirChain) {
    const auto curtain = [](TilePageCfg& page) { page.CurtainCfgs.push_back(CurtainCfg::Parse("1:2,0,2,1,1,1")); };
    TestBoard game("-r/__/gb", BoardPlan{.Features = curtain});
    // Takes a node out of the curtain's view before the shot; the page must drop the curtain even
    // so.
    game.Board().Container().Child("CoverLayer/Curtains/CurtainNode/Chain")->DestroyNow();
    Fire(game, {0, 0});
    EXPECT_TRUE(game.Page().CurtainDatas().empty());
}

TEST(Jigsaws, FillInOrderAndCountWhenWhole) {
    const auto jigsaws = [](TilePageCfg& page) {
        page.JigsawCfgs = {JigsawCfg::Parse("2:0|1:2,0-2,1"), JigsawCfg::Parse("2:1|1:2,2-2,3")};
    };
    const BoardPlan::Texts pieces = {{{0, 1}, "21"}, {{0, 2}, "21"}, {{0, 3}, "21"}};
    TestBoard game("-.../____/gbyp/.___", BoardPlan{.Goals = "52=2", .Elements = pieces, .Features = jigsaws});
    // Three pieces meet two jigsaws of two cells each. The first takes two, is whole and counts
    // once; the third piece goes to the second, which stays with one cell to fill.
    Fire(game, {0, 0});
    EXPECT_EQ(game.Arrived[JigsawPiece], 1);
    EXPECT_EQ(game.Text(), "..../____/.byp/g___");
    ASSERT_EQ(game.Page().JigsawDatas().size(), 1u);
    EXPECT_EQ(game.Page().JigsawDatas().front()->TargetTilePoints.size(), 1u);
}

}  // namespace
}  // namespace Game
