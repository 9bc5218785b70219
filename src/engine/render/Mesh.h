#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Engine {

struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    Color color{1, 1, 1, 1};
    /// For glyphs only: how far the shape is grown beyond its edge, in the mesh's units.
    float grow = 0;
    /// Takes only the shape from the texture, not its colours.
    bool isSilhouette = false;
};

/// Flat triangles over one texture.
struct Mesh {
    /// None draws plain colour.
    TexturePtr texture;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    bool IsEmpty() const { return indices.empty(); }
    void Clear();
    Rect Bounds() const;

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// The corners in order around the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Four vertices: lower left, upper left, upper right, lower right.
    void AddRect(Rect area, Rect uv, Color color);

    /// Stretches the sprite over `area`. This and the next two also set the texture.
    void AddSprite(const Sprite& sprite, Rect area, Color color);
    /// Keeps the sprite's border at its size. `unitScale` is the mesh's units to one world unit: 100 in a canvas.
    void AddSliced(const Sprite& sprite, Rect area, Color color, float unitScale = 1, bool fillCenter = true);
    /// As AddSliced, but repeats the parts between the corners from the lower left.
    void AddTiled(const Sprite& sprite, Rect area, Color color, float unitScale = 1, bool fillCenter = true);

    /// Puts a round outline behind what the mesh holds. On text it grows the glyphs, by up to a fifth of their size.
    void AddOutline(Color color, float width);
    /// Puts a shifted copy in one colour behind what the mesh holds.
    void AddShadow(Color color, Vec2 offset);
};

}  // namespace Engine
