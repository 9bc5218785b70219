/*
 * Turns sprites, borders, outlines and shadows into vertices and triangle indices. A sprite with a
 * border is cut into spans along both axes, and a column crossed with a row gives one rectangle.
 * Outlines and shadows copy what the mesh already holds, so they have to come after the content
 * they belong to. The copied vertices go to the end and the copied indices to the front, so
 * existing indices stay valid while the copies are drawn first.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// A stretch along one axis, and the texture coordinates that it shows.
struct Span {
    float from, to;
    float uvFrom, uvTo;
    bool isMiddle;
};

/// One axis of a sprite with a border; `pixels`, `low` and `high` are in its pixels.
struct Axis {
    float start, length;
    float uvStart, uvLength;
    float pixels, low, high;
};

// Cuts an axis into the low border, the middle and the high border. A negative length runs the
// spans backwards, because the scale takes its sign. `pixels` must not be zero, as the borders are
// divided by it.
std::vector<Span> Slice(const Axis& axis, float unitsPerPixel, bool tiled) {
    constexpr float kMaxTiles = 128;
    const float borders = (axis.low + axis.high) * unitsPerPixel;
    const float room = std::abs(axis.length);
    // Borders that do not fit shrink together until they fill the room: two of 10 units in a room
    // of 10 get half the scale, meet at 5 and leave no middle.
    const float scale = std::copysign(borders > room ? unitsPerPixel * room / borders : unitsPerPixel, axis.length);
    const float end = axis.start + axis.length;
    const float from = axis.start + axis.low * scale;
    const float to = end - axis.high * scale;
    const float uvEnd = axis.uvStart + axis.uvLength;
    const float uvFrom = axis.uvStart + axis.uvLength * axis.low / axis.pixels;
    const float uvTo = uvEnd - axis.uvLength * axis.high / axis.pixels;

    std::vector<Span> spans{{axis.start, from, axis.uvStart, uvFrom, false}};
    const float tile = (axis.pixels - axis.low - axis.high) * unitsPerPixel;
    // A middle of 25 units with tiles of 10 gives 2.5 tiles: two whole ones, then one that shows
    // half of the middle's picture. Past the limit the tiles are stretched instead, since they
    // still share out the whole middle.
    const float tiles = tiled && tile > 0 ? std::min(std::abs(to - from) / tile, kMaxTiles) : 1;
    for (float i = 0; i < tiles; ++i) {
        const float share = std::min(tiles - i, 1.f);
        spans.push_back({std::lerp(from, to, i / tiles), std::lerp(from, to, (i + share) / tiles), uvFrom,
                         std::lerp(uvFrom, uvTo, share), true});
    }
    spans.push_back({to, end, uvTo, uvEnd, false});
    // A border of zero would only add rectangles without area.
    std::erase_if(spans, [](const Span& span) { return span.from == span.to; });
    return spans;
}

void AddSlices(Mesh& mesh, const Sprite& sprite, Rect area, Color color, float unitScale, bool fillCenter, bool tiled) {
    mesh.texture = sprite.texture;
    if (sprite.rect.IsEmpty()) {
        return;
    }
    const Rect uv = sprite.Uv();
    const Border& border = sprite.border;
    const float scale = unitScale / sprite.pixelsPerUnit;
    const Axis across{area.min.x, area.Width(), uv.min.x, uv.Width(), sprite.rect.Width(), border.left, border.right};
    const Axis up{area.min.y, area.Height(), uv.min.y, uv.Height(), sprite.rect.Height(), border.bottom, border.top};
    const std::vector<Span> columns = Slice(across, scale, tiled);
    for (const Span& y : Slice(up, scale, tiled)) {
        for (const Span& x : columns) {
            // Only the cells that are in the middle on both axes make up the centre; the edges are
            // in the middle on one.
            if (fillCenter || !x.isMiddle || !y.isMiddle) {
                mesh.AddRect({{x.from, y.from}, {x.to, y.to}}, {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}}, color);
            }
        }
    }
}

/// Copies the first `vertexCount` vertices and the last `indexCount` indices, to be drawn before all the rest.
void AddCopyBehind(Mesh& mesh, size_t vertexCount, size_t indexCount, Color color, Vec2 offset, float grow) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < vertexCount; ++i) {
        // Taken by value, since push_back may move the vertices.
        const Vertex source = mesh.vertices[i];
        const Color faded = color.WithAlpha(color.a * source.color.a);
        mesh.vertices.push_back({source.position + offset, source.uv, faded, source.grow + grow, true});
    }
    // The originals are still the last indices, because earlier copies went in front of them.
    std::vector<uint32_t> copy(mesh.indices.end() - static_cast<ptrdiff_t>(indexCount), mesh.indices.end());
    for (uint32_t& index : copy) {
        index += first;
    }
    mesh.indices.insert(mesh.indices.begin(), copy.begin(), copy.end());
}

}  // namespace

// Leaves the texture set.
void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

Rect Mesh::Bounds() const {
    // Starting from a vertex keeps the origin out of the bounds; a mesh without vertices gives a
    // rectangle of no size at zero.
    Vec2 low = vertices.empty() ? Vec2(0) : vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {low, high};
}

// Each triangle gets three vertices of its own. GlyphEdge relies on equal counts of vertices and
// indices to tell such meshes from quads.
void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddRect(Rect area, Rect uv, Color color) {
    AddQuad({area.min, uv.min, color}, {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color},
            {area.max, uv.max, color}, {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color});
}

void Mesh::AddSprite(const Sprite& sprite, Rect area, Color color) {
    texture = sprite.texture;
    AddRect(area, sprite.Uv(), color);
}

void Mesh::AddSliced(const Sprite& sprite, Rect area, Color color, float unitScale, bool fillCenter) {
    AddSlices(*this, sprite, area, color, unitScale, fillCenter, false);
}

void Mesh::AddTiled(const Sprite& sprite, Rect area, Color color, float unitScale, bool fillCenter) {
    AddSlices(*this, sprite, area, color, unitScale, fillCenter, true);
}

void Mesh::AddOutline(Color color, float width) {
    constexpr int kDirections = 12;
    // Counted before the loop, so that each pass copies the original and not the copies made so
    // far.
    const size_t vertexCount = vertices.size();
    const size_t indexCount = indices.size();
    if (texture && texture->Format() == PixelFormat::Distance) {
        AddCopyBehind(*this, vertexCount, indexCount, color, {}, width);
        return;
    }
    for (int i = 0; i < kDirections; ++i) {
        const Vec2 offset = Rotated({width, 0}, 360.f * static_cast<float>(i) / kDirections);
        AddCopyBehind(*this, vertexCount, indexCount, color, offset, 0);
    }
}

void Mesh::AddShadow(Color color, Vec2 offset) {
    AddCopyBehind(*this, vertices.size(), indices.size(), color, offset, 0);
}

}  // namespace Engine
