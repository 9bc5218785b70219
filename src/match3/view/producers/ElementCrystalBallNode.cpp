/*
 * Runs the charges of a crystal ball. Accepted hits raise the play index, which is copied to the
 * model, and a single timer then leads to the finish, or through the launch and a reset to it.
 * That timer also tells whether the ball is busy, so closing waits for it.
 */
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
    // A full ball refuses hits until the recoil after its launch has reset it.
    if (CrystalBall().IsClose || IsFull()) {
        return false;
    }
    _playIndex += explodeCount;
    // Only the model's value is capped; the play index may pass the capacity when several charges
    // arrive at once.
    CrystalBall().Progress = std::clamp(_playIndex, 1, LevelConstant::CrystalBallCapacity);
    PlayClip(IsFull() ? "Ani_EleEmitter_Launch" : GetExplodeClipName(_playIndex));
    // A hit during a charge replaces the timer, so the finish is raised once, after the last hit.
    _action.Kill();
    _action = IsFull() ? After(kLaunchTime, [this] { Launch(); }) : After(kChargeSeconds, [this] { Finish(); });
    return true;
}

void ElementCrystalBallNode::Launch() {
    constexpr float kRecoilSeconds = 0.4f;
    // The timer is renewed before the callback, so the ball still counts as exploding while
    // listeners run.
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
    // Read before the callback: a listener that closes the ball there finds no timer running and
    // plays the closing clip itself.
    const bool wasClosed = CrystalBall().IsClose;
    _action = {};
    OnActionFinish();
    if (wasClosed) {
        PlayClip(GetCloseClipName(_playIndex));
    }
}

// A charge or a launch under way shuts the ball when it ends.
void ElementCrystalBallNode::CloseElement() {
    if (!std::exchange(CrystalBall().IsClose, true)) {
        Data().Level = ElementLevel::None;
        if (!IsExploding()) {
            PlayClip(GetCloseClipName(_playIndex));
        }
    }
}

std::string ElementCrystalBallNode::GetExplodeClipName(int index) {
    return index == 1 ? "Ani_EleEmitter_1st" : index == 2 ? "Ani_EleEmitter_2nd" : "";
}

std::string ElementCrystalBallNode::GetCloseClipName(int index) {
    return index == 1 ? "Ani_EleEmitter_1st_Close" : index == 2 ? "Ani_EleEmitter_2nd_Close" : "Ani_EleEmitter_Close";
}

}  // namespace Game
