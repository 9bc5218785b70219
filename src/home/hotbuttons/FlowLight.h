#pragma once

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/Prelude.h"

namespace Game {

/// Sends a band of light across a picture, from the offset 1 to `to`.
inline Tween SweepLight(const Ref<Image>& image, float to, float seconds) {
    const MaterialPtr light = Material::Create("FlowLight");
    light->SetFloat("_Alpha", 1);
    light->SetTextureOffset("_FLowLightTex", {1, 0});
    image->SetMaterial(light);
    return Tween::Value(image, 1, to, seconds, [light](float x) { light->SetTextureOffset("_FLowLightTex", {x, 0}); })
        .OnComplete(Bind(image, [image] { image->SetMaterial(nullptr); }));
}

}  // namespace Game
