#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/physics/Collider2D.h"

/// Queries over the enabled colliders, which answer in the order they were enabled. An empty layer means every layer.
namespace Engine::Physics2D {

/// In world units a second squared.
inline constexpr float kGravity = -9.81f;

std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 world, std::string_view layer = {});
std::vector<Ref<Collider2D>> OverlapAll(std::span<const Vec2> polygon, std::string_view layer = {});

std::vector<Ref<Collider2D>>& Colliders();

}  // namespace Engine::Physics2D
