/*
 * Plays a hit on the dynamite crate: it lights a stick, turns the pointer and, on the last hit,
 * runs the fuse before the blast. The model gives up the colour before the view picks its stick,
 * and the fuse length then sets both the blast sound and the end of the hit.
 */
#include "match3/view/machines/ElementDynamiteBoxNode.h"

#include "match3/model/elements/ColorKeyedElements.h"
#include "match3/view/board/BoardFeedback.h"

namespace Game {

void ElementDynamiteBoxNode::DoExplode(ElementColor explodeColor, float delayTime) {
    if (!TakeHit()) {
        return;
    }
    ElementDynamiteBox& box = *Data().As<ElementDynamiteBox>();
    box.SubExplodeColor(explodeColor);
    // Asked after the subtraction: if the colour is still wanted, this was the first of its two
    // sticks, on the lower shelf; otherwise it was the second, on the upper one.
    const char* shelf = box.IsColorMatchable(explodeColor) ? "Down" : "Up";
    PlayPartClip(fmt::format("Body/{}/{}", shelf, EnumName(explodeColor)), "Light");
    PlayCircleAnimation();
    if (IsExplodeFinish()) {
        // Replaces the caller's delay with 88 / 60, about 1.47 seconds.
        delayTime = kFuseFrames / 60.f;
        ExplodeAnimation(delayTime);
    } else {
        RunBreakAction();
    }
    PlayExplode();
    FinishHitAfter(delayTime);
}

void ElementDynamiteBoxNode::PlayCircleAnimation() {
    constexpr const char* kClipOfHits[] = {"Ani_DBox_Pointer_Default", "Ani_DBox_Pointer_1st", "Ani_DBox_Pointer_2nd",
                                           "Ani_DBox_Pointer_3rd",     "Ani_DBox_Pointer_4th", "Ani_DBox_Pointer_5th",
                                           "Ani_DBox_Pointer_6th",     "Ani_DBox_Pointer_7th", "Ani_DBox_Pointer_8th"};
    // The index is the number of hits taken so far, so a difference of 3 plays the "3rd" clip. It
    // must stay between 0 and 8, the bounds of the table.
    PlayPartClip("Body/Circle", kClipOfHits[LevelConstant::DynamiteCount - Data().MaxExplodeNum]);
}

void ElementDynamiteBoxNode::ExplodeAnimation(float fuseSeconds) {
    QueueClip("Ani_DynamiteBox_Bomb");
    HapticHelper::QueueVibrate(HapticHelper::DynamiteBoxParams);
    PlayReady();
    BoardFeedback::Play(SoundEffect::EffectSuperBomb, fuseSeconds);
}

void ElementDynamiteBoxNode::PlayReady() {
    // The last tick falls at 1 second, which leaves nearly half a second of the fuse before the
    // blast.
    for (const float tick : {0.f, 1 / 3.f, 2 / 3.f, 1.f}) {
        After(tick, [] { BoardFeedback::Play(SoundEffect::ElementDynamiteBoxReady); });
    }
}

}  // namespace Game
