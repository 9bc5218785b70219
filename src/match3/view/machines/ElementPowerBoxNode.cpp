/*
 * Shows the charge of a power box and then runs its finale. Each hit lights a cell and raises the
 * gem to the height for the new progress. Later EnterWaiting starts an endless sound and haptic
 * loop, and EnterDyeing colours the gem and, after a delay, starts the timed steps that call the
 * two public actions. The loops end at the burst or when the node is hidden.
 */
#include "match3/view/machines/ElementPowerBoxNode.h"

#include "assets/sound/SoundEngine.h"
#include "engine/render/Pictures.h"
#include "match3/view/board/BoardFeedback.h"

namespace Game {
namespace {

constexpr int kMaxProgress = 9;
constexpr float kProgressSeconds = 0.3f;
// Indexed by progress from 0 to 9, hence one entry more than there are cells. The steps are
// uneven: progress 5 gives 0.5, progress 6 gives 0.64.
constexpr float kGemHeights[kMaxProgress + 1] = {0, 0.15f, 0.24f, 0.33f, 0.42f, 0.5f, 0.64f, 0.76f, 0.85f, 1};
/// One turn of the waiting clip.
constexpr float kLoopSeconds = 0.6f;

}  // namespace

void ElementPowerBoxNode::InitElementNode() {
    ElementMachineNode::InitElementNode();
    // A box that needs fewer than nine hits starts partly charged.
    for (int progress = 1; progress <= Progress(); ++progress) {
        if (const Ref<SpriteRenderer> cell = EnergyCell(progress)) {
            cell->SetColor(Color::White());
        }
    }
    SetGemHeight(kGemHeights[Progress()]);
    PlayClip("Ani_Powerbox_Standby");
}

int ElementPowerBoxNode::Progress() const {
    // Level 6 gives progress 3. A level above nine counts as no progress, which keeps the index
    // into kGemHeights from going negative.
    return std::max(0, kMaxProgress - Data().Level);
}

Ref<SpriteRenderer> ElementPowerBoxNode::EnergyCell(int progress) const {
    // Cells are numbered from 1, so progress 0 has none, and callers must check for null.
    return progress > 0 ? Part<SpriteRenderer>(fmt::format("Energyroot/Energy0{}", progress)) : nullptr;
}

void ElementPowerBoxNode::DoExplode(float delayTime) {
    ElementNode::DoExplode(delayTime);
    ShowProgress(Progress());
    UpdateGemHeight(Progress());
    PlayClip("Ani_Powerbox_Hit");
    if (!IsExplodeFinish()) {
        // After the last hit no standby clip is queued, as the box goes on to its finale.
        QueueClip("Ani_Powerbox_Standby");
    }
}

void ElementPowerBoxNode::ShowProgress(int progress) const {
    if (const Ref<SpriteRenderer> cell = EnergyCell(progress)) {
        Tween::Fade(cell, 1, kProgressSeconds).Ease(Ease::OutCubic);
    }
}

void ElementPowerBoxNode::UpdateGemHeight(int progress) {
    const auto set = [this](float height) { SetGemHeight(height); };
    // Two tweens must not write the height at once. The new one starts from _gemHeight, which
    // SetGemHeight keeps current, so a quick second hit goes on from where the gem stands.
    _currentGemTween.Kill();
    _currentGemTween = Tween::Value(this, _gemHeight, kGemHeights[progress], kProgressSeconds, set).Ease(Ease::Linear);
}

void ElementPowerBoxNode::SetGemHeight(float height) {
    _gemHeight = height;
    if (const Ref<SpriteRenderer> gem = Part<SpriteRenderer>("Gemroot/BaseColor")) {
        gem->GetMaterial()->SetFloat("_Height", height);
    }
}

void ElementPowerBoxNode::EnterWaiting() {
    constexpr float kPulseSeconds = 3 / 60.f;
    PlayClip("Ani_Powerbox_Dyeing_Up");
    _loopSequence = Tween::Sequence(this)
                        .AppendCallback([] { BoardFeedback::Play(SoundEffect::EffectRainbowLight); })
                        .AppendInterval(1)
                        .Loops(kForever);
    _waitingHaptic =
        Tween::Sequence(this).AppendCallback(&BoardFeedback::Pulse).AppendInterval(kPulseSeconds).Loops(kForever);
}

void ElementPowerBoxNode::EnterDyeing(ElementColor elementColor) {
    SetGemSprites(elementColor);
    After(kLoopSeconds, [this] { OnLoopAnimationFinished(); });
}

void ElementPowerBoxNode::SetGemSprites(ElementColor elementColor) {
    if (const Ref<SpriteRenderer> dyed = Part<SpriteRenderer>("Gemroot/Dyed")) {
        dyed->SetSprite(Pictures::Get(fmt::format("power_gem_{}", DyeNumber(elementColor))));
        Tween::Fade(dyed, 1, kProgressSeconds);
    }
    // GetNodeType reads this colour, so from here on it gives the burst of the dyed colour.
    Data().Color = elementColor;
}

void ElementPowerBoxNode::OnLoopAnimationFinished() {
    constexpr float kBeamTime = 24 / 60.f;
    constexpr float kBurstTime = 49 / 60.f;
    constexpr float kEndTime = 65 / 60.f;
    PlayClip("Ani_Powerbox_Dyeing");
    // The three delays all count from the start of the clip: the beams at 0.4 seconds, the burst
    // at about 0.82 and the end at about 1.08.
    After(kBeamTime, [this] { RunOnce(OnChangeColorFinished); });
    After(kBurstTime, [this] {
        // The loop has to end before the effects are stopped, or it could start its sound again.
        // The burst sound comes last so that the stop does not cut it off.
        StopWaiting();
        SoundEngine::Instance().StopEffects();
        BoardFeedback::Play(SoundEffect::PowerBoxExplode);
    });
    After(kEndTime, [this] { RunOnce(OnExplodeFinished); });
}

void ElementPowerBoxNode::Hide() {
    ElementNode::Hide();
    // A box hidden before its burst would otherwise leave the endless loops running.
    StopWaiting();
}

void ElementPowerBoxNode::StopWaiting() {
    _loopSequence.Kill();
    _waitingHaptic.Kill();
}

}  // namespace Game
