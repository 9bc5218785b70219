/*
 * Keeps one cell for each pair of font and glyph, made when it is first asked for: the glyph is
 * rasterized, turned into a distance field and written into a space reserved on the texture. Space
 * is given out in rows from left to right. When rows run out, the texture is replaced by a taller
 * one or by an empty one, and meshes that hold the former texture count as stale.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Font.h"

namespace Engine {
namespace {

constexpr int kWidth = 2048;
/// Most screens' texts fit the first height, which is quick to make and upload; a fuller atlas doubles up to the last.
constexpr int kFirstHeight = 512;
constexpr int kMostHeight = 4096;

Rect Divide(PixelRect area, Vec2 by) {
    return {area.ToRect().min / by, area.ToRect().max / by};
}

}  // namespace

bool GlyphAtlas::IsStale(const Mesh& mesh) {
    return mesh.texture != Global<GlyphAtlas>()._texture;
}

GlyphAtlas::GlyphAtlas() {
    StartAgain();
}

GlyphAtlas::Cell GlyphAtlas::Get(const Font& font, uint32_t glyph) {
    if (const auto found = _cells.find({&font, glyph}); found != _cells.end()) {
        return found->second;
    }
    Cell cell{};
    // Drawn at twice the atlas's scale, because the distance field comes out at half size.
    const Font::Raster raster = font.Rasterize(glyph, 2 * kPixelsPerEm);
    if (!raster.coverage.IsEmpty()) {
        Bitmap field = MakeDistanceField(raster.coverage);
        // Must come before the texture or the cells are used below, since it may replace the one
        // and clear the other.
        const PixelRect area = Reserve(field.width, field.height);
        constexpr int kMargin = 2 * kDistanceSpread;
        cell.bounds = Divide({raster.left - kMargin, raster.bottom - kMargin, 2 * area.width, 2 * area.height},
                             Vec2(2 * kPixelsPerEm));
        cell.uv = Divide(area, _texture->Size());
        _texture->Write(area, [field = std::move(field)](int, int) { return field; });
        _texture->Apply();
    }
    // Blanks are stored as well, so they are not rasterized again.
    return _cells[{&font, glyph}] = cell;
}

void GlyphAtlas::StartAgain() {
    _texture = std::make_shared<Texture>(kWidth, kFirstHeight, PixelFormat::Distance);
    _cells.clear();
    _row = {};
}

void GlyphAtlas::Grow() {
    const TexturePtr old = _texture;
    _texture = std::make_shared<Texture>(kWidth, 2 * old->Height(), PixelFormat::Distance);
    _texture->Write({0, 0, kWidth, old->Height()}, old->Snapshot());
    // Cells keep their pixels, but their share of the height shrinks: from 512 to 1024 rows, a y
    // of 0.8 becomes 0.4.
    const float share = static_cast<float>(old->Height()) / static_cast<float>(_texture->Height());
    for (auto& [glyph, cell] : _cells) {
        cell.uv.min.y *= share;
        cell.uv.max.y *= share;
    }
}

PixelRect GlyphAtlas::Reserve(int width, int height) {
    if (_row.width + width > kWidth) {
        // The new row begins at the top of the old one, whose height is that of its tallest field.
        _row = {0, _row.Top(), 0, 0};
    }
    while (_row.y + height > _texture->Height() && _texture->Height() < kMostHeight) {
        Grow();
    }
    // Reached only at the greatest height; starting again also resets the row, so the space then
    // comes from the first row.
    if (_row.y + height > _texture->Height()) {
        StartAgain();
    }
    _row.width += width;
    _row.height = std::max(_row.height, height);
    return {_row.width - width, _row.y, width, height};
}

}  // namespace Engine
