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
    constexpr const char* kClips[] = {"Ani_RecordBox_1st", "Ani_RecordBox_2nd", "Ani_RecordBox_Launch"};
    if (!RecordBox().AddProgress()) {
        // A hit that finds no room must not cut short the launch that is under way.
        if (!IsPlayExploding()) {
            DoExplodeFinish();
        }
        return;
    }
    BoardFeedback::Play(GetSoundEffect());
    PlayClip(kClips[Progress() - 1]);
    if (Progress() == LevelConstant::RecordBoxCount) {
        After(kLaunchTime, [this] { PlayExplode(); });
        delayTime = kLaunchSeconds;
    }
    FinishHitAfter(delayTime);
}

void ElementRecordBoxNode::PlayExplodeFinish(int explodeNum) {
    _playProgress += explodeNum;
    if (IsPlayExploding()) {
        return;
    }
    if (Progress() == LevelConstant::RecordBoxCount) {
        _playProgress = RecordBox().Progress = 0;
    }
    DoExplodeFinish();
}

void ElementRecordBoxNode::OnEmitterFinish() {
    RecordBox().Finished = true;
}

void ElementRecordBoxNode::OnEmitterClose() {
    QueueClip("Ani_RecordBox_Close");
}

}  // namespace Game
