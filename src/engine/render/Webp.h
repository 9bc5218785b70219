#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace Engine::Webp {

/// The picture's size, as an area at the origin; none when the header is not valid.
std::optional<PixelRect> ReadSize(std::string_view bytes);
/// Decodes to the given size; empty when the data is damaged.
Bitmap Decode(std::string_view bytes, int width, int height);
/// The picture as WebP data at a quality from 0 to 100, or lossless when none is given; empty for an empty or
/// one-byte bitmap, or when the encoder fails.
std::string Encode(const Bitmap& pixels, std::optional<float> quality = std::nullopt);

}  // namespace Engine::Webp
