/*
 * Charges a record box hit by hit and launches at the third. The model's progress counts accepted
 * hits and the play progress those whose clips have ended; while the second lags behind, the box
 * is busy. Once they meet, the hit finishes, and after a launch both return to zero for the next
 * round.
 */
#include "match3/view/producers/ElementRecordBoxNode.h"

#include "match3/model/elements/MachineElements.h"
#include "match3/view/board/BoardFeedback.h"

namespace Game {

ElementRecordBox& ElementRecordBoxNode::RecordBox() const {
    return *Data().As<ElementRecordBox>();
}

int ElementRecordBoxNode::Progress() const {
    return RecordBox().Progress;
}

bool ElementRecordBoxNode::Finished() const {
    return RecordBox().Finished;
}

void ElementRecordBoxNode::InitElementNode() {
    ElementMachineNode::InitElementNode();
    _playProgress = 0;
}

void ElementRecordBoxNode::DoExplode(float delayTime) {
    constexpr float kLaunchTime = 0.35f;
    constexpr float kLaunchSeconds = 44 / 60.f;
    if (!RecordBox().AddProgress()) {
        // A hit that finds no room must not cut short the launch that is under way.
        if (!IsPlayExploding()) {
            DoExplodeFinish();
        }
        return;
    }
    BoardFeedback::Play(GetSoundEffect());
    PlayAnimation();
    if (Progress() == LevelConstant::RecordBoxCount) {
        After(kLaunchTime, [this] { PlayExplode(); });
        // A launch replaces the caller's delay with about 0.73 seconds, so the records fly at 0.35
        // seconds, before the hit ends.
        delayTime = kLaunchSeconds;
    }
    FinishHitAfter(delayTime);
}

void ElementRecordBoxNode::PlayExplodeFinish(int explodeNum) {
    _playProgress += explodeNum;
    // With two quick hits, progress is 2: the first ending gives 1 and returns here, and the
    // second gives 2 and goes on.
    if (IsPlayExploding()) {
        return;
    }
    if (Progress() == LevelConstant::RecordBoxCount) {
        // Both counts are cleared together; clearing one alone would make the box seem busy or
        // skew the next round.
        _playProgress = RecordBox().Progress = 0;
    }
    DoExplodeFinish();
}

void ElementRecordBoxNode::OnEmitterFinish() {
    RecordBox().Finished = true;
}

void ElementRecordBoxNode::PlayAnimation() {
    constexpr float kChargeSeconds = 53 / 60.f;
    const auto charge = [this](const char* clip, const char* loop) {
        // Starting the clip kills the earlier glow timer, so it has to come before the new timer
        // is stored.
        PlayAnimation(clip);
        _sequenceLoop = After(kChargeSeconds, [this, loop] { PlayAnimation(loop); });
    };
    switch (Progress()) {
        case 1: charge(Ani_RecordBox_1st, Ani_RecordBox_1st_Loop); break;
        case 2: charge(Ani_RecordBox_2nd, Ani_RecordBox_2nd_Loop); break;
        case 3: PlayAnimation(Ani_RecordBox_Launch); break;
        default: break;
    }
}

void ElementRecordBoxNode::PlayAnimation(std::string_view clipName) {
    _sequenceLoop.Kill();
    PlayClip(clipName);
}

// The box shuts from the step that it stopped at; a launch under way ends first.
void ElementRecordBoxNode::OnEmitterClose() {
    const char* clip = Progress() == 1   ? Ani_RecordBox_1st_Close
                       : Progress() == 2 ? Ani_RecordBox_2nd_Close
                                         : Ani_RecordBox_Close;
    if (IsPlayExploding()) {
        // The pending glow would otherwise start over the closing clip queued here.
        _sequenceLoop.Kill();
        PlayQueuedAnimation(clip);
    } else {
        PlayAnimation(clip);
    }
}

}  // namespace Game
