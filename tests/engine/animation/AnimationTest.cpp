/*
 * Checks clips, puppets, clip controllers, particles and trigger colliders by stepping a small
 * world of a node and its child icon. Components get their settings as template text, and
 * callbacks leave one letter each in a shared string, so a single comparison shows which ran, how
 * often and in what order. Sixty steps make one second, and many checks sit one step on either
 * side of a boundary.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Skeleton.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics2D.h"
#include "framework/widgets/animation/AnimationClipController.h"
#include "framework/widgets/animation/AnimationCtrl.h"
#include "framework/widgets/animation/AnimatorEvent.h"
#include "support/WorldTest.h"

namespace Zendal3D {
namespace {

class MotionTest : public WorldTest, public Trackable {
protected:
    /// Adds a component with these template fields.
    template <class T>
    Ref<T> Add(std::string_view fields) {
        // The node is off while the fields are read, so the component first becomes active with
        // all of them set. A clip named in "play" is therefore already running when Add returns.
        node->SetActive(false);
        Ref<T> component = node->Add<T>();
        const JsonData json = *JsonData::Parse(fields);
        for (const auto& [name, value] : json.AsObject()) {
            Fields(*component).Read(name, value, {*node, *node});
        }
        node->SetActive(true);
        return component;
    }

    Action<> Note(char mark) {
        return Bind(this, [this, mark] { notes += mark; });
    }

    Ref<GameObject> node = GameObject::Create("Node");
    Ref<GameObject> icon = GameObject::Create("Icon", node);
    std::string notes;
};

TEST_F(MotionTest, AClipMovesFromTheRestPoseRaisesItsEventsAndHandsOver) {
    // The rest pose is made unlike the defaults to show that clips build on it: scale 2 times the
    // key 1/3 gives (2, 6).
    icon->SetLocalPosition(Vec2(5, 5));
    icon->SetLocalScale(2.f);
    node->Add<AnimatorEvent>()->OnCallback += Bind(this, [this](const std::string& name) { notes += name; });
    const auto player = Add<Animation>(R"j({"play": "Show", "clips": {
        "Show": {"Icon.scale": "0 1/3@.5", "Icon.active": "on off@.5", "events": "OnEvent(a) OnEvent(b)@.25", "next": "Idle"},
        "Idle": {"loop": true, "Icon.y": "0 10 Linear", "events": "OnEvent(i)@1"}}})j");
    EXPECT_EQ(icon->LocalScale().x, 0);
    Step(30);
    EXPECT_EQ(Vec2(icon->LocalScale()), Vec2(2, 6));
    EXPECT_FALSE(icon->IsActiveSelf());
    // 2.5 seconds into Idle, whose loop lasts one, y is halfway from 0 to 10. That 5 is added to
    // the resting 5, and the event at the end of each loop has been raised twice.
    Step(150);
    EXPECT_NEAR(icon->LocalPosition().y, 10, 0.01f);
    EXPECT_EQ(notes, "abii");

    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(icon->LocalPosition().y, 5) << "a pooled object comes back clean";
    EXPECT_FALSE(player->Play("Missing"));
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

TEST_F(MotionTest, APuppetsQueueCountsFromTheStartOfTheClipBefore) {
    const auto puppet = Add<SkeletonAnimation>(R"({"rig": {"Body": "- 0/10", "Body/Arm": "- 5/5 angle 20"}, "clips": {
        "Wave": {"Arm.angle": "0 90@.5"}, "Standby": {"Body.y": "0 2 0"}}})");
    puppet->SetAnimation("Wave", false, Note('w'));
    // The delay of 1 runs from the start of Wave, not from its end at half a second, so Standby
    // takes over on step 60. Until then the arm holds Wave's last pose, its resting 20 plus 90.
    puppet->AddAnimation("Standby", true, 1);
    Step(59);
    EXPECT_EQ(notes, "w");
    EXPECT_EQ(puppet->FindBone("Arm")->LocalRotation().z, 110);
    Step();
    EXPECT_TRUE(puppet->IsPlaying("Standby"));
    // Standby has no key for the arm, which must go back to rest rather than keep the angle Wave
    // left.
    EXPECT_EQ(puppet->FindBone("Arm")->LocalRotation().z, 20);
    puppet->SetFlipX(true);
    EXPECT_NEAR(puppet->FindBone("Arm")->Position().x, -0.05f, 1e-5f);
}

TEST_F(MotionTest, AControllerCallsBackOnceEvenForAStoppedClipAndNeverEarly) {
    Add<Animation>(R"({"clips": {"Long": {"length": 1}, "Short": {"length": 0.1}}})");
    const auto controller = node->Add<AnimationClipController>();
    // Short is not played here, so an 'x' in the notes would mean that an end event ran for the
    // wrong clip.
    controller->AddEndEvent("Short", Note('x'));
    controller->Play(Note('a'));
    Step(59);
    EXPECT_EQ(notes, "");
    Step(60);
    EXPECT_EQ(notes, "a");

    controller->Play("Long", Note('b'));
    // Stopping the clip does not cancel its callback: the wait goes on, and ends a few steps after
    // the clip's 60.
    controller->Stop();
    Step(62);
    EXPECT_EQ(notes, "a");
    Step(2);
    EXPECT_EQ(notes, "ab");
}

TEST_F(MotionTest, ACallbackOfTheLateControllerMayArmTheNext) {
    Add<Animation>(R"({"clips": {"Clip": {"length": 0.5}}})");
    const auto controller = node->Add<AnimationCtrl>();
    controller->Play("Clip", Bind(this, [&] {
                         notes += 'a';
                         // Arms the next callback from inside the running one. A controller that
                         // cleared its callback after calling it, rather than before, would lose
                         // 'b'.
                         controller->Play("Clip", Note('b'));
                     }));
    Step(30);
    EXPECT_EQ(notes, "");
    Step();
    EXPECT_EQ(notes, "a");
    Step(60);
    EXPECT_EQ(notes, "ab");
}

TEST_F(MotionTest, ParticlesStopByTheClockAndCatchUpWhenFirstDrawn) {
    const auto system = Add<ParticleSystem>(R"({"burst": "10 5@.5", "life": ".4...5", "destroy": true})");
    system->Stopped += Note('s');
    ParticleCloud cloud;
    cloud.Restart(system->Settings);
    // The times are absolute. At 0.39 the first ten are younger than the shortest life, 0.4; at
    // 0.6 they are past the longest, 0.5, and only the burst of five from 0.5 is left.
    for (const auto [time, alive] : {std::pair(0.1f, 10), {0.39f, 10}, {0.6f, 5}}) {
        cloud.Advance(system->Settings, time, system->Settings.EmitSeconds(), {});
        EXPECT_EQ(std::ssize(cloud.Particles()), alive);
    }
    // The system is not drawn here, yet it ends by the clock: the last burst at 0.5 plus the
    // longest life of 0.5 makes one second. Its node is then destroyed, which empties the
    // reference.
    Step(59);
    EXPECT_EQ(notes, "");
    Step(2);
    EXPECT_EQ(notes, "s");
    EXPECT_FALSE(node);
}

TEST_F(MotionTest, CollidersAreFoundByLayerAndATriggerReportsEachCrossingOnce) {
    const auto door = Add<BoxCollider2D>(R"({"size": [4, 2], "trigger": true, "layer": "Build"})");
    door->TriggerEntered += SelfContained(Note('>'));
    door->TriggerExited += SelfContained(Note('<'));
    const auto ball = GameObject::Create("Ball")->Add<CircleCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0}).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0}, "Build").size(), 1u);
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 1.1f}).empty());
    // The ball is created inside the door but moved out before the first step, so that overlap is
    // not reported. Three steps at each place show that staying inside or outside raises nothing
    // more.
    for (const float x : {3.f, 2.4f, 0.f, -2.6f}) {
        ball->Node().SetLocalX(x);
        Step(3);
    }
    EXPECT_EQ(notes, "><");
}

}  // namespace
}  // namespace Zendal3D
