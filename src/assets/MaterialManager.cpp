/*
 * Keeps one default sprite material, created on first demand unless one was set before, and one
 * endless pulse on the bright material. Both live in a single global SharedMaterials.
 */
#include "assets/MaterialManager.h"

#include "engine/tween/Tween.h"

namespace Game {
namespace {

constexpr float kBrightDuration = 1;

struct SharedMaterials {
    MaterialPtr SpriteDefault;
    Tween BrightTweener;
};

}  // namespace

MaterialPtr MaterialManager::SpriteDefault() {
    MaterialPtr& material = Global<SharedMaterials>().SpriteDefault;
    return material ? material : material = Material::Create("Sprites/Default");
}

void MaterialManager::SetSpriteDefault(MaterialPtr material) {
    if (MaterialPtr& kept = Global<SharedMaterials>().SpriteDefault; !kept) {
        kept = std::move(material);
    }
}

void MaterialManager::Bright() {
    Tween& pulse = Global<SharedMaterials>().BrightTweener;
    // A running pulse is left alone, so repeated calls do not stack tweens. The lambda holds its
    // own pointer to the material.
    if (const MaterialPtr material = BrightMaterial(); material && !pulse.IsActive()) {
        pulse = Tween::Value({}, 1.f, -1, kBrightDuration,
                             [material](float value) { material->SetFloat("_Bright", value); })
                    .Ease(Ease::InOutQuad)
                    .Loops(kForever, LoopType::Yoyo);
    }
}

void MaterialManager::StopBright() {
    // The shared slot is emptied as the tween is killed, ready for the next Bright.
    std::exchange(Global<SharedMaterials>().BrightTweener, {}).Kill();
}

}  // namespace Game
