#pragma once

#include <map>
#include <utility>

#include "engine/render/Mesh.h"

namespace Engine {

class Font;

/// The distance fields of the glyphs drawn so far, on one texture that serves every size, outline and shadow.
/// When it is full it moves to a taller texture, and at the tallest starts again on a new one.
class GlyphAtlas {
public:
    static constexpr int kPixelsPerEm = 64;

    struct Cell {
        /// In ems from the glyph's origin, with the field's margin; without area for a blank.
        Rect bounds;
        Rect uv;
    };

    /// Whether a text mesh must be built again, because its glyphs lie on a texture that was given up.
    static bool IsStale(const Mesh& mesh);

    GlyphAtlas();

    Cell Get(const Font& font, uint32_t glyph);
    const TexturePtr& GetTexture() const { return _texture; }

private:
    void StartAgain();
    void Grow();
    PixelRect Reserve(int width, int height);

    TexturePtr _texture;
    std::map<std::pair<const Font*, uint32_t>, Cell> _cells;
    /// The row being filled; its width is the part in use.
    PixelRect _row;
};

}  // namespace Engine
