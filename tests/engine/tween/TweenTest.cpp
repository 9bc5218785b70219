/*
 * Checks easing functions, curves, and tweens with their sequences, loops, callbacks and deaths.
 * Callbacks made by Note() add one letter each to `notes`, so the string shows which ran and in
 * what order. Most tests move a single node and compare it with values worked out by hand for a
 * given frame, at sixty frames a second, so a change to a duration or a step count shifts the
 * expected numbers too.
 */
#include "engine/tween/Tween.h"

#include "support/WorldTest.h"

namespace Engine {
namespace {

class TweenTest : public WorldTest, public Trackable {
protected:
    Action<> Note(char mark) {
        return Bind(this, [this, mark] { notes += mark; });
    }
    float X() const { return node->LocalPosition().x; }

    Ref<GameObject> node = GameObject::Create("Node");
    std::string notes;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutALeap) {
    for (const Ease ease : EnumValues<Ease>()) {
        SCOPED_TRACE(EnumName(ease));
        EXPECT_NEAR(Evaluate(ease, 1e-5f), 0, 0.01f);
        // Step is the exception because it holds 0 until the very end.
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-5f), ease == Ease::Step ? 0 : 1, 0.01f);
        EXPECT_NEAR(Evaluate(ease, 0.49999f), Evaluate(ease, 0.50001f), 0.01f);
    }
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
}

TEST(AnimationCurve, SpreadsUntimedKeysAndEasesEachLeg) {
    // A key without a time is spread between its neighbours, so 4 falls at 0.25. An ease shapes
    // the leg that ends at its key: at 0.75, halfway from 2 to 6, InQuad gives 2 + 4 * 0.25 = 3.
    const AnimationCurve curve = AnimationCurve::Parse("0 4 Linear 2@.5 6 InQuad");
    EXPECT_FLOAT_EQ(curve.Evaluate(0.125f), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 6);
    EXPECT_THROW(AnimationCurve::Parse("0 1 OutBak"), std::runtime_error);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTheExactFrame) {
    const Tween tween =
        Tween::LocalMoveX(node, 10, 1 / 3.f).Delay(0.5f).Relative().OnComplete(Note('c')).OnKill(Note('k'));
    Step(29);
    // Moved on frame 29, one before the delay of 30 frames ends, so the tween must start from 5
    // and not from 0.
    node->SetLocalPosition(Vec2(5, 7));
    Step(11);
    // Frame 40 is halfway through the 20 frames of movement, where the default ease has covered
    // three quarters: 5 + 10 * 0.75.
    EXPECT_NEAR(X(), 12.5f, 1e-3f);
    Step(9);
    EXPECT_EQ(notes, "");
    Step();
    EXPECT_EQ(notes, "ck");
    EXPECT_EQ(node->LocalPosition(), Vec3(15, 7, 0));
    EXPECT_FALSE(tween);
    // The tween has ended, so calls through its handle do nothing and no callback runs twice.
    tween.Loops(2).Append(tween).Kill(true);
    EXPECT_EQ(notes, "ck");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneFrame) {
    Tween::Sequence()
        .InsertCallback(0, Note('a'))
        .Append(Tween::LocalMoveX(node, 4, 1).OnComplete(Note('b')))
        .Join(Tween::Scale(node, 2, 2))
        .Append(Tween::LocalMoveX(node, 1, 1).Relative())
        .AppendCallback(Note('c'))
        .OnComplete(Note('d'))
        .Speed(1000);
    Step();
    EXPECT_EQ(notes, "abcd");
    // The relative move has to read its start after the first move has ended at 4, although both
    // fall in one frame.
    EXPECT_EQ(X(), 5);
}

TEST_F(TweenTest, AnEmptySequenceEndsOnTheNextUpdateAndARunningOneCanGrow) {
    Tween::Sequence().OnComplete(Note('e'));
    const Tween growing = Tween::Sequence().OnComplete(Note('d'));
    growing.AppendCallback(Bind(this, [=, this] { growing.AppendInterval(1).AppendCallback(Note('g')); }));
    EXPECT_EQ(notes, "");
    Step(59);
    EXPECT_EQ(notes, "e");
    // The added interval counts from the callback's place in the sequence, time 0, and not from
    // the frame that ran it, so it ends on frame 60.
    Step();
    EXPECT_EQ(notes, "egd");
}

