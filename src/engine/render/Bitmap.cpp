/*
 * Copies, cuts out and shrinks blocks of pixels, row by row. PixelSize gives the bytes of a pixel,
 * so the same loops serve both formats.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace Engine {

// The format is declared before the bytes and so is set first, which PixelSize() relies on here.
Bitmap::Bitmap(int width, int height, PixelFormat format)
    : width(width), height(height), format(format), bytes(static_cast<size_t>(width) * height * PixelSize()) {}

// Nothing is clipped, and the row length comes from this bitmap's pixel size, so both bitmaps need
// the same format.
void Bitmap::Paste(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height && source.width > 0; ++row) {
        std::memcpy(At(x, y + row), source.At(0, row), static_cast<size_t>(source.width) * PixelSize());
    }
}

Bitmap Bitmap::Extract(PixelRect area) const {
    Bitmap result(area.width, area.height, format);
    if (IsEmpty()) {
        return result;
    }
    const size_t pixel = PixelSize();
    for (int row = 0; row < area.height; ++row) {
        const int y = std::clamp(area.y + row, 0, height - 1);
        for (int column = 0; column < area.width;) {
            const int x = area.x + column;
            // Inside the bitmap a whole run is copied at once, outside it one pixel at a time.
            // With width 4, area.x -2 and area.width 8, column 0 is copied twice, then four pixels
            // together, then column 3 twice.
            const int run = x >= 0 && x < width ? std::min(width - x, area.width - column) : 1;
            std::memcpy(result.At(column, row), At(std::clamp(x, 0, width - 1), y), run * pixel);
            column += run;
        }
    }
    return result;
}

Bitmap Bitmap::Halved() const {
    Bitmap result(std::max(width / 2, 1), std::max(height / 2, 1), format);
    const int pixel = PixelSize();
    // A side of one pixel has no neighbour, so the same pixel counts twice. An odd last row or
    // column is left out: width 5 gives 2, from columns 0 to 3.
    const int next = width > 1 ? pixel : 0;
    for (int y = 0; y < result.height; ++y) {
        const uint8_t* lower = At(0, y * 2);
        const uint8_t* upper = At(0, std::min(y * 2 + 1, height - 1));
        uint8_t* out = result.At(0, y);
        for (int x = 0; x < result.width; ++x) {
            for (int i = x * 2 * pixel; i < (x * 2 + 1) * pixel; ++i) {
                *out++ = static_cast<uint8_t>((lower[i] + lower[i + next] + upper[i] + upper[i + next] + 2) / 4);
            }
        }
    }
    return result;
}

void Bitmap::MakeSmaller(int levels) {
    smaller.clear();
    const Bitmap* level = this;
    // The bitmap itself counts as the first level, so 3 levels add two. An 8 by 2 bitmap stops
    // after 4 by 1.
    while (std::ssize(smaller) + 1 < levels && level->width > 1 && level->height > 1) {
        Bitmap next = level->Halved();
        // The vector may move its elements as it grows, so the pointer is taken afresh from each
        // new one.
        level = &smaller.emplace_back(std::move(next));
    }
}

}  // namespace Engine
