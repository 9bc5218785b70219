#pragma once

#include <string_view>

#include "engine/catalogue/Catalogue.h"
#include "engine/render/Sprite.h"

/// The pictures of the catalogue as sprites. A picture is named by its key or by its file name, with or without the
/// extension. Its size is known at once, and it is decoded when it is first drawn.
namespace Engine::Pictures {

/// The shared sprite of a picture that must exist: a missing one is a content error. An empty name gives none.
SpritePtr Get(std::string_view name);
/// The shared sprite of a picture that may not exist.
SpritePtr Find(std::string_view name);

/// Reads the facts of every picture into a shelf that no run has opened yet, and decodes those that the first frame
/// shows, on whichever thread calls it: a run on that shelf then draws its first frame without decoding them.
void ReadAhead(Catalogue::Shelf& shelf);

}  // namespace Engine::Pictures
