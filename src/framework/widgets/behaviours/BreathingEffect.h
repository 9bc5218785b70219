#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// Swells and shrinks its object without end, to invite a tap.
class BreathingEffect final : public Component {
public:
    float Amplitude = 0.1f;
    /// The seconds of one breath in and out.
    float Period = 3;
    float DefaultX = 1;
    float DefaultY = 1;
    bool AutoShowBreath = true;

    void StartBreathEffect();
    void StopBreathEffect();

    void Expose(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 RestScale() const { return {DefaultX, DefaultY, 1}; }
    Tween Breathe();

    Tween _waitSequence;
};

}  // namespace Zendal3D
