#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Global.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextShaper.h"

namespace Engine {
namespace {

using Item = TextShaper::Item;

/// In ems, and the same for every font, so that a change of language moves no line.
constexpr float kLineHeight = 1.2f;
/// A text set in a box of its own measured size must fit, whatever the rounding.
constexpr float kSlack = 1.001f;

struct Line {
    size_t begin = 0;
    size_t end = 0;
    /// Without trailing spaces.
    float width = 0;
    float fontSize = 0;
    /// From the top of the block to the top of the line.
    float depth = 0;

    float Bottom() const { return depth + fontSize * kLineHeight; }
};

/// Shaped text broken into lines at one size of type.
class Block {
public:
    Block(const std::vector<Item>& items, const TextStyle& style, float fontSize, float maxWidth)
        : _items(items), _style(style), _fontSize(fontSize) {
        for (size_t next = 0; next <= items.size();) {
            const size_t end = FindEnd(next, maxWidth);
            AddLine(next, end);
            next = end == items.size() || !items[end].font ? end + 1 : end;
        }
    }

    std::vector<Line> lines;
    bool splitsWord = false;

    float SizeOf(const Item& item) const {
        return item.look.size > 0 ? item.look.size * _fontSize / _style.size : _fontSize;
    }

    Vec2 Size() const { return {std::ranges::max(lines, {}, &Line::width).width, lines.back().Bottom()}; }

private:
    size_t FindEnd(size_t begin, float maxWidth) {
        size_t word = begin;
        size_t cluster = begin;
        size_t end = begin;
        for (float width = 0; end < _items.size() && _items[end].font; ++end) {
            const Item& item = _items[end];
            word = item.startsWord ? end : word;
            cluster = item.startsCluster ? end : cluster;
            width += item.glyph.advance * SizeOf(item);
            if (maxWidth > 0 && width > maxWidth * kSlack && !item.isSpace && cluster > begin) {
                splitsWord |= word == begin;
                return word > begin ? word : cluster;
            }
        }
        return end;
    }

    void AddLine(size_t begin, size_t end) {
        Line line{begin, end, 0, begin == end ? _fontSize : 0};
        float pen = 0;
        for (size_t i = begin; i < end; ++i) {
            pen += _items[i].glyph.advance * SizeOf(_items[i]);
            line.width = _items[i].isSpace ? line.width : pen;
            line.fontSize = std::max(line.fontSize, SizeOf(_items[i]));
        }
        if (!lines.empty()) {
            line.depth = lines.back().depth + lines.back().fontSize * kLineHeight * _style.lineSpacing;
        }
        lines.push_back(line);
    }

    const std::vector<Item>& _items;
    const TextStyle& _style;
    float _fontSize;
};

std::vector<Item> Shape(std::string_view text, const TextStyle& style) {
    return Global<TextShaper>().Shape(Markup::Parse(text, style.richText), style.font);
}

/// The size of type that best fit takes, and the width at which its lines then break (0: only where the text says).
struct Fit {
    float size = 0;
    float width = 0;
};

bool Fits(const Block& block, Rect box) {
    return !block.splitsWord && block.Size().x <= box.Width() * kSlack && block.Size().y <= box.Height() * kSlack;
}

/// A text that is not to wrap may still take one line more where its box holds it, sooner than shrink to fit on one:
/// a long line in another language keeps a size that can be read, while a count, a word or a button's label, whose
/// box has no room for a second line, stays on its one.
bool FitsOnASecondLine(const std::vector<Item>& items, const TextStyle& style, const Block& block, float size,
                       Rect box) {
    if (style.wrap) {
        return false;
    }
    const Block broken(items, style, size, box.Width());
    return broken.lines.size() <= block.lines.size() + 1 && Fits(broken, box);
}

Fit BestFit(const std::vector<Item>& items, const TextStyle& style, Rect box) {
    // A second line is worth it only for type a good deal larger than the one line's; for a point or two a caption
    // would break where its neighbours do not.
    constexpr float kWorthASecondLine = 1.15f;
    const float width = style.wrap ? box.Width() : 0;
    std::optional<float> broken;
    float size = style.maxSize;
    bool fits = false;
    for (;; --size) {
        const Block block(items, style, size, width);
        fits = Fits(block, box);
        if (!fits && !broken && FitsOnASecondLine(items, style, block, size, box)) {
            broken = size;
        }
        if (fits || size - 1 < std::max(style.minSize, 1.f)) {
            break;
        }
    }
    if (broken && (!fits || *broken >= size * kWorthASecondLine)) {
        return {*broken, box.Width()};
    }
    return {size, width};
}

void AddGlyph(Mesh& mesh, const TextLayout::Glyph& glyph, Color color) {
    const auto [bounds, uv] = Global<GlyphAtlas>().Get(*glyph.font, glyph.id);
    if (!bounds.IsEmpty()) {
        mesh.AddRect({glyph.origin + bounds.min * glyph.size, glyph.origin + bounds.max * glyph.size}, uv, color);
    }
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Rect box) {
    const std::vector<Item> items = Shape(text, style);
    const Fit fit = style.bestFit ? BestFit(items, style, box) : Fit{style.size, style.wrap ? box.Width() : 0};
    _fontSize = fit.size;
    Block block(items, style, _fontSize, fit.width);
    while (style.truncate && block.lines.size() > 1 && block.lines.back().Bottom() > box.Height() * kSlack) {
        block.lines.pop_back();
    }
    _size = block.Size();
    _lineCount = static_cast<int>(block.lines.size());

    const auto anchor = static_cast<int>(style.anchor);
    const Vec2 share = Vec2(anchor % 3, anchor / 3) / 2.f;
    const float top = box.max.y - (box.Height() - _size.y) * share.y;
    const float baseline = (kLineHeight + Global<TextShaper>().CapHeight(style.font)) / 2;
    for (const Line& line : block.lines) {
        _end = {box.min.x + (box.Width() - line.width) * share.x, top - line.depth - baseline * line.fontSize};
        for (size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items[i];
            const float size = block.SizeOf(item);
            if (!item.isSpace) {
                _glyphs.push_back({item.font, item.glyph.id, _end + item.glyph.offset * size, size, item.look.color});
            }
            _end.x += item.glyph.advance * size;
        }
    }
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    const std::vector<Item> items = Shape(text, style);
    return Block(items, style, style.size, width).Size();
}

void TextLayout::BuildMesh(Mesh& mesh, const TextPaint& paint) const {
    // The atlas may fill up half way; the second attempt has a new one to itself.
    for (int attempt = 0; attempt == 0 || (attempt == 1 && GlyphAtlas::IsStale(mesh)); ++attempt) {
        mesh.Clear();
        mesh.texture = Global<GlyphAtlas>().GetTexture();
        for (const Glyph& glyph : _glyphs) {
            Color color = glyph.color.value_or(paint.color);
            color.a *= glyph.color ? paint.color.a : 1;
            AddGlyph(mesh, glyph, color);
        }
    }
    if (paint.outlineWidth > 0) {
        mesh.AddOutline(paint.outlineColor, paint.outlineWidth);
    }
    if (paint.shadowColor.a > 0) {
        mesh.AddShadow(paint.shadowColor, paint.shadowOffset);
    }
}

}  // namespace Engine
