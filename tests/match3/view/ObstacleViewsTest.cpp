/*
 * Drives obstacle views directly, without making a match, and reads back what they built. Each
 * test places obstacles through a board plan or a parsed shape. It then steps a node through its
 * stages until it reports the end, or compares the pieces and bars it chose with known ones. Steps
 * are spaced by game time, so their clips get to run.
 */
#include <gtest/gtest.h>

#include "match3/view/areas/JigsawBg.h"
#include "match3/view/areas/JigsawBorder.h"
#include "match3/view/obstacles/blocks/JoinedElementNode.h"
#include "match3/view/obstacles/puppets/ElementCatHouseNode.h"
#include "match3/view/obstacles/puppets/ElementJuicerNode.h"
#include "support/BoardPlan.h"

namespace Game {
namespace {

using Pieces = CornerStyle::Pieces;

// A missing picture, clip or effect is a fault in the log, which fails the board.
TEST(ObstacleViews, CanBeWornDownFromAnyLevelThatAFileMayGive) {
    BoardPlan plan;
    for (const char* kind :
         {"2", "4", "5", "9", "10#4=5", "15", "16#8=4", "17", "21", "22", "27", "28", "36", "41", "54"}) {
        // The size is read before the new entry goes in, so the columns run 0, 2, 4 and so on.
        // Fifteen kinds end at column 28 of a row of 30.
        plan.Elements.emplace_back(TilePos{0, 2 * static_cast<int>(plan.Elements.size())}, std::string(kind) + "#6=10");
    }
    const std::string row(2 * plan.Elements.size(), '.');
    TestBoard game(row + "/" + row, plan);
    for (const Ref<ElementNode>& node : game.Board().Elements().ElementNodes()) {
        SCOPED_TRACE(EnumName(node->Data().Type));
        // Only the node's own finish ends this loop, and the break effect is asked for after every
        // step, not just the last.
        while (!node->IsExplodeFinish()) {
            node->DoExplode(0);
            game.Board().Clearing().PlayBreakEffect(node);
            game.Step();
        }
    }
}

TEST(ObstacleViews, ASlabJoinsOnlyItsOwnSquares) {
    // {0, 0} lists two partners and {1, 1} lists one, which ties four squares together. {0, 2}
    // touches {0, 1} but no entry names it.
    const BoardPlan::Texts squares = {
        {{0, 0}, "15#12=0-1|1-0"}, {{0, 1}, "15"}, {{1, 0}, "15"}, {{1, 1}, "15#12=1-0"}, {{0, 2}, "15"}};
    TestBoard game(".../.._", BoardPlan{.Elements = squares});
    const auto piecesAt = [&](TilePos cell) {
        return game.Board().Elements().GetElementNodeAt<JoinedElementNode>(cell)->PieceIndices();
    };
    EXPECT_EQ(piecesAt({0, 0}), (Pieces{1, 5, 7, 9}));
    EXPECT_EQ(piecesAt({0, 1}), (Pieces{5, 2, 0, 8}));
    EXPECT_EQ(piecesAt({0, 2}), (Pieces{1, 2, 3, 4}));
}

TEST(ObstacleViews, TheJuicerAndTheCatHaveAClipForEveryStep) {
    TestBoard game("../..", BoardPlan{.Elements = {{{0, 0}, "19#6=3"}, {{0, 1}, "13#6=4"}}});
    const auto juicer = game.Board().Elements().GetElementNodeAt<ElementJuicerNode>({0, 0});
    for (; !juicer->IsExplodeFinish(); juicer->Reset()) {
        for (int step = 1; step <= 3; ++step) {
            // The index is read before the charge, so a pass sees 1, 2, 3. Reset has to bring it
            // back to 1 for the next pass.
            EXPECT_EQ(juicer->ProgressIndex(), step);
            juicer->Charge();
            game.Wait(0.5f);
        }
    }
    juicer->Disappear();

    using Cat = ElementCatHouseNode;
    const auto cat = game.Board().Elements().GetElementNodeAt<Cat>({0, 1});
    // The level drops before the clips play, so a level of 4 gives passes at 3, 2, 1 and 0.
    while (--cat->Data().Level >= 0) {
        for (const auto change : {&Cat::ChestExplode, &Cat::ChestExplodeShow, &Cat::CatExplode, &Cat::CatExplodeHide,
                                  &Cat::CatHideShow, &Cat::CatShow}) {
            // Each change returns the time to wait for it, so the next starts when it is over.
            game.Wait(std::invoke(change, *cat));
        }
    }
}

TEST(ObstacleViews, AJigsawsOutlineGivesWayToItsCorners) {
    TestBoard game(".");
    const JigsawCfg bend = JigsawCfg::Parse("1:0,0-1,0-1,1");
    const auto barLengths = [&](TilePos cell) {
        std::vector<int> lengths;
        for (const auto& sprite : JigsawBorder::Create(cell, bend)->Node().GetAllInChildren<SpriteRenderer>()) {
            if (sprite->DrawMode == SpriteDrawMode::Sliced) {
                lengths.push_back(RoundToInt(100 * sprite->Size().x));
            }
        }
        return lengths;
    };
    // {0, 0} has one neighbour in the bend and so three open sides. {1, 0} has two neighbours and
    // two open sides.
    EXPECT_EQ(barLengths({0, 0}), (std::vector{76, 96, 76}));
    EXPECT_EQ(barLengths({1, 0}), (std::vector{96, 96}));
    EXPECT_EQ(JigsawBg::Create({1, 0}, bend)->Node().ChildCount(), 5) << "four quarters and one seam";
}

}  // namespace
}  // namespace Game
