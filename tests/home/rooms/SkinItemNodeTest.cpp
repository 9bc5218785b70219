/*
 * Checks how a skin item node takes its layout from a JSON entry, plays its arrival and pulses
 * while selected. The fixture serves one picture and a set of animation curves from memory and
 * builds the node under a canvas. Each test passes an entry through Init first, then steps time by
 * hand and reads the node's state.
 */
#include "assets/pictures/components/ZDRawImageWebp.h"
#include "engine/render/Webp.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/widgets/animation/MotionComponents.h"
#include "home/rooms/tree/SkinItemNode.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

class SkinItemNodeTest : public Engine::WorldTest {
protected:
    static constexpr RoomAddress kRoom{StoryBuildingType::Main, 1, 2};

    // The picture is registered for the same room, slot 14 and skin 3 that Init passes, and its
    // last number matches the "Idx" of 2 in the entries. Changing one without the others would
    // leave the node without its 40 by 20 picture. The tests later look up the "Image" child by
    // that name.
    SkinItemNodeTest() {
        // The second picture of skin 3 of slot 14, 40 by 20 pixels.
        RegisterMotion();
        UseCatalogue({{BuildingRes::GetSkinItemFile(kRoom, 14, 3, 2), Webp::Encode(Bitmap(40, 20))},
                      {"Animations/AnimationCurvePools.template",
                       R"({"components": [{"type": "AnimationCurvePools", "SlotBuildScale": "0 1.15@.45 1"}]})"}});
        const Ref<GameObject> root = GameObject::Create("Canvas");
        root->Add<RectTransform>();
        const Ref<GameObject> item = GameObject::Create("Node", root);
        item->Add<RectTransform>();
        node = item->Add<SkinItemNode>();
        GameObject::Create("Image", node->Node())->Add<RectTransform>();
    }

    static SkinItemCfg Entry(std::string_view json) { return SkinItemCfg::From(*JsonData::Parse(json)); }

    void Init(const SkinItemCfg& entry) {
        node->Init(kRoom.BuildingType, kRoom.BuildingID, kRoom.RoomID, 14, 3, entry);
    }

    Ref<SkinItemNode> node;
};

// The entry names, sizes and places the node; "Pos" reads the same with and without braces.
TEST_F(SkinItemNodeTest, TakesItsPlaceAndSizeFromItsEntry) {
    // The quotes belong to the raw strings, so each value drops into the JSON below as a complete
    // string.
    for (const char* pos : {R"("{120,-40}")", R"("120,-40")"}) {
        SCOPED_TRACE(pos);
        Init(Entry(fmt::format(R"({{"Idx": 2, "Pos": {}, "Pivot": "0,1", "Scale": 1.5}})", pos)));
        EXPECT_EQ(node->Node().Name(), "14_2");
        EXPECT_EQ(node->Position2D(), Vec2(120, -40));
        EXPECT_EQ(node->Pivot(), Vec2(0, 1));
        // The picture's 40 by 20 pixels times the scale of 1.5 give 60 by 30.
        EXPECT_EQ(Vec2(node->Width(), node->Height()), Vec2(60, 30));
    }
    // The same node is set up again, so this also shows that the earlier pivot of (0, 1) does not
    // linger.
    Init(Entry(R"({"Idx": 2})"));
    EXPECT_EQ(node->Pivot(), Vec2(0.5f, 0.5f)) << "centred without a pivot";
}

// Each kind of arrival answers how long it takes, the delay included; a picture without one just shows.
TEST_F(SkinItemNodeTest, ArrivesInItsOwnWayAndSaysHowLong) {
    // Pairs of build type and expected seconds; types 0 and 7 take no time.
    const std::pair<int, float> cases[] = {{0, 0}, {1, 0.8f}, {2, 0.52f}, {3, 0.55f}, {4, 0.9f}, {5, 0.66f}, {7, 0}};
    for (const auto& [kind, seconds] : cases) {
        SCOPED_TRACE(kind);
        Init(Entry(fmt::format(R"({{"Idx": 2, "Pos": "10,20", "Aniamtion": {{"BuildType": {}}}}})", kind)));
        EXPECT_FLOAT_EQ(node->PlayBuildAnimation(), seconds);
        // Longer than the longest arrival, 0.9 seconds, so each kind has finished before its
        // resting state is checked and the next case reuses the node.
        StepSeconds(1.2f);
        EXPECT_TRUE(node->Node().IsActive());
        EXPECT_NEAR(node->PositionY(), 20, 0.01f) << "back at rest";
        EXPECT_NEAR(node->ScaleX(), 1, 0.01f);
    }
    SkinItemCfg entry = Entry(R"({"Idx": 2, "Aniamtion": {"BuildType": 3}})");
    entry.AniamtionCfg.BuildDelay = 0.3f;
    Init(entry);
    // The delay of 0.3 is added to the 0.55 seconds of type 3.
    EXPECT_FLOAT_EQ(node->PlayBuildAnimation(), 0.85f);
    StepSeconds(0.25f);
    EXPECT_FALSE(node->Node().IsActive()) << "hidden through the delay";
    // Together with the 0.25 seconds already stepped this reaches 0.85, the full length, so the
    // picture must be opaque by now.
    StepSeconds(0.6f);
    EXPECT_TRUE(node->Node().IsActive());
    EXPECT_NEAR(node->Node().Child<ZDRawImageWebp>("Image")->Opacity(), 1, 0.01f);
}

// A chosen picture pulses between its bounds until it is let go, and then looks as it did.
TEST_F(SkinItemNodeTest, PulsesWhileChosen) {
    Init(Entry(R"({"Idx": 2})"));
    node->OnSelected();
    EXPECT_TRUE(node->IsBright());
    // Starts above the pulse's upper bound of 0.5, so the first frame already replaces it.
    float lowest = 1;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        lowest = std::min(lowest, node->BrightValue());
        EXPECT_LE(node->BrightValue(), 0.5f + 1e-4f);
    }
    // The tolerance is wider than for the upper bound because the pulse is only sampled once a
    // frame and may turn between two samples.
    EXPECT_NEAR(lowest, -0.5f, 0.05f);
    node->OnUnselected();
    Step(10);
    EXPECT_FALSE(node->IsBright());
    EXPECT_EQ(node->BrightValue(), 0);
    // Letting go must also take the material off the image, not just bring the brightness back to
    // 0.
    EXPECT_FALSE(node->Node().Child<ZDRawImageWebp>("Image")->GetRawImage().GetMaterial());
}

}  // namespace
}  // namespace Game
