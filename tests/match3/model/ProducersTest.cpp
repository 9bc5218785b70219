/*
 * Covers pieces that throw out others when hit, and a few that move or shut by themselves: how
 * many come out, where they land and what happens when no cell can take them. The tests set such
 * pieces on a drawn board, set off a rocket or a swap, and read the page data, the board's text or
 * the goal counts afterwards.
 */
#include "match3/model/elements/MachineElements.h"
#include "match3/view/producers/ElementTravellerNode.h"
#include "support/BoardPlan.h"

namespace Game {
namespace {

int CountOf(const TestBoard& game, ElementType type) {
    return static_cast<int>(std::ranges::count(game.Page().Elements(), type, &ElementData::Type));
}

// Makes every cell of the last row an exit, in a copy of the plan. Any Features the plan already
// had are replaced.
TestBoard::Edit WithExits(BoardPlan plan) {
    plan.Features = [](TilePageCfg& page) {
        for (auto& [cell, tile] : page.TileCfgs) {
            tile.Type = cell.Row == page.Range.Last.Row ? TileType::Exit : tile.Type;
        }
    };
    return plan;
}

TEST(Producers, ARecordBoxLaunchesThreeAtEveryThirdHitAndShutsWhenTheGoalHasEnough) {
    TestBoard game("|_.../|_.../|_.../|_.../._...", BoardPlan{.Goals = "46=2", .Elements = {{{4, 0}, "44"}}});
    auto& box = *game.Page().GetElementAt({4, 0})->As<ElementRecordBox>();
    // The four rockets share the box's column and set each other off, so one shot hits it often
    // enough to launch. Three records cover a goal of 2, which shuts the box.
    Fire(game, {3, 0});
    EXPECT_EQ(CountOf(game, ElementType::Record), 3);
    EXPECT_TRUE(box.Finished);
    EXPECT_EQ(Needed(game, GoalType::Record), 2);
}

TEST(Producers, BowtiesThatFindNoCellGoStraightToTheGoal) {
    TestBoard game(
        "|/|/|/.",
        BoardPlan{.Goals = "5=9", .Elements = {{{3, 0}, "8"}}, .Tiles = {{{0, 0}, "a:true"}, {{1, 0}, "a:true"}}});
    Fire(game, {2, 0});
    // Of three bowties one lands at {2, 0}; the two marked cells take none, so two go straight to
    // the goal and 9 becomes 7.
    EXPECT_EQ(game.Text(), "././p/%");
    EXPECT_EQ(Needed(game, GoalType::Normal_5), 7);
}

TEST(Producers, ABearBoxLetsItsBearsOutAndEachCountsAtAnExit) {
    TestBoard game(".../.../..-", WithExits({.Goals = "14=3", .Elements = {{{1, 0}, "33#1=2#2=2"}}}));
    Fire(game, {2, 2});
    EXPECT_EQ(CountOf(game, ElementType::BearBox) + CountOf(game, ElementType::Bear), 0);
    EXPECT_EQ(game.Arrived[GoalType::Bear], 3);
}

TEST(Producers, BearsThatFindNoCellFlyOverTheOtherGoalFlights) {
    // Boxes fill the board, and the line is still clearing its own cell, so no bear finds a cell.
    TestBoard game("###/..#/..-", BoardPlan{.Goals = "14=3", .Elements = {{{1, 0}, "33#1=2#2=2"}}});
    auto bearsUnder = [&game](AnimationOrder order) {
        const auto children = game.Board().Goals().Container(order)->Children();
        return std::ranges::count_if(
            children, [](const Ref<GameObject>& child) { return child->Get<ElementBearNode>() != nullptr; });
    };
    game.Tap({2, 2});
    long most = 0;
    // Stops at the first frame that shows a bear, so all three must set out together. The limit of
    // 300 frames turns a missing flight into a failure, not a hang.
    for (int frame = 0; frame < 300 && most == 0; ++frame) {
        game.Step();
        most = bearsUnder(AnimationOrder::CollectGoal);
        if (most > 0) {
            EXPECT_EQ(bearsUnder(AnimationOrder::Top), 0);
        }
    }
    EXPECT_EQ(most, 3);
    game.Settle();
    EXPECT_EQ(Needed(game, GoalType::Bear), 0);
}

TEST(Producers, AnOctopusClimbsAfterARoundThatLeftItWhereItWas) {
    TestBoard game("b_rrg/._gbr/#_###", BoardPlan{.Goals = "47=1", .Elements = {{{1, 0}, "46"}}});
    // The match lies in columns 2 to 4 and leaves column 0 alone, so the octopus changes places
    // with the blue piece above it.
    game.Play({{1, 4}, {0, 4}});
    EXPECT_EQ(game.Page().GetElementAt({0, 0})->Type, ElementType::Octopus);
    EXPECT_EQ(game.Page().GetElementAt({1, 0})->Color, ElementColor::Blue);
}

TEST(Producers, AFlatJarWithNowhereToThrowLeavesItsBonesOnItsOwnCells) {
    TestBoard game("|_/|_/../##", BoardPlan{.Goals = "51=2",
                                            .Elements = {{{2, 0}, "50"}, {{3, 0}, "2#6=4"}},
                                            .Tiles = {{{0, 0}, "a:true"}, {{1, 0}, "a:true"}}});
    Fire(game, {1, 0});
    // The jar spans both cells of row 2. Two rockets in the column take the box below from 4
    // levels to 2.
    EXPECT_EQ(game.Text(), "._/._/%%/2#");
    EXPECT_EQ(CountOf(game, ElementType::Bone), 2);
}

TEST(Producers, TheLastCookieBurstsEveryTubeButASpeakerOnlyShuts) {
    TestBoard game("-../##.",
                   BoardPlan{.Goals = "10=1#37=1", .Elements = {{{0, 1}, "3"}, {{0, 2}, "35"}, {{1, 2}, "35"}}});
    Fire(game, {0, 0});
    // The rocket does not cross the tube at {1, 2}; it goes because the goal is complete.
    EXPECT_EQ(game.Text(), ".%./##.");
    EXPECT_TRUE(game.Board().Play().Goals.IsDisplayCompleted());
    EXPECT_TRUE(game.Page().GetElementAt({0, 1})->As<ElementSpeaker>()->Finished);
}

}  // namespace
}  // namespace Game
