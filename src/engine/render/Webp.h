#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace Engine::Webp {

/// The picture's size, as an area at the origin; none when the header is not valid.
std::optional<PixelRect> ReadSize(std::string_view bytes);
/// Decodes to the given size; empty when the data is damaged.
Bitmap Decode(std::string_view bytes, int width, int height);

}  // namespace Engine::Webp
