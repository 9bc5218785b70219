#pragma once

#include "framework/Prelude.h"

namespace Game::PaticleHelper {

/// Puts an effect behind the children of `parent`, at a position of the world. None for a missing template.
Ref<GameObject> CreatePaticle(const Ref<GameObject>& parent, Vec3 position, std::string_view key, float scale = 1);
/// The same at a position of the parent's own space.
Ref<GameObject> CreateUIPaticle(const Ref<GameObject>& parent, Vec3 position, std::string_view key, float scale = 1);
/// Destroys an object after so many seconds of game time, or at once when the tweens tagged `id` are killed.
void DelayDestroy(const Ref<GameObject>& node, float time, std::string_view id = {});

}  // namespace Game::PaticleHelper
