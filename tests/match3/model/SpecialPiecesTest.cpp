/*
 * Checks the pieces that clear whole areas: rockets, bombs, planes and rainbows, alone, in pairs
 * and in chains. Most tests draw a board, tap or swap a piece, let the board settle and count the
 * letters left in its text. Others go below the moves: they ask for a matching group directly,
 * time a round by its end event, or take nodes from the shared pools to see that a reused one
 * carries nothing over.
 */
#include "app/data/DataConstant.h"
#include "engine/core/Time.h"
#include "framework/runtime/ZDEventCenter.h"
#include "match3/model/PuzzleHelper.h"
#include "match3/model/elements/ElementFactory.h"
#include "match3/model/specials/MatchMatrixEffect.h"
#include "match3/view/board/ElementLayer.h"
#include "match3/view/elements/ElementPools.h"
#include "match3/view/specials/ElementPlaneNode.h"
#include "support/TestBoard.h"

namespace Game {
namespace {

int Count(const TestBoard& game, char letter) {
    return static_cast<int>(std::ranges::count(game.Text(), letter));
}

/// Eleven rows of nine boxes, with two letters side by side from the middle cell on.
std::string AmongBoxes(std::string_view pair) {
    // Five full rows, then 4 + 2 + 3 cells, then five more put the pair at {5, 4} and {5, 5} and
    // leave 97 boxes.
    const std::string five = "#########/#########/#########/#########/#########";
    return fmt::format("{0}/####{1}###/{0}", five, pair);
}

TEST(SpecialPieces, EachBreaksItsOwnArea) {
    const struct {
        const char* pieces;
        int broken;
    } cases[] = {{"-#", 8}, {"|#", 10}, {"*#", 24}, {">#", 5}};
    // A row has 9 cells and a column 11, so the rockets break 8 and 10 others; the bomb's 24 is a
    // square of 5 by 5 without its own cell. The second letter is a box here, hence 98 at the
    // start.
    for (const auto& [pieces, broken] : cases) {
        SCOPED_TRACE(pieces);
        TestBoard game(AmongBoxes(pieces));
        game.Tap({5, 4});
        game.Settle();
        EXPECT_EQ(Count(game, '#'), 98 - broken);
        EXPECT_EQ(game.MovesMade, 1);
    }
}

TEST(SpecialPieces, PairsCombineOnTheTargetCell) {
    const struct {
        const char* pair;
        int broken;
    } cases[] = {{"--", 17}, {"|*", 49}, {"**", 79}, {">>", 6}, {"@@", 97}, {"->", 12}, {">|", 14}, {">*", 27}};
    // The numbers are the cells swept less the two pieces themselves. Two rockets give a row and a
    // column, 9 + 11 - 1 - 2 = 17; a rocket with a bomb gives three of each, 27 + 33 - 9 - 2 = 49;
    // two bombs give a square of 9 by 9, 81 - 2 = 79.
    for (const auto& [pair, broken] : cases) {
        SCOPED_TRACE(pair);
        TestBoard game(AmongBoxes(pair));
        game.Play({{5, 5}, {5, 4}});
        EXPECT_EQ(Count(game, '#'), 97 - broken);
        EXPECT_EQ(Count(game, '.'), broken + 2);
    }
}

TEST(SpecialPieces, OneSetsOffTheNext) {
    TestBoard game("###/-#|/###");
    game.Tap({1, 0});
    game.Settle();
    EXPECT_EQ(game.Text(), "##./.../##.");
}

TEST(SpecialPieces, ARainbowTakesItsPartnersColourOrElseTheCommonest) {
    {
        TestBoard game("@gr/rbg/brr");
        game.Play({{0, 0}, {0, 1}});
        EXPECT_EQ(Count(game, 'g'), 0);
    }
    for (const bool isSuper : {false, true}) {
        // Red appears three times, green twice and blue once: the plain rainbow takes red, the
        // super one red and green.
        TestBoard game("@rgrgrb");
        PuzzleHelper::SetSuperLightBall(isSuper);
        game.Tap({0, 0});
        game.Settle();
        EXPECT_EQ(game.Text(), isSuper ? "......b" : "..g.g.b");
    }
}

TEST(SpecialPieces, ARainbowCopiesItsPartnerAndGivesTouchBack) {
    for (const bool isSuper : {false, true}) {
        for (const char partner : {'-', '*', '>'}) {
            SCOPED_TRACE(fmt::format("{} {}", partner, isSuper));
            TestBoard game(fmt::format("@{}_r_r_r_/#########/#########/#########", partner));
            PuzzleHelper::SetSuperLightBall(isSuper);
            // Goes up with each disabling of touch and down with each enabling, so anything but 0
            // at the end means that the two did not pair up.
            int blocks = 0;
            game.Board().OnDisableTouch += Bind(&game.Board(), [&] { ++blocks; });
            game.Board().OnEnableTouch += Bind(&game.Board(), [&] { --blocks; });
            game.Play({{0, 0}, {0, 1}});
            game.Wait(1);
            EXPECT_TRUE(game.Text().starts_with(".._._._._/")) << game.Text();
            EXPECT_EQ(blocks, 0);
        }
    }
}

TEST(SpecialPieces, ARainbowWithNoColourToTintLeavesItsPartnersDelayAlone) {
    TestBoard game("@-/##");
    const Ref<ElementNode> rainbow = game.Board().Elements().GetElementNodeAt({0, 0});
    const Ref<ElementNode> rocket = game.Board().Elements().GetElementNodeAt({0, 1});
    // The matching is asked for directly, so the delays can be read before anything is cleared.
    // The group is then cleared by hand below, to let the board finish what was begun here.
    MatchingGroup group =
        MatchMatrixEffect(game.Board(), {rainbow, TileDirection::Right}, {rocket, TileDirection::Left}).CheckMatching();
    EXPECT_EQ(rainbow->Cell(), TilePos(0, 1));
    EXPECT_FLOAT_EQ(rainbow->Match().ClearDelayTime, AnimationConstant::RainbowEffectLaunchTime);
    EXPECT_FLOAT_EQ(rocket->Match().ClearDelayTime, 0);
    game.Board().Clearing().ClearMatchingGroup(group);
    game.Settle();
}

TEST(SpecialPieces, ARainbowWithARocketEndsItsRoundWithTheLastPieceThatItTinted) {
    // The red piece below the boxes is locked: the combination only breaks its lock, so the round must not wait for
    // it to go off. No line of the rockets reaches it.
    const auto roundSeconds = [](bool isLocked) {
        TestBoard game("@|_r_r__/########/######r#/########", [&](LevelCfg&, TilePageCfg& page) {
            if (isLocked) {
                page.ElementCfgs[{2, 6}].Lock = LockType::Ice;
                page.ElementCfgs[{2, 6}].LockStrength = 1;
            }
        });
        const double start = Time::Now();
        // Stays 0 if no round end is heard. The check that plain is above 0 catches that, since
        // two runs without an end could otherwise pass as equally long.
        double end = 0;
        ZDEventCenter::Instance().AddListener(DataConstant::GameEvent_RoundEnd,
                                              Bind(&game.Board(), [&](const std::any&) { end = Time::Now(); }));
        game.Play({{0, 0}, {0, 1}});
        game.Wait(12);
        EXPECT_EQ(game.Page().GetElementAt({2, 6}) != nullptr, isLocked) << game.Text();
        return end - start;
    };
    const double plain = roundSeconds(false);
    EXPECT_GT(plain, 0);
    EXPECT_NEAR(roundSeconds(true), plain, 0.1);
}

TEST(Planes, ThreeOfThemShareOutTheTargets) {
    // Two planes make three, and there are three boxes: two flying to the same one would leave a
    // box standing.
    TestBoard game(">>rg#b#y#");
    game.Play({{0, 1}, {0, 0}});
    EXPECT_EQ(game.Text(), "..rg.b.y.");
}

TEST(Planes, OneWithoutATargetStillLetsTheBoardSettle) {
    TestBoard game(">..");
    game.Tap({0, 0});
    game.Settle();
    EXPECT_EQ(game.Text(), "...");
    EXPECT_GT(game.Settlings, 0);
}

TEST(Planes, ARecycledPlaneIsNotReachedByTheEndOfTheClipItAppearedWith) {
    TestBoard game("rgb");
    ElementPools& pools = ElementPools::Instance();
    const auto spawn = [&] {
        return pools.Spawn(std::make_shared<ElementEffect>(EffectType::Single, *ElementFactory::CreateEmpty({0, 0})))
            .As<ElementPlaneNode>();
    };
    const Ref<ElementPlaneNode> plane = spawn();
    plane->Appear();
    pools.Recycle(plane);
    const Ref<ElementPlaneNode> again = spawn();
    // The rest proves something only if the pool hands back the very plane whose clip was under
    // way.
    ASSERT_EQ(again, plane);
    again->Launch();
    const GameObject* sprite = again->Container().Child("ElementSprite").Get();
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->IsActiveSelf());
    game.Wait(3);
    EXPECT_FALSE(sprite->IsActiveSelf());
    pools.Recycle(again);
}

TEST(Rainbows, EachLevelDrawsTheRainbowsOfItsOwnKind) {
    TestBoard game("rgb");
    ElementPools& pools = ElementPools::Instance();
    // The second and third passes each follow the recycling of a rainbow of the other kind, so a
    // pool that ignored the setting would hand out the wrong one.
    for (const bool isSuper : {false, true, false}) {
        SCOPED_TRACE(isSuper);
        PuzzleHelper::SetSuperLightBall(isSuper);
        const Ref<ElementNode> rainbow =
            pools.Spawn(std::make_shared<ElementEffect>(EffectType::Rainbow, *ElementFactory::CreateEmpty({0, 0})));
        EXPECT_EQ(static_cast<bool>(rainbow->Find("Container/Animation/Pivot/Crown")), isSuper);
        pools.Recycle(rainbow);
    }
    PuzzleHelper::SetSuperLightBall(false);
}

}  // namespace
}  // namespace Game
