/*
 * Plays effects on small test boards and checks the clip, child objects or position that results.
 * The effects of the layer land in one container per AnimationOrder, so several tests count or
 * pick children there, and what earlier calls added is still among them. The node tests hit an
 * element with DoExplode, let frames pass, then look at its clips and at which of its parts are
 * switched on.
 */
#include "engine/animation/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "match3/view/producers/ElementCrystalBallNode.h"
#include "match3/view/producers/ElementDogFoodNode.h"
#include "match3/view/producers/ElementRecordBoxNode.h"
#include "match3/view/producers/ElementRecordNode.h"
#include "support/BoardPlan.h"

namespace Game {
namespace {

// Looks at direct children only and leaves out those switched off, so a piece that the effect has
// hidden counts as absent.
std::vector<Ref<GameObject>> Named(const GameObject& node, std::string_view name) {
    std::vector<Ref<GameObject>> found;
    for (const auto& child : node.ChildList()) {
        if (child->Name() == name && child->IsActiveSelf()) {
            found.emplace_back(child.get());
        }
    }
    return found;
}

// Counts all children of the container, whichever effect added them, so an expected number has to
// include what earlier calls in the same test left there.
int Played(AnimationLayer& layer, AnimationOrder order) {
    return static_cast<int>(layer.Container(order)->ChildList().size());
}

TEST(AnimationLayer, AnEnvelopeTakesTheClipAndGoalScaleOfItsSizeAndWay) {
    TestBoard game("r");
    struct Case {
        EnvelopeType Envelope;
        TileDirection Way;
        const char* Clip;
        float GoalScale;
    };
    // The envelope picks S, M or L and the goal scale, and the way picks the suffix: 2 for Left, 1
    // for the other ways listed. None borrows the small clip but keeps the full scale of 1.
    for (const auto& [envelope, way, clip, goalScale] :
         {Case{EnvelopeType::Rectangle_1, TileDirection::Left, "Collect_S_2", 0.37f},
          Case{EnvelopeType::Rectangle_2, TileDirection::Down, "Collect_M_1", 0.27f},
          Case{EnvelopeType::Rectangle_3, TileDirection::Up, "Collect_L_1", 0.23f},
          Case{EnvelopeType::None, TileDirection::Right, "Collect_S_1", 1}}) {
        // Starts at 0, which no case expects, so a call that leaves it unwritten fails the scale
        // check.
        float scale = 0;
        const Ref<AnimationNode> node =
            game.Board().Animations().PlayAnimationElementEnvelope({}, way, envelope, scale);
        ASSERT_TRUE(node);
        EXPECT_TRUE(node->Find<Animation>("Animation")->IsPlaying(clip)) << clip;
        EXPECT_FLOAT_EQ(scale, goalScale);
        AnimationPools::Instance().Recycle(node);
    }
}

TEST(AnimationLayer, CoversAndCookiesBurstOnlyForTheLevelsThatHaveABurst) {
    TestBoard game("r");
    AnimationLayer& layer = game.Board().Animations();
    for (const int level : {0, 3}) {
        layer.PlayAnimationGrassExplode({0, 0}, level);
        layer.PlayAnimationHydrangeaExplode({0, 0}, level);
    }
    // Still empty after four calls, so the count of 2 below comes from the two levels that do
    // burst.
    EXPECT_EQ(Played(layer, AnimationOrder::ElementParticles), 0);
    layer.PlayAnimationGrassExplode({0, 0}, TileCoverLevel::Lv2);
    layer.PlayAnimationHydrangeaExplode({0, 0}, TileCoverLevel::Lv1);
    EXPECT_EQ(Played(layer, AnimationOrder::ElementParticles), 2);

    layer.PlayAnimationCookieExplode({0, 0}, ElementLevel::None);
    // Lv4 adds nothing, just like None, while Lv3 below adds one child.
    layer.PlayAnimationCookieExplode({0, 0}, ElementLevel::Lv4);
    EXPECT_EQ(Played(layer, AnimationOrder::Cookie), 0);
    layer.PlayAnimationCookieExplode({0, 0}, ElementLevel::Lv3);
    EXPECT_EQ(Played(layer, AnimationOrder::Cookie), 1);
    EXPECT_TRUE(layer.PlayAnimationElementCat({0, 0}));
    layer.PlayAnimationBoosterPre({0, 0});
    // The cat and the booster share the Top container, so this number covers both.
    EXPECT_EQ(Played(layer, AnimationOrder::Top), 2);
    game.Wait(2);
}

TEST(AnimationLayer, AWallBreaksOnItsOwnSideOfTheCell) {
    TestBoard game("rgb/gbr/brg");
    AnimationLayer& layer = game.Board().Animations();
    const Vec2 centre = layer.GetTilePosition({1, 1});
    // A wall stands 0.58 from the centre of the cell towards its side. A slanting way has no side,
    // so its offset is zero and the wall stays on the centre.
    for (const auto& [way, offset] : {std::pair{TileDirection::Up, Vec2(0, 0.58f)},
                                      {TileDirection::Left, {-0.58f, 0}},
                                      {TileDirection::UpLeft, {}}}) {
        layer.PlayAnimationElementWall({1, 1}, way);
        // The newest child is the wall just played; walls from earlier passes may still be ahead
        // of it in the list.
        const Ref<GameObject> wall = layer.Container(AnimationOrder::Statue)->ChildList().back().get();
        EXPECT_NEAR(glm::distance(Vec2(wall->LocalPosition()), centre + offset), 0, 1e-4f) << EnumName(way);
    }
}

TEST(AnimationLayer, AJigsawsDebrisLinesTheFrameOfItsBlockAndGoesWithIt) {
    TestBoard game("rgbr/gbrg/brgb");
    AnimationLayer& layer = game.Board().Animations();
    layer.PlayExplodeJigsaw(TileRange::Block({0, 0}, 4, 3));
    const Ref<GameObject> burst = layer.Container(AnimationOrder::Top)->ChildList().back().get();
    // The counts are the side's length less its two corners: 4 columns leave 2 pieces for 02 and
    // for 08, and 3 rows leave 1 for 04. The 2 by 2 block further down leaves 0.
    EXPECT_EQ(Named(*burst, "Tiny_Debris02").size(), 2u);
    EXPECT_EQ(Named(*burst, "Tiny_Debris08").size(), 2u);
    EXPECT_EQ(Named(*burst, "Tiny_Debris04").size(), 1u);
    // Measured from the middle of the block. With half a cell at 0.58, the last of 4 columns lies
    // 3 x 0.58 = 1.74 to the right and the last of 3 rows 2 x 0.58 = 1.16 down.
    EXPECT_EQ(Vec2(burst->Find("Tiny_Debris09")->LocalPosition()), Vec2(1.74f, -1.16f));
    const ParticleSettings& debris = burst->Find<ParticleSystem>("Tiny_Debris_Big")->Settings;
    EXPECT_EQ(debris.maxParticles, 48);
    ASSERT_EQ(debris.bursts.size(), 1u);
    EXPECT_EQ(debris.bursts[0].count.min, 38);
    EXPECT_NEAR(debris.box.x, 146.668f, 0.01f);
    game.Wait(2);
    // A Ref tests false once its object is destroyed, which tells this burst from one kept for
    // reuse.
    EXPECT_FALSE(burst) << "copies of its pieces make it unfit for the pool";

    layer.PlayExplodeJigsaw(TileRange::Block({0, 0}, 2, 2));
    const Ref<GameObject> small = layer.Container(AnimationOrder::Top)->ChildList().back().get();
    EXPECT_TRUE(Named(*small, "Tiny_Debris02").empty());
    EXPECT_TRUE(Named(*small, "Tiny_Debris06").empty());
}

TEST(EmitterViews, TheRecordBoxGlowsAtEachStepAndShutsFromTheStepItStoppedAt) {
    TestBoard game("....", BoardPlan{.Elements = {{{0, 0}, "44"}}});
    const auto box = game.Board().Elements().GetElementNodeAt<ElementRecordBoxNode>({0, 0});
    const Ref<Animation> clips = box->Find<Animation>("Container/Animation");
    int finished = 0;
    box->OnExplodeFinish.Add(SelfContained([&finished] { ++finished; }));
    box->DoExplode(0.3f);
    game.Step();
    EXPECT_TRUE(clips->IsPlaying(ElementRecordBoxNode::Ani_RecordBox_1st));
    // The second hit comes while the clip of the first is still playing, and the box must still
    // reach the loop of its second step.
    box->DoExplode(0.3f);
    game.Wait(1.2f);
    EXPECT_TRUE(clips->IsPlaying(ElementRecordBoxNode::Ani_RecordBox_2nd_Loop)) << clips->CurrentName();
    EXPECT_EQ(finished, 1);
    // The box stopped at its second step, so it must shut with that step's own clip.
    box->OnEmitterClose();
    EXPECT_TRUE(clips->IsPlaying(ElementRecordBoxNode::Ani_RecordBox_2nd_Close));
    EXPECT_EQ(ElementCrystalBallNode::GetCloseClipName(1), "Ani_EleEmitter_1st_Close");
    EXPECT_EQ(ElementCrystalBallNode::GetCloseClipName(3), "Ani_EleEmitter_Close");
    // Step 3 has a clip for closing but none for a hit, and the lookup answers with an empty name.
    EXPECT_EQ(ElementCrystalBallNode::GetExplodeClipName(3), "");
}

TEST(EmitterViews, CasesShowTheirLevelAndLoseTheirSleeveOrLidByTheHit) {
    TestBoard game("..../..../....",
                   BoardPlan{.Elements = {{{0, 0}, "49#1=2#2=2#6=4"}, {{2, 2}, "45#6=2"}, {{2, 0}, "50#1=2#6=2"}}});
    const auto box = game.Board().Elements().GetElementNodeAt<ElementDogFoodBoxNode>({0, 0});
    // The lookup asks for a concrete node class, so these checks stop the test before a node that
    // was not found is used.
    ASSERT_TRUE(box);
    ASSERT_TRUE(game.Board().Elements().GetElementNodeAt<ElementRecordNode>({2, 2}));
    ASSERT_TRUE(game.Board().Elements().GetElementNodeAt<ElementDogFoodNode>({2, 0}));
    const auto shown = [](const Ref<ElementNode>& node, std::string_view part) {
        return node->Find(fmt::format("Container/ElementSprite/{}", part))->IsActiveSelf();
    };
    EXPECT_TRUE(shown(box, "Label"));
    // One entry for the state after each hit: the label goes with the first, the cap outlasts the
    // second and goes with the third.
    for (const auto& [label, cap] : {std::pair{false, true}, {false, true}, {false, false}}) {
        box->DoExplode(0);
        game.Step();
        EXPECT_EQ(shown(box, "Label"), label);
        EXPECT_EQ(shown(box, "Caproot"), cap);
    }
    const auto record = game.Board().Elements().GetElementNodeAt<ElementRecordNode>({2, 2});
    EXPECT_TRUE(shown(record, "RecordCase"));
    record->DoExplode(0);
    game.Step();
    EXPECT_FALSE(shown(record, "RecordCase"));
    EXPECT_TRUE(record->Find<Animation>("Container")->IsPlaying(ElementRecordNode::Ani_RecordCase_Hit));
    const auto jar = game.Board().Elements().GetElementNodeAt<ElementDogFoodNode>({2, 0});
    EXPECT_TRUE(shown(jar, "CaseLv2"));
    jar->DoExplode(0);
    game.Step();
    EXPECT_TRUE(shown(jar, "CaseLv1"));
    EXPECT_FALSE(shown(jar, "CaseLv2"));
    // The picture has already dropped to CaseLv1, yet the type carries 2: it goes with the case
    // just knocked off, not with the one now showing.
    EXPECT_EQ(jar->GetNodeType(), NodeType::ExplodeDogFoodCase_2);
}

}  // namespace
}  // namespace Game
