/*
 * Slides a texture offset of the image's material from one value to another, again and again while
 * the component is enabled. OnEnable starts a routine that calls ShowLight on a fixed rhythm, and
 * OnDisable stops that routine.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// Sweeps a light across its image every few seconds, and so across every image that shares its material.
class FlowLightItem final : public Component {
public:
    float StartLightValue = 1;
    float EndLightValue = -1;
    float LightTime = 1.5f;

    void ShowLight() {
        const Ref<Image> image = Get<Image>();
        // Without an image or a material the sweep is skipped, and the routine goes on to its next
        // turn.
        if (const MaterialPtr material = image ? image->GetMaterial() : nullptr) {
            Tween::Value(this, StartLightValue, EndLightValue, LightTime,
                         [material](float offset) { material->SetTextureOffset("_FLowLightTex", {offset, 0}); });
            material->SetFloat("_Alpha", 1);
        }
    }

    void StopIconAni() { _flowLightIE.Stop(); }

    void Expose(Fields& fields) override {
        fields("from", StartLightValue);
        fields("to", EndLightValue);
        fields("seconds", LightTime);
    }

protected:
    void OnEnable() override { _flowLightIE = StartRoutine(Sweep()); }
    void OnDisable() override { StopIconAni(); }

private:
    Routine Sweep() {
        constexpr float kLeadSeconds = 1.5f;
        constexpr float kRestSeconds = 5;
        // The first sweep starts after 1.5 seconds and the next ones 6.5 seconds apart, at 8 and
        // 14.5, which leaves the default sweep of 1.5 seconds time to end.
        for (;;) {
            co_await Seconds(kLeadSeconds);
            ShowLight();
            co_await Seconds(kRestSeconds);
        }
    }

    RoutineHandle _flowLightIE;
};

}  // namespace Zendal3D
