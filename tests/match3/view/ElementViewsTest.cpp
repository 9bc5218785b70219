#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "match3/model/TileConvert.h"
#include "support/BoardPlan.h"

namespace Game {
namespace {

// The hint nudges a piece along the swap it shows; swaps never run on a slant, so a slanting one only swells it.
TEST(ElementViews, AHintNudgesOnlyAlongARowOrAColumn) {
    const struct {
        TileDirection Direction;
        bool Moves;
    } cases[] = {{TileDirection::Up, true},
                 {TileDirection::Right, true},
                 {TileDirection::UpLeft, false},
                 {TileDirection::DownRight, false},
                 {TileDirection::None, false}};
    for (const auto& [direction, moves] : cases) {
        SCOPED_TRACE(EnumName(direction));
        TestBoard game("rgb/gbr/brg");
        const Ref<ElementNode> piece = game.Board().Elements().GetElementNodeAt({1, 1});
        piece->RunHintAction(direction);
        game.Wait(0.3f);
        EXPECT_EQ(glm::length(Vec2(piece->Container().LocalPosition())) > 0.05f, moves);
        EXPECT_GT(piece->Container().LocalScale().x, 1.01f);
        piece->StopHintAction();
        EXPECT_EQ(Vec2(piece->Container().LocalPosition()), Vec2(0));
        EXPECT_EQ(piece->Container().LocalScale().x, 1.f);
    }
}

// A bar of three cells shows the body picture of the way it lies, from its head to the far edge of its last cell,
// and its head stands upright whichever way that is.
TEST(ElementViews, ABarLiesAlongItsCellsWithItsHeadUpright) {
    using enum TileDirection;
    const std::string column = "Animation/Columnroot/Column";
    const std::string candy = "Animation/LongCandy/Candy";
    const struct {
        std::string Bar;
        TileDirection Way;
        TilePos Head;
        std::string Body;
    } cases[] = {
        {"42#2=3#8=1", Up, {2, 1}, column + "Col"},   {"42#2=3#8=4", Down, {0, 1}, column + "Col"},
        {"42#1=3#8=2", Left, {1, 2}, column + "Row"}, {"42#1=3#8=8", Right, {1, 0}, column + "Row"},
        {"23#2=3#8=1", Up, {2, 1}, candy + "ToUp"},   {"23#2=3#8=4", Down, {0, 1}, candy + "ToDown"},
        {"23#1=3#8=2", Left, {1, 2}, candy},          {"23#1=3#8=8", Right, {1, 0}, candy},
    };
    for (const auto& [bar, way, head, bodyPath] : cases) {
        SCOPED_TRACE(bar);
        const bool isColumn = bar.starts_with("42");
        const GoalType goal = isColumn ? GoalType::Column : GoalType::CandyBar;
        TestBoard game(".../.../...", BoardPlan{.Goals = fmt::format("{}=1", ToInt(goal)), .Elements = {{head, bar}}});
        const Ref<ElementNode> node = game.Board().Elements().GetElementNodeAt(head);
        ASSERT_TRUE(node);
        for (const std::string& other : {column + "Col", column + "Row", candy, candy + "ToUp", candy + "ToDown"}) {
            if (const Ref<GameObject> picture = node->Container().Find(other)) {
                EXPECT_EQ(picture->IsActiveSelf(), other == bodyPath) << other;
            }
        }
        const Ref<SpriteRenderer> body = node->Container().Find<SpriteRenderer>(bodyPath);
        ASSERT_TRUE(body);

        // Along the bar and across it, in cells from the head's centre.
        const Vec2 start = game.Board().GetTilePositionToWorldSpace(head);
        const TilePos far = TileConvert::TransformTilePos(TileGravity::Down, way,
                                                          TileConvert::TransformTilePos(TileGravity::Down, way, head));
        const Vec2 toFar = game.Board().GetTilePositionToWorldSpace(far) - start;
        const float cell = glm::length(toFar) / 2;
        const Vec2 along = glm::normalize(toFar);
        const Vec2 across{-along.y, along.x};
        const Rect bounds = body->LocalBounds();
        float nearest = 1e9f;
        float farthest = -1e9f;
        float aside = 0;
        for (const Vec2& corner :
             {bounds.min, bounds.max, Vec2(bounds.min.x, bounds.max.y), Vec2(bounds.max.x, bounds.min.y)}) {
            const Vec2 offset = body->Node().ToWorld(corner) - start;
            nearest = std::min(nearest, glm::dot(offset, along) / cell);
            farthest = std::max(farthest, glm::dot(offset, along) / cell);
            aside = std::max(aside, std::abs(glm::dot(offset, across)) / cell);
        }
        EXPECT_GT(nearest, -0.05f);
        EXPECT_GT(farthest, 2.3f);
        EXPECT_LT(farthest, 2.52f);
        EXPECT_LT(aside, 0.55f);

        // A machine on a bar going up or down shows a picture turned against the bar's turn.
        const Ref<SpriteRenderer> top =
            node->Container().Find<SpriteRenderer>(isColumn ? "Animation/Upright/Head" : "Animation/Machine");
        ASSERT_TRUE(top && top->GetSprite());
        const bool isUpright = way == Up || way == Down;
        if (isColumn || !isUpright) {
            const Vec2 up = top->Node().ToWorld(Vec2(0, 1)) - top->Node().ToWorld(Vec2(0));
            EXPECT_GT(up.y, 0.99f * glm::length(up));
        }
        if (!isColumn) {
            EXPECT_EQ(top->GetSprite()->name, way == Up     ? "candy_machine_up"
                                              : way == Down ? "candy_machine_down"
                                                            : "candy_machine");
        }
    }
}

// A hit that leaves a piggy bank standing hops it on the pivot at its foot for 0.4 s and rocks it about that foot for
// 0.65 s, the picture keeping its shape; the hit that leaves nothing hides it.
TEST(ElementViews, APiggyBankHopsAndRocksOnItsFootWhenHit) {
    TestBoard game(".../...", BoardPlan{.Elements = {{{0, 1}, "31#6=3"}}});
    Ref<ElementNode> pig;
    for (const Ref<ElementNode>& node : game.Board().Elements().ElementNodes()) {
        pig = node->Data().Type == ElementType::Piggy ? node : pig;
    }
    ASSERT_TRUE(pig);
    const GameObject& pivot = *pig->Container().Child("Pivot");
    const GameObject& picture = *pivot.Child("ElementSprite");
    constexpr float kRest = -0.44f;
    EXPECT_FLOAT_EQ(pivot.LocalPosition().y, kRest);
    EXPECT_FLOAT_EQ(picture.LocalPosition().y, -kRest);
    const auto angle = [&] { return std::remainder(pivot.LocalRotation().z, 360.f); };
    const auto frameOf = [](float seconds) { return RoundToInt(seconds / Host::HeadlessHost::kFrameSeconds); };
    pig->DoExplode(0);
    float highest = kRest;
    float widest = 0;
    for (int frame = 1; frame <= frameOf(0.65f) + 1; ++frame) {
        game.Step();
        highest = std::max(highest, pivot.LocalPosition().y);
        widest = std::max(widest, std::abs(angle()));
        EXPECT_EQ(picture.LocalScale(), Vec3(1)) << frame;
        if (frame == frameOf(0.45f)) {
            EXPECT_NEAR(pivot.LocalPosition().y, kRest, 1e-4f) << "the hop is over";
            EXPECT_GT(std::abs(angle()), 0.05f) << "the rock goes on";
        }
    }
    EXPECT_GT(highest, kRest + 0.05f);
    EXPECT_GT(widest, 1.5f);
    EXPECT_NEAR(pivot.LocalPosition().y, kRest, 1e-4f);
    EXPECT_NEAR(angle(), 0, 1e-3f);
    while (!pig->IsExplodeFinish()) {
        pig->DoExplode(0);
        game.Wait(0.7f);
    }
    EXPECT_FALSE(pig->Container().IsActiveSelf());
}
}  // namespace
}  // namespace Game
