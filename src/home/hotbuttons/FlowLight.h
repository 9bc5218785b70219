#pragma once

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/Prelude.h"

namespace Game {

/// Sends a band of light across a picture, from the offset 1 to `to`, with a light material that its owner keeps.
inline Tween SweepLight(const Ref<Image>& image, const MaterialPtr& light, float to, float seconds) {
    light->SetFloat("_Alpha", 1);
    light->SetTextureOffset("_FLowLightTex", {1, 0});
    image->SetMaterial(light);
    return Tween::Value(image, 1, to, seconds, [light](float x) { light->SetTextureOffset("_FLowLightTex", {x, 0}); })
        .OnComplete(Bind(image, [image] { image->SetMaterial(nullptr); }));
}

/// The same with a material of its own.
inline Tween SweepLight(const Ref<Image>& image, float to, float seconds) {
    return SweepLight(image, Material::Create("FlowLight"), to, seconds);
}

}  // namespace Game
