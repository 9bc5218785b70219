/*
 * Hits machines, the elements that need several blows or act at the end of a round, and checks
 * their levels, the goal items they yield and what they do to the board. With writes the elements
 * over the text board and sets the goal, Hit delivers one blow straight through the clearing code,
 * and PassRound plays a real move so that a round ends. A blow only starts its effects, so a test
 * settles the board before it reads the result, unless overlapping blows are the point. A blow
 * given a delay is still on its way when a round ends, which several machines take into account.
 */
#include "engine/animation/Animation.h"
#include "match3/model/elements/MachineElements.h"
#include "match3/view/machines/ElementDynamiteBoxNode.h"
#include "support/TestBoard.h"

namespace Game {
namespace {

/// Puts an element, written as in a level file, on the page, and gives the level a goal.
TestBoard::Edit With(std::vector<std::pair<TilePos, std::string>> elements, GoalType goal = GoalType::Box,
                     int count = 99) {
    // The elements are moved into the closure because the edit runs after this call has returned.
    return [elements = std::move(elements), goal, count](LevelCfg& level, TilePageCfg& page) {
        for (const auto& [cell, text] : elements) {
            page.ElementCfgs[cell] = ElementCfg(text, cell);
        }
        // Assigned rather than appended, so applying several of these edits to one level, as the
        // electric current test does, still leaves a single goal.
        level.Goals.GoalItemCfgs = {{goal, count}};
    };
}

/// One hit on a cell that is no move of the player's: a blast, or else a match of that colour.
void Hit(TestBoard& game, TilePos cell, ElementColor color = ElementColor::Random) {
    MatchingGroup group;
    const Ref<ElementNode> node = game.Board().Elements().GetElementNodeAt(cell);
    // Random stands for a blast, which has no colour of its own; a real colour makes the blow
    // count as a match.
    const MatchType kind = color == ElementColor::Random ? MatchType::Effect : MatchType::Normal;
    game.Board().Clearing().CheckExplodeElement(cell, 0, group, {.Cell = cell, .Type = kind});
    // CheckExplodeElement has recorded the blow on the element by now, and ClearMatchingGroup
    // carries it out. The colour has to be written in between the two.
    for (auto& [type, hit] : node->Match().MatchCountByType) {
        hit.ExplodeColor = color;
    }
    game.Board().Clearing().ClearMatchingGroup(group);
}

// Settling after each blow keeps the blows apart. Tests that want two at once call Hit first and
// this afterwards.
void HitAndSettle(TestBoard& game, TilePos cell, int times = 1) {
    for (int hit = 0; hit < times; ++hit) {
        Hit(game, cell);
        game.Settle();
    }
}

/// Plays the move at the left end of a row that starts "ggbg", and lets its round end.
void PassRound(TestBoard& game, int row) {
    // Swapping columns 3 and 2 turns "ggbg" into "gggb", a match on the first three cells.
    game.Play({{row, 3}, {row, 2}});
    game.Wait(1);
}

// The cell must hold an element, since the pointer is not checked.
int LevelAt(const TestBoard& game, TilePos cell) {
    return game.Page().GetElementAt(cell)->Level;
}

// Counts the cells that show any one of the letters, so "-|*@>" gives the total over five kinds.
int Count(const TestBoard& game, std::string_view letters) {
    return static_cast<int>(
        std::ranges::count_if(game.Text(), [=](char each) { return letters.find(each) != std::string_view::npos; }));
}

TEST(LargeElements, ThatHangOffTheBoardOrOverAnotherAreLeftOut) {
    // A light bulb takes 3 x 3 cells: at (0, 1) it would hang off the board, at (1, 0) lie over the box at (2, 2).
    TestBoard game("rgy/gyr/yr#", With({{{0, 1}, "37"}, {{1, 0}, "37"}}));
    for (const TilePos cell : {TilePos{0, 1}, {1, 0}}) {
        const ElementPtr& element = game.Page().GetElementAt(cell);
        // The cell may be empty or hold an ordinary piece; only the light bulb must not be there.
        EXPECT_TRUE(!element || element->Type != ElementType::LightBulb) << cell.ToString();
    }
    EXPECT_EQ(game.Page().GetElementAt({2, 2})->Type, ElementType::Box);
    // A pinata is one cell, whatever size the file gives it.
    TestBoard pinata("rgy/gyr/yrg", With({{{0, 0}, "17#1=2#2=3"}}));
    EXPECT_TRUE(pinata.Page().GetElementAt({0, 0})->IsSingleTile());
    EXPECT_EQ(pinata.Page().GetElementAt({1, 1})->Type, ElementType::Normal);
}

TEST(Machines, AFireTruckChargesAndSweepsByTurns) {
    TestBoard game("2.22", With({{{0, 1}, "11#8=8"}}));
    // Every second hit sweeps the cells to the right and takes one level from each box: 2 becomes
    // #, then # becomes empty. The box on the left is never touched.
    for (const char* after : {"2%22", "2%##", "2%##", "2%.."}) {
        HitAndSettle(game, {0, 1});
        EXPECT_EQ(game.Text(), after);
    }
}

TEST(Machines, FireworksSendThreeBulletsOrAsManyAsFindATarget) {
    // The second hit launches the bullets. A lone box of level 4 takes all three and is left at 1,
    // while a box of level 1 needs just one and the fireworks still go.
    for (const auto& [before, after] : {std::pair(".4", ".#"), std::pair(".#", "..")}) {
        TestBoard game(before, With({{{0, 0}, "26#6=2"}}));
        HitAndSettle(game, {0, 0}, 2);
        EXPECT_EQ(game.Text(), after);
    }
}

TEST(Machines, ADynamiteBoxTakesEachColourTwiceAndThenBlastsTheBoard) {
    TestBoard game("..2/..#", With({{{0, 0}, "29"}}, GoalType::Dynamite));
    for (int hit = 0; hit < 3; ++hit) {
        Hit(game, {0, 0}, ElementColor::Red);
        game.Settle();
    }
    // The third red hit finds both red places used and counts for nothing. Six blasts then fill
    // the other places, 2 + 6 = 8, and the last one sets off the explosion, which takes one level
    // from each box: 2 becomes # and # goes.
    EXPECT_EQ(game.Arrived[GoalType::Dynamite], 2);
    HitAndSettle(game, {0, 0}, 6);
    EXPECT_EQ(game.Arrived[GoalType::Dynamite], 8);
    EXPECT_EQ(game.Text(), "..#/...");
}

TEST(Machines, TheDynamiteBlastWaitsForTheShakeOfTheLastHit) {
    TestBoard game("../..", With({{{0, 0}, "29"}}, GoalType::Dynamite));
    const auto box = game.Board().Elements().GetElementNodeAt({0, 0}).As<ElementDynamiteBoxNode>();
    const Ref<Animation> clips = box->Child<Animation>("Container/Animation");
    for (const ElementColor color :
         {ElementColor::Red, ElementColor::Green, ElementColor::Yellow, ElementColor::Blue}) {
        // Goes straight to the node, so all eight hits, two for each of four colours, fall before
        // any time passes. The last shake is therefore still playing at the first check below, and
        // the bomb clip has taken over 0.4 s later.
        box->DoExplode(color, 0.3f);
        box->DoExplode(color, 0.3f);
    }
    EXPECT_EQ(clips->CurrentName(), "Hit");
    game.Wait(0.4f);
    EXPECT_EQ(clips->CurrentName(), "Ani_DynamiteBox_Bomb");
}

TEST(Machines, APotionRackLosesOneBottleToEachColour) {
    TestBoard game("../..", With({{{0, 0}, "30"}}, GoalType::PotionBottle));
    for (int hit = 0; hit < 2; ++hit) {
        Hit(game, {0, 0}, ElementColor::Blue);
        game.Settle();
    }
    // The second blue hit finds its bottle gone and adds nothing. The three blasts need no
    // matching colour and take one bottle each, 1 + 3 = 4, after which the rack leaves the board.
    EXPECT_EQ(game.Arrived[GoalType::PotionBottle], 1);
    HitAndSettle(game, {0, 0}, 3);
    EXPECT_EQ(game.Arrived[GoalType::PotionBottle], 4);
    EXPECT_EQ(game.Text(), "../..");
}

// Purple counts as a colour that a rack takes, but it has no bottle: the hit counts and breaks none.
TEST(Machines, APotionRackHitInAColourWithoutABottleBreaksNone) {
    TestBoard game("../..", With({{{0, 0}, "30"}}, GoalType::PotionBottle));
    Hit(game, {0, 0}, ElementColor::Purple);
    game.Settle();
    EXPECT_EQ(game.Arrived[GoalType::PotionBottle], 1);
    int standing = 0;
    for (const char* place : {"UpLeft", "UpRight", "DownLeft", "DownRight"}) {
        // Adds one for each bottle object that is still active, so 4 means that none was broken.
        standing += game.Board()
                        .Elements()
                        .GetElementNodeAt({0, 0})
                        ->Find(std::string("Container/Animation/Pivot/Body/Bottles/") + place)
                        ->IsActiveSelf();
    }
    EXPECT_EQ(standing, 4);
}

// The opening hit bursts as the lid comes off, 0.3 s after the blow; a hit meanwhile sends that burst at once.
TEST(Machines, ACandyBoxBurstsAsItsLidComesOff) {
    TestBoard game("../..", With({{{1, 0}, "32#6=2"}}, GoalType::CandyBox));
    const Ref<ElementNode> box = game.Board().Elements().GetElementNodeAt({1, 0});
    int bursts = 0;
    box->OnPlayExplode.Add(SelfContained([&bursts] { ++bursts; }));
    box->DoExplode(1);
    game.Wait(0.2f);
    EXPECT_EQ(bursts, 0);
    // Together with the wait before it this makes 0.35 s, just past the moment the lid comes off.
    game.Wait(0.15f);
    EXPECT_EQ(bursts, 1);
    // Without this the first handler would stay and count each later burst a second time.
    box->OnPlayExplode.Clear();
    box->OnPlayExplode.Add(SelfContained([&bursts] { ++bursts; }));
    // Puts the box back to where its next blow is an opening one again.
    box->Data().Level = ElementLevel::Lv2;
    box->Data().MaxExplodeNum = 2;
    box->DoExplode(1);
    box->DoExplode(1);
    // No time passes here: the second blow sends the first burst at once and adds its own, so 1 +
    // 2 = 3.
    EXPECT_EQ(bursts, 3);
}

TEST(Machines, AHitInAColourThatIsUsedUpTakesTheRestOfItsGroupWithIt) {
    TestBoard game("../..", With({{{0, 0}, "30"}}, GoalType::PotionBottle));
    Hit(game, {0, 0}, ElementColor::Blue);
    game.Settle();
    MatchingGroup group;
    game.Board().Clearing().CheckExplodeElement({0, 0}, 0, group, {});
    // Adds a blue match to the hit already recorded, so one group carries two hits. Blue was used
    // up before, and the other hit is dropped along with it.
    game.Page().GetElementAt({0, 0})->Match.AddMatchCount(MatchType::Normal, ElementColor::Blue);
    game.Board().Clearing().ClearMatchingGroup(group);
    game.Settle();
    EXPECT_EQ(game.Arrived[GoalType::PotionBottle], 1);
    // The rack must come out of the matched state even though nothing broke.
    EXPECT_EQ(game.Page().GetElementAt({0, 0})->Status, MatchStatus::None);
}

TEST(Machines, LightBulbsChangeColourWithEveryRound) {
    TestBoard game("..._/..._/..._/____/ggbg", With({{{0, 0}, "37#4=1"}}, GoalType::LightBulb));
    // The gap in row 3 keeps the match in row 4 away from the bulbs, so the end of the round alone
    // changes their colour.
    PassRound(game, 4);
    EXPECT_EQ(game.Page().GetElementAt({0, 0})->Color, ElementColor::Green);
    // One blast puts out one bulb: nine blasts give nine arrivals and clear the 3 x 3 cells.
    HitAndSettle(game, {1, 1}, 9);
    EXPECT_EQ(game.Arrived[GoalType::LightBulb], 9);
    EXPECT_EQ(Count(game, "%"), 0);
}

TEST(Machines, ATargetStandsUpAfterARoundWithoutAHitUnlessOneIsOnItsWay) {
    for (const bool isHitPending : {false, true}) {
        SCOPED_TRACE(isHitPending);
        TestBoard game("..__/..__/____/ggbg", With({{{0, 0}, "48#6=4"}}, GoalType::Target));
        HitAndSettle(game, {0, 0}, 2);
        if (isHitPending) {
            MatchingGroup group;
            // The 1 in place of 0 holds the hit back, so it has not landed when the round ends.
            game.Board().Clearing().CheckExplodeElement({0, 0}, 1, group, {});
            game.Board().Clearing().ClearMatchingGroup(group);
        }
        PassRound(game, 3);
        // Each hit takes one level and counts once, so two hits leave level 2 and two arrivals. A
        // quiet round gives one of each back, making 3 and 1. With a third hit pending nothing is
        // given back, and 4 - 3 leaves level 1 with three arrivals.
        EXPECT_EQ(LevelAt(game, {0, 0}), isHitPending ? 1 : 3);
        EXPECT_EQ(game.Arrived[GoalType::Target], isHitPending ? 3 : 1);
    }
}

TEST(Machines, ASlotMachineClosesItsReelsWhenLeftAloneAndPaysThreePieces) {
    TestBoard game("..._/..._/____/ggbg/____/rypo", With({{{0, 0}, "34#1=3#2=2"}}, GoalType::SlotMachine));
    HitAndSettle(game, {0, 0}, 3);
    PassRound(game, 3);
    // Three hits bring the machine down to Lv1, and the quiet round sets it back to Lv3, not to
    // its untouched state, which takes four hits to finish. Three more hits therefore complete it.
    EXPECT_EQ(LevelAt(game, {0, 0}), ElementLevel::Lv3);
    HitAndSettle(game, {0, 0}, 3);
    EXPECT_EQ(Count(game, "-|*@>"), 3) << game.Text();
    EXPECT_EQ(game.Arrived[GoalType::SlotMachine], 1);
}

TEST(Machines, ASlotMachineKeepsItsReelsWhileAHitIsOnItsWay) {
    TestBoard game("..._/..._/____/ggbg", With({{{0, 0}, "34#1=3#2=2"}}, GoalType::SlotMachine));
    HitAndSettle(game, {0, 0}, 2);
    MatchingGroup group;
    game.Board().Clearing().CheckExplodeElement({0, 0}, 1, group, {});
    game.Board().Clearing().ClearMatchingGroup(group);
    PassRound(game, 3);
    // The two settled hits and the pending one all stand; a reset would have shown Lv3.
    EXPECT_EQ(LevelAt(game, {0, 0}), ElementLevel::Lv1);
}

TEST(Machines, ASlotMachineWithNoRoomForItsPayoutStillGoes) {
    // The machine covers the whole board, so there is no other piece to take the payout. It must
    // still count and go.
    TestBoard game(".../...", With({{{0, 0}, "34#1=3#2=2"}}, GoalType::SlotMachine));
    HitAndSettle(game, {0, 0}, 4);
    EXPECT_EQ(game.Arrived[GoalType::SlotMachine], 1);
}

TEST(Machines, AMagicHatBecomesASpecialPiece) {
    TestBoard game("..", With({{{0, 0}, "38#6=2"}, {{0, 1}, "38#5=1"}}));
    HitAndSettle(game, {0, 0}, 2);
    HitAndSettle(game, {0, 1});
    // The first hat names no piece, so any special piece will do; "#5=1" fixes the second one to
    // Single.
    EXPECT_NE(game.EffectAt({0, 0}), EffectType::None);
    EXPECT_EQ(game.EffectAt({0, 1}), EffectType::Single);
}

TEST(Machines, ABudTakesTheColourOfTheMatchBesideIt) {
    TestBoard game(".___/ggbg", With({{{0, 0}, "14#4=-1"}}));
    PassRound(game, 1);
    // The match below empties (1, 0) and the opened flower falls into it, so it is looked for
    // there and not at (0, 0).
    const ElementPtr& flower = game.Page().GetElementAt({1, 0});
    EXPECT_EQ(flower->Color, ElementColor::Green);
    EXPECT_EQ(flower->Level, ElementLevel::Lv1);
}

TEST(PowerBoxes, EachDyesTheNextCommonestColourOrJustGoes) {
    const struct {
        const char* pieces;
        const char* dyed;
    } cases[] = {{"rr_gg_b_y", "rr_rr_r_y"}, {"r_g_r", "r_r_r"}, {"#", "#"}};
    for (const auto& [pieces, dyed] : cases) {
        SCOPED_TRACE(pieces);
        TestBoard game(fmt::format("{}/_/..../....", pieces),
                       With({{{2, 0}, "43"}, {{2, 2}, "43"}}, GoalType::PowerBox));
        int blocks = 0;
        game.Board().OnDisableTouch += Bind(&game.Board(), [&] { ++blocks; });
        game.Board().OnEnableTouch += Bind(&game.Board(), [&] { --blocks; });
        // Not settled before the second hit, so both boxes work at once and must not pick the same
        // colour. With "rr_gg_b_y" one turns green to red and the other blue to red; with "r_g_r"
        // only one finds a colour to dye.
        Hit(game, {2, 0});
        HitAndSettle(game, {2, 2});
        EXPECT_TRUE(game.Text().starts_with(dyed)) << game.Text();
        EXPECT_EQ(game.Arrived[GoalType::PowerBox], 2);
        // Each block on touch must be lifted again, including by a box that dyes nothing.
        EXPECT_EQ(blocks, 0);
    }
}

TEST(TeslaMachines, BallsOpenThemInOrderAndTheFifthHitStrikes) {
    TestBoard game(
        "....2/....r/.....",
        With({{{0, 0}, "56#1=2#2=3#14=2|1"}, {{0, 2}, "56#1=2#2=3#14=1|1"}, {{2, 4}, "55"}}, GoalType::TeslaMachine));
    // The ball opens the machine whose "#14" begins with 1, the one at (0, 2). The other is still
    // closed, so the hit that follows leaves it at Lv5.
    HitAndSettle(game, {2, 4});
    HitAndSettle(game, {0, 0});
    EXPECT_EQ(LevelAt(game, {0, 0}), ElementLevel::Lv5);
    HitAndSettle(game, {0, 2}, 5);
    EXPECT_EQ(game.Arrived[GoalType::TeslaMachine], 1);
    // The strike takes one level from the box at (0, 4), so 2 becomes #.
    EXPECT_EQ(Count(game, "#"), 1);
    EXPECT_EQ(Count(game, "r"), 1) << "pieces that no goal needs are spared";
}

// The spark's flash at the machine's counter goes back to its pool half a second after it lights.
TEST(TeslaMachines, TheSparksFlashAtTheCounterLastsHalfASecond) {
    TestBoard game("...../...../.....", With({{{0, 0}, "56#1=2#2=3#14=2|1"}, {{2, 4}, "55"}}, GoalType::TeslaMachine));
    const Ref<ElementNode> machine = game.Board().Elements().GetElementNodeAt({0, 0});
    const GameObject& layer = *game.Board().Animations().Container(machine->GetAnimationOrder());
    const auto flashes = [&layer] {
        return std::ranges::count_if(layer.ChildList(), [](const auto& child) {
            // A flash that went back to its pool may stay in the layer as an inactive child, so
            // only active ones count.
            return child->Name() == "TeslaBallTrailEnd" && child->IsActiveSelf();
        });
    };
    Hit(game, {2, 4});
    int lit = 0;
    for (int frame = 0; frame < 240; ++frame) {
        game.Step();
        lit += flashes() > 0 ? 1 : 0;
    }
    // Frames are turned into seconds at 60 to the second, with two frames of leeway for where the
    // flash starts and ends.
    EXPECT_NEAR(lit / 60.f, 0.5f, 2 / 60.f);
}

TEST(ElectricCurrents, TheEndsCrawlTogetherAndCountTwice) {
    const std::vector<TilePos> path{{0, 0}, {1, 0}, {1, 1}, {1, 2}, {0, 2}, {0, 3}};
    TestBoard game("..../....", [&](LevelCfg& level, TilePageCfg& page) {
        for (const TilePos cell : path) {
            With({{cell, "47"}}, GoalType::ElectricCurrent)(level, page);
        }
        // The order of the path joins the six cells into one current and makes (0, 0) and (0, 3)
        // its ends.
        page.ElectricCurrents.AddUShapeList(path);
    });
    // A hit between the ends does nothing.
    HitAndSettle(game, {1, 1});
    EXPECT_EQ(game.Text(), "%.%%/%%%.");
    // Two hits in quick succession pull this end in by two cells, from (0, 0) to (1, 1).
    Hit(game, {0, 0});
    HitAndSettle(game, {0, 0});
    EXPECT_EQ(game.Text(), "..%%/.%%.");
    // One hit on each end leaves them side by side at (1, 2) and (0, 2), so they meet and the
    // whole current goes, counting once for each end.
    Hit(game, {1, 1});
    HitAndSettle(game, {0, 3});
    EXPECT_EQ(game.Text(), "..../....");
    EXPECT_EQ(game.Arrived[GoalType::ElectricCurrent], 2);
}

}  // namespace
}  // namespace Game
