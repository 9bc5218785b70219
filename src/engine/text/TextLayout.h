#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/text/TextStyle.h"

namespace Engine {

class Font;

/// A text shaped, broken into lines and placed in a box. Making one draws no glyph; keep it until the text, the
/// style or the box changes.
class TextLayout {
public:
    struct Glyph {
        Font* font;
        uint32_t id;
        /// On the baseline.
        Vec2 origin;
        float size;
        /// From a colour tag.
        std::optional<Color> color;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Rect box);

    /// The size that the text takes at `style.size`, when lines break at `width` (0: only where the text says so).
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = 0);

    Vec2 Size() const { return _size; }
    /// The size of type that was used, which best fit chooses.
    float FontSize() const { return _fontSize; }
    int LineCount() const { return _lineCount; }
    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    /// Where the next glyph would go, on the baseline: the place of a caret.
    Vec2 End() const { return _end; }

    /// Adds a quad for each glyph, behind them the outline and the shadow, to an empty mesh. Call it only for drawing,
    /// and again once GlyphAtlas::IsStale(mesh).
    void BuildMesh(Mesh& mesh, const TextPaint& paint) const;

private:
    std::vector<Glyph> _glyphs;
    Vec2 _size{};
    Vec2 _end{};
    float _fontSize = 0;
    int _lineCount = 0;
};

}  // namespace Engine
