#include "match3/view/producers/ElementCrystalBallNode.h"

#include "match3/model/elements/MachineElements.h"
#include "match3/view/board/BoardFeedback.h"

namespace Game {

ElementCrystalBall& ElementCrystalBallNode::CrystalBall() const {
    return *Data().As<ElementCrystalBall>();
}

void ElementCrystalBallNode::InitElementNode() {
    ElementMachineNode::InitElementNode();
    _playIndex = 0;
}

bool ElementCrystalBallNode::Explode(int explodeCount) {
    constexpr float kChargeSeconds = 0.5f;
    constexpr float kLaunchTime = 0.735f;
    constexpr const char* kClips[] = {"Ani_EleEmitter_1st", "Ani_EleEmitter_2nd", "Ani_EleEmitter_Launch"};
    if (CrystalBall().IsClose || IsFull()) {
        return false;
    }
    _playIndex += explodeCount;
    CrystalBall().Progress = std::clamp(_playIndex, 1, LevelConstant::CrystalBallCapacity);
    PlayClip(kClips[CrystalBall().Progress - 1]);
    _action.Kill();
    _action = IsFull() ? After(kLaunchTime, [this] { Launch(); }) : After(kChargeSeconds, [this] { Finish(); });
    return true;
}

void ElementCrystalBallNode::Launch() {
    constexpr float kRecoilSeconds = 0.4f;
    _action = After(kRecoilSeconds, [this] {
        Reset();
        Finish();
    });
    BoardFeedback::Play(SoundEffect::ElementBowtieBoxExplode);
    OnExplodeCrystalBall();
}

void ElementCrystalBallNode::Reset() {
    _playIndex = 0;
    CrystalBall().Reset();
}

void ElementCrystalBallNode::Finish() {
    _action = {};
    OnActionFinish();
}

void ElementCrystalBallNode::CloseElement() {
    if (!std::exchange(CrystalBall().IsClose, true)) {
        Data().Level = ElementLevel::None;
        QueueClip("Ani_EleEmitter_Close");
    }
}

}  // namespace Game
