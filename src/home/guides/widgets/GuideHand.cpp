/*
 * Mimes gestures as endless tween sequences built from poses. Press starts each one by killing the
 * last, placing the faded-out hand beside the point and bringing it down; the gesture then appends
 * its own moves and a closing pause.
 */
#include "home/guides/widgets/GuideHand.h"

#include "engine/ui/Image.h"

namespace Game {

namespace {
const Vec2 kLifted(25, -40);
constexpr float kLiftedScale = 1.05f;
}  // namespace

void GuideHand::ShowHandMove(Vec2 from, Vec2 to) {
    // One round lasts 1.92 seconds: 0.36 down, 0.6 across, 0.46 lifting away and 0.5 of rest.
    Press(from, 0.36f);
    _handSequence.Append(Tween::LocalMove(this, to, 0.6f).Ease(Ease::Linear));
    AppendPose(to + Vec2(15, -24), kLiftedScale, 0, 0.46f);
    _handSequence.AppendInterval(0.5f);
}

void GuideHand::ShowHandClick(Vec2 position) {
    Press(position, 0.4f);
    AppendPose(position + kLifted, kLiftedScale, 0, 0.4f);
    _handSequence.AppendInterval(0.8f);
}

void GuideHand::ShowHandDoubleClick(Vec2 position) {
    Press(position, 0.3f);
    // Between the taps the hand rises only half way, by (12.5, -20), and stays opaque.
    AppendPose(position + kLifted * 0.5f, 1.03f, 1, 0.16f);
    AppendPose(position, 1, 1, 0.16f);
    AppendPose(position + kLifted, kLiftedScale, 0, 0.3f);
    _handSequence.AppendInterval(0.56f);
}

void GuideHand::HiddenHand() {
    _handSequence.Kill();
    Node().SetActive(false);
}

void GuideHand::Press(Vec2 position, float seconds) {
    _handSequence.Kill();
    Node().SetActive(true);
    Node().SetLocalPosition(position + kLifted);
    Node().SetLocalScale(kLiftedScale);
    SetOpacity(0);
    _handSequence = Tween::Sequence(this).Loops(kForever);
    AppendPose(position, 1, 1, seconds);
}

void GuideHand::AppendPose(Vec2 position, float scale, float opacity, float seconds) {
    // The joined tweens run alongside the scale, so a pose takes the given seconds in all, not
    // three times that.
    _handSequence.Append(Tween::Scale(this, scale, seconds).Ease(Ease::OutSine))
        .Join(Tween::Fade(GetImage(), opacity, seconds).Ease(Ease::OutSine))
        .Join(Tween::LocalMove(this, position, seconds).Ease(Ease::OutSine));
}

}  // namespace Game
