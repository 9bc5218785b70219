#pragma once

#include "assets/ResManager.h"
#include "assets/ResourceConstant.h"
#include "engine/render/Material.h"
#include "framework/Prelude.h"

namespace Game {

/// The materials that the whole game shares, and the one highlight that pulses on the bright one.
class MaterialManager {
public:
    static MaterialPtr BrightMaterial() { return ResManager::GetMaterial(ResourceConstant::BrightMaterial); }
    static MaterialPtr GrayMaterial() { return ResManager::GetMaterial(ResourceConstant::GrayMaterial); }
    static MaterialPtr DissolveRightMaterial() {
        return ResManager::GetMaterial(ResourceConstant::ElementDissolveRight);
    }
    static MaterialPtr DissolveLeftMaterial() { return ResManager::GetMaterial(ResourceConstant::ElementDissolveLeft); }
    static MaterialPtr ColorMask() { return ResManager::GetMaterial(ResourceConstant::ColorMask); }

    static MaterialPtr SpriteDefault();
    /// Has no effect once there is a default material.
    static void SetSpriteDefault(MaterialPtr material);

    /// Everything that shows the bright material pulses in step, until `StopBright`.
    static void Bright();
    static void StopBright();
};

}  // namespace Game
