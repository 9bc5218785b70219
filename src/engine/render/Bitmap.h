#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class PixelFormat {
    /// Four bytes a pixel, with the colour premultiplied by the alpha.
    Rgba,
    /// One byte a pixel: the distance to the edge of a glyph.
    Distance,
};

/// How many pixels a distance reaches to either side of the edge, which lies at half its range.
inline constexpr int kDistanceSpread = 14;

/// An area in whole pixels, from its lower left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Top() const { return y + height; }
    Rect ToRect() const { return Rect::FromSize(Vec2(x, y), Vec2(width, height)); }
    bool Contains(const PixelRect& other) const {
        return other.x >= x && other.y >= y && other.Right() <= Right() && other.Top() <= Top();
    }
    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, bottom row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<uint8_t> bytes;
    /// Its smaller mipmap levels, each half the one before, where they were made ahead of its upload.
    std::vector<Bitmap> smaller;

    Bitmap() = default;
    /// A transparent bitmap.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

    bool IsEmpty() const { return bytes.empty(); }
    int PixelSize() const { return format == PixelFormat::Rgba ? 4 : 1; }
    uint8_t* At(int x, int y) { return bytes.data() + (static_cast<size_t>(y) * width + x) * PixelSize(); }
    const uint8_t* At(int x, int y) const { return bytes.data() + (static_cast<size_t>(y) * width + x) * PixelSize(); }

    /// Copies `source`, which must fit, to (x, y).
    void Paste(const Bitmap& source, int x, int y);
    /// The pixels of `area`; where it reaches outside, the nearest edge pixel is repeated.
    Bitmap Extract(PixelRect area) const;
    /// The next smaller mipmap level.
    Bitmap Halved() const;
    /// Makes the smaller levels ahead, down to `levels` in all or to a side of one pixel.
    void MakeSmaller(int levels);
};

}  // namespace Engine