TEST_F(TweenTest, LoopsRepeatCallbacksAndAYoyoComesBack) {
    Tween::Sequence().Append(Tween::LocalMoveX(node, 6, 1).Ease(Ease::Linear)).AppendCallback(Note('l')).Loops(3);
    StepSeconds(2.5f);
    EXPECT_NEAR(X(), 3, 1e-3f);
    StepSeconds(0.5f);
    EXPECT_EQ(notes, "lll");

    // Starts from 6, where the loops above left the node. The second pass runs backwards: after 3
    // seconds it is at 8 again, after 4 back at 6.
    Tween::Sequence()
        .Append(Tween::LocalMoveX(node, 8, 1))
        .Append(Tween::LocalMoveX(node, 0, 1))
        .Loops(2, LoopType::Yoyo);
    StepSeconds(3);
    EXPECT_NEAR(X(), 8, 1e-3f);
    StepSeconds(1);
    EXPECT_NEAR(X(), 6, 1e-3f);
}

TEST_F(TweenTest, ALostTargetKillsItsTweenButNotTheSequenceAroundIt) {
    Tween::Scale(node, 2, 1).OnComplete(Note('x')).OnKill(Note('k'));
    Tween::Sequence().Append(Tween::LocalMoveX(node, 1, 1)).OnComplete(Note('s'));
    Tween::Move(Ref<GameObject>(), Vec2(1), 1).OnComplete(Note('x'));
    node->DestroyNow();
    StepSeconds(1);
    // The tween with the lost target is killed without completing, while the sequence runs on to
    // its end.
    EXPECT_EQ(notes, "ks");
}

TEST_F(TweenTest, CallbacksMayKillMakeAndThrow) {
    Tween::Sequence().AppendCallback([] { Tween::KillAll(); }).AppendCallback(Note('x')).OnKill(Bind(this, [this] {
        Tween::After(0, Note('n'));
        Tween::After(0, [] { throw std::runtime_error("boom"); });
    }));
    Tween::After(0, Note('x'));
    Step();
    // KillAll also takes the rest of its own sequence and the waiting 'x'. The tweens made in
    // OnKill run in a later step.
    EXPECT_EQ(notes, "");
    Step(2);
    EXPECT_EQ(notes, "n");
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileGameTimeStandsStill) {
    Time::SetScale(0);
    Tween::After(0.1f, Note('g')).Id("game").OnKill(Note('k'));
    Tween::After(0.1f, Note('r')).Unscaled();
    StepSeconds(1);
    Tween::KillById("game");
    EXPECT_EQ(notes, "rk");
}

TEST_F(TweenTest, PathsTurnsAndPunchesGoWhereTheyShould) {
    Tween::LocalPath(node, {{4, 0, 0}, {0, 4, 0}, {4, 4, 0}}, 1, PathType::CubicBezier).Ease(Ease::Linear);
    node->SetLocalRotation(350.f);
    Tween::Rotate(node, 10, 1).Ease(Ease::Linear);
    Tween::PunchScale(node, Vec3(0.5f), 1, 1);
    Step(20);
    // With one swing the punch peaks after a third of its time, here frame 20, at 1 + 0.5.
    EXPECT_NEAR(node->LocalScale().x, 1.5f, 1e-3f);
    Step(10);
    // The points are the end, then the two control points. At half time the curve is at 3/8 of (0,
    // 4) + 3/8 of (4, 4) + 1/8 of (4, 0) = (2, 3).
    EXPECT_NEAR(glm::distance(node->LocalPosition(), Vec3(2, 3, 0)), 0, 1e-3f);
    // From 350 to 10 the turn takes the short way, so its middle is at 0 and not at 180.
    EXPECT_NEAR(std::remainder(node->LocalRotation().z, 360), 0, 1e-2f);
    Step(30);
    EXPECT_EQ(node->LocalPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(node->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Engine
