/*
 * Replaces the base's show animation with a staggered entrance driven by the tables below. The
 * base still counts the dialog as showing until a timer calls AlertDidShow, so taps and requests
 * to dismiss are dropped until then. Dismissal uses the base's animation.
 */
#include "app/dialogs/HelpAlert.h"

#include "framework/runtime/ZDScheduler.h"
#include "framework/widgets/animation/AnimationExtensions.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {
namespace {

/// A part of the dialog: when it arrives, and from how far.
struct Arrival {
    const char* name;
    float delay;
    float distance;
};

constexpr Arrival kFromLeft[] = {{"TipNode_1", 0, 0},
                                 {"Arrow_1", 0.15f, 100},
                                 {"TipNode_2", 0.3f, 200},
                                 {"Arrow_2", 0.45f, 100},
                                 {"TipNode_3", 0.6f, 200}};
constexpr Arrival kFromAbove[] = {
    {"Title", 0.15f, 200}, {"TipTitle_1", 0.15f, 20}, {"TipTitle_2", 0.45f, 20}, {"TipTitle_3", 0.75f, 20}};
constexpr Arrival kInPlace[] = {{"Info", 0.3f, 0}, {"TapToContinue", 0.7f, 0}};
// The last tip starts at 0.6 seconds and grows for 0.6, so it is done at 1.2, just as taps begin
// to count. A longer delay in the tables needs a later time here.
constexpr float kTapsFrom = 1.2f;

}  // namespace

void HelpAlert::PlayShowAnimation(AlertAnimation) {
    FadeShadow(true);
    for (const auto& [name, delay, distance] : kFromLeft) {
        PopIn(*Container()->Child<ZDNode>(name), delay, distance);
    }
    for (const auto& [name, delay, distance] : kFromAbove) {
        AnimationExtensions::DelayShowActionWithMove(Container()->Child<ZDLocalizedText>(name), delay, {0, distance});
    }
    for (const Arrival& text : kInPlace) {
        AnimationExtensions::DelayShowAction(Container()->Child<ZDLocalizedText>(text.name), text.delay);
    }
    ZDScheduler::Instance().PerformCallback(Bind(this, &HelpAlert::AlertDidShow), kTapsFrom, true);
}

void HelpAlert::PopIn(ZDNode& node, float delay, float slide) {
    constexpr float kGrowSeconds = 0.6f;
    constexpr float kFadeSeconds = 0.15f;
    constexpr float kSlideSeconds = 0.3f;
    // The resting place must be read before the node is moved aside, since the slide ends there.
    const float restX = node.PositionX();
    // Hidden at once and not when its tween starts, or the part would be in view during its delay.
    node.SetOpacity(0);
    node.SetScale(0);
    node.SetPositionX(restX - slide);
    Tween::Sequence(node)
        .Ease(Ease::OutSine)
        .AppendInterval(delay)
        .Append(Tween::Scale(node, 1, kGrowSeconds).Ease(ScaleCurve))
        .Join(AnimationExtensions::DOFade(node, 1, kFadeSeconds))
        .Join(Tween::LocalMoveX(node, restX, kSlideSeconds).Ease(Ease::OutSine));
}

void HelpAlert::Expose(Fields& fields) {
    ZDAlertBase::Expose(fields);
    fields("curve", ScaleCurve);
}

}  // namespace Game
