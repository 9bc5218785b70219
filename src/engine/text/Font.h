#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// One font file. Lengths are in ems unless they are said to be pixels.
class Font {
public:
    struct ShapedGlyph {
        uint32_t id;
        /// The index in the text of the first character that it stands for.
        uint32_t cluster;
        float advance;
        Vec2 offset;
    };

    /// How much of each pixel a glyph covers, and where its lower left pixel lies from the origin.
    struct Raster {
        Bitmap coverage;
        int left = 0;
        int bottom = 0;
    };

    /// None when the bytes are not a scalable font.
    static std::unique_ptr<Font> Open(std::string bytes);
    ~Font();

    bool Has(char32_t character) const;
    float CapHeight() const;
    /// Shapes `text[begin, end)`, with the rest as its context.
    std::vector<ShapedGlyph> Shape(std::u16string_view text, size_t begin, size_t end) const;
    Raster Rasterize(uint32_t glyph, int pixelsPerEm) const;

private:
    struct Handles;

    explicit Font(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> _handles;
};

}  // namespace Engine
