#pragma once

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace Engine::RectUtility {

/// Whether a point of the world lies in an object's rectangle. One that is scaled to nothing holds no point.
bool ContainsWorldPoint(const GameObject& node, Vec2 worldPoint);
/// The same for a point of the screen, seen through the object's canvas.
bool ContainsScreenPoint(const GameObject& node, Vec2 screenPoint);
/// A point of the screen in an object's own space.
Vec2 ScreenToLocal(const GameObject& node, Vec2 screenPoint);
/// The upright box around an object's rectangle, in the space of another object.
Rect BoundsIn(const GameObject& node, const GameObject& space);
/// The upright box around an object's rectangle, in screen pixels.
Rect ScreenBounds(const GameObject& node);

}  // namespace Engine::RectUtility
