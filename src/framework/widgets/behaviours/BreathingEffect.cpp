/*
 * Runs an endless scale tween between the rest size and a larger one. Enabling starts it after a
 * short wait if AutoShowBreath is set, while StartBreathEffect starts it at once; stopping kills
 * the object's tweens and restores the rest size.
 */
#include "framework/widgets/behaviours/BreathingEffect.h"

namespace Zendal3D {

void BreathingEffect::StartBreathEffect() {
    StopBreathEffect();
    Breathe();
}

void BreathingEffect::StopBreathEffect() {
    Tween::KillOf(Node());
    Node().SetLocalScale(RestScale());
}

void BreathingEffect::OnEnable() {
    constexpr float kWaitSeconds = 0.5f;
    if (AutoShowBreath) {
        _waitSequence = Tween::Sequence().AppendInterval(kWaitSeconds).AppendCallback(Bind(this, [this] {
            Node().SetLocalScale(RestScale());
        }));
        Breathe().Delay(kWaitSeconds);
    }
}

void BreathingEffect::OnDisable() {
    _waitSequence.Kill();
    StopBreathEffect();
}

Tween BreathingEffect::Breathe() {
    // Half a period goes each way: with the defaults, 1 grows to 1.1 in 1.5 seconds and shrinks
    // back in the next 1.5.
    return Tween::Scale(Node(), RestScale() + Amplitude, Period / 2)
        .Ease(Ease::InOutSine)
        .Loops(kForever, LoopType::Yoyo);
}

void BreathingEffect::Expose(Fields& fields) {
    fields("amplitude", Amplitude);
    fields("period", Period);
    fields("x", DefaultX);
    fields("y", DefaultY);
    fields("auto", AutoShowBreath);
}

}  // namespace Zendal3D
