#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

/// The pictures of the catalogue as sprites. A picture is named by its key or by its file name, with or without the
/// extension. Its size is known at once, and it is decoded when it is first drawn.
namespace Engine::Pictures {

/// The shared sprite of a picture that must exist: a missing one is a content error. An empty name gives none.
SpritePtr Get(std::string_view name);
/// The shared sprite of a picture that may not exist.
SpritePtr Find(std::string_view name);

}  // namespace Engine::Pictures
