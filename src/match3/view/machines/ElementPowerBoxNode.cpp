#include "match3/view/machines/ElementPowerBoxNode.h"

#include "match3/view/board/BoardFeedback.h"

namespace Game {
namespace {

constexpr int kMaxProgress = 9;
constexpr float kProgressSeconds = 0.3f;
constexpr float kGemHeights[kMaxProgress + 1] = {0, 0.15f, 0.24f, 0.33f, 0.42f, 0.5f, 0.64f, 0.76f, 0.85f, 1};
/// One turn of the waiting clip.
constexpr float kLoopSeconds = 0.6f;

}  // namespace

void ElementPowerBoxNode::InitElementNode() {
    ElementMachineNode::InitElementNode();
    SetGemHeight(0);
    ShowProgress(0);
}

void ElementPowerBoxNode::DoExplode(float delayTime) {
    ElementNode::DoExplode(delayTime);
    ShowProgress(kProgressSeconds);
    RunBreakAction();
}

void ElementPowerBoxNode::ShowProgress(float seconds) {
    const int progress = std::max(0, kMaxProgress - Data().Level);
    for (int cell = 0; cell < progress; ++cell) {
        Tween::Fade(Part(fmt::format("Energy{}", cell)), 1, seconds).Ease(Ease::OutCubic);
    }
    _currentGemTween.Kill();
    _currentGemTween = Tween::Value(this, _gemHeight, kGemHeights[progress], seconds, [this](float height) {
                           SetGemHeight(height);
                       }).Ease(Ease::Linear);
}

void ElementPowerBoxNode::SetGemHeight(float height) {
    _gemHeight = height;
    Part("Gem/Fill")->Get<SpriteRenderer>()->GetMaterial()->SetFloat("_Height", height);
}

void ElementPowerBoxNode::EnterWaiting() {
    constexpr float kPulseSeconds = 3 / 60.f;
    _animation->Play("Ani_Powerbox_Dyeing_Up");
    _loopSequence = Tween::Sequence(this)
                        .AppendCallback([] { BoardFeedback::Play(SoundEffect::EffectRainbowLight); })
                        .AppendInterval(1)
                        .Loops(kForever);
    _waitingHaptic =
        Tween::Sequence(this).AppendCallback(&BoardFeedback::Pulse).AppendInterval(kPulseSeconds).Loops(kForever);
}

void ElementPowerBoxNode::EnterDyeing(ElementColor elementColor) {
    Data().Color = elementColor;
    Tween::Fade(Part(fmt::format("Gem/Dyed{}", DyeNumber(elementColor))), 1, kProgressSeconds);
    After(kLoopSeconds, [this] { OnLoopAnimationFinished(); });
}

void ElementPowerBoxNode::OnLoopAnimationFinished() {
    constexpr float kBeamTime = 24 / 60.f;
    constexpr float kBurstTime = 49 / 60.f;
    constexpr float kEndTime = 65 / 60.f;
    if (!Container().IsActiveSelf()) {
        return;
    }
    _animation->Play("Ani_Powerbox_Dyeing");
    After(kBeamTime, [this] { RunOnce(OnChangeColorFinished); });
    After(kBurstTime, [this] {
        StopWaiting();
        BoardFeedback::Play(SoundEffect::PowerBoxExplode);
    });
    After(kEndTime, [this] { RunOnce(OnExplodeFinished); });
}

void ElementPowerBoxNode::Hide() {
    ElementNode::Hide();
    StopWaiting();
}

void ElementPowerBoxNode::StopWaiting() {
    _loopSequence.Kill();
    _waitingHaptic.Kill();
}

}  // namespace Game
