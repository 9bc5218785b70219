/*
 * Turns meshes into one list of device vertices, indices and batches for a frame. BeginFrame has
 * to come first, as it sets the view and the bottom clip that later calls read. Draw drops what
 * cannot show and hands the rest to Emit, which finds a texture slot, computes each vertex in
 * screen pixels and appends the triangles, cut to the current clip where needed. Materials become
 * values on the vertices, so only a full set of textures or a change of stencil opens a new batch.
 * Masks write stencil bits through the same path and are erased by replaying their batches.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextureCache.h"

namespace Engine {
namespace {

// Each nested mask owns one bit, chosen by its depth.
constexpr size_t kStencilBits = 8;

/// A material as the values that travel with each vertex.
struct Shading {
    PixelEffect effect = PixelEffect::None;
    float amount = 0;
    /// The effect's `x` is the dot product of this and (place in the picture, 1).
    Vec3 across{1, 0, 0};
    Color tint{1, 1, 1, 1};
    bool isAdditive = false;
};

// Properties that a material lacks fall back to the values given here. Outline needs no effect,
// because Draw has already turned it into geometry.
Shading ShadingOf(const Material* material) {
    constexpr float kBrightStrength = 0.35f;
    constexpr float kBandSlant = 0.3f;
    constexpr Color kMaskGray{0.55f, 0.5f, 0.47f, 1};
    switch (material ? material->GetShader() : Shader::Default) {
        case Shader::Default:
        case Shader::Outline: break;
        case Shader::Additive: return {.isAdditive = true};
        case Shader::Gray: return {PixelEffect::Gray};
        case Shader::Bright: return {PixelEffect::Bright, std::abs(material->GetFloat("_Bright")) * kBrightStrength};
        case Shader::ColorMask:
            return {.effect = PixelEffect::Silhouette, .tint = material->GetColor("_Color", kMaskGray)};
        case Shader::DissolveLeft: return {PixelEffect::Wipe, material->GetFloat("_Progress")};
        case Shader::DissolveRight: return {PixelEffect::Wipe, material->GetFloat("_Progress"), {-1, 0, 1}};
        // `x` is 1 - y here, so a "_Height" of 0.3 gives the amount 0.7, which `x` exceeds only in
        // the lowest 0.3 of the picture.
        case Shader::LevelFill: return {PixelEffect::Wipe, 1 - material->GetFloat("_Height"), {0, -1, 1}};
        case Shader::RadialFill: return {PixelEffect::Radial, material->GetFloat("_FillAmount", 1)};
        case Shader::FlowLight: {
            // The shift makes `x` zero at the picture's centre for an offset of 0: 0.5 - 0.3 * 0.5
            // - 0.35. At the offsets 1 and -1 the zero line lies wholly outside the picture, to
            // the left and to the right.
            const float shift = material->GetTextureOffset("_FLowLightTex").x - (1 - kBandSlant) / 2;
            return {PixelEffect::Band, material->GetFloat("_Alpha"), {1, -kBandSlant, shift}};
        }
    }
    return {};
}

// Colour 0.5 at alpha 0.5 gives the byte 64, and the alpha byte is 128. An additive colour gets
// alpha 0, which under premultiplied blending keeps all of what is behind it. Values outside 0 to
// 1 are clamped first, so the bytes cannot overflow.
std::array<uint8_t, 4> Premultiply(Color color, bool isAdditive) {
    const float alpha = Clamp01(color.a);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative.
    const auto byte = [&](float value) { return static_cast<uint8_t>(Clamp01(value) * alpha * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(isAdditive ? 0 : 1)};
}

// The part of the texture that the mesh uses, against which effects are measured. The mesh must
// have a vertex. The tiny minimum size keeps Emit from dividing by zero when all coordinates on an
// axis are equal.
Rect UvBounds(const Mesh& mesh) {
    Vec2 low = mesh.vertices.front().uv;
    Vec2 high = low;
    for (const Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.uv);
        high = glm::max(high, vertex.uv);
    }
    return {low, glm::max(high, low + 1e-6f)};
}

/// How many of the mesh's units one texel of a glyph covers, from two neighbouring vertices.
float UnitsPerTexel(const Vertex& a, const Vertex& b, const Texture& texture) {
    const float texels = glm::length((a.uv - b.uv) * texture.Size());
    const float units = glm::length(a.position - b.position);
    // Vertices that coincide in either space give no ratio, so 1 stands in and GlyphEdge never
    // divides by zero.
    return texels > 0 && units > 0 ? units / texels : 1;
}

/// The `x` and `y` of PixelEffect::Glyph for one vertex.
Vec2 GlyphEdge(const Mesh& mesh, size_t index, float pixelsPerUnit) {
    // Glyphs stop growing a little inside their cell, where the distances run out.
    constexpr float kLowestEdge = 0.04f;
    // They come as quads, or as loose triangles after a mesh effect.
    const bool isInQuads = mesh.vertices.size() != mesh.indices.size();
    // The first two vertices of the same quad or triangle set the scale: vertex 6 of a mesh in
    // quads uses 4 and 5.
    const size_t first = index - index % (isInQuads ? 4 : 3);
    const Vertex& second = mesh.vertices[std::min(first + 1, mesh.vertices.size() - 1)];
    const float range = UnitsPerTexel(mesh.vertices[first], second, *mesh.texture) * 2 * kDistanceSpread;
    // Growing lowers the distance that counts as the edge: with a range of 8 units, a growth of 2
    // moves it from 0.5 to 0.25. The second value is the same range in screen pixels.
    return {std::max(0.5f - mesh.vertices[index].grow / range, kLowestEdge), range * pixelsPerUnit};
}

// The point at share `t` of the way from `a` to `b`. Amount, texture slot and effect are not
// blended but taken from `a`.
DeviceVertex Between(const DeviceVertex& a, const DeviceVertex& b, float t) {
    DeviceVertex result = a;
    for (int i = 0; i < 2; ++i) {
        result.position[i] = std::lerp(a.position[i], b.position[i], t);
        result.uv[i] = std::lerp(a.uv[i], b.uv[i], t);
    }
    result.x = std::lerp(a.x, b.x, t);
    result.y = std::lerp(a.y, b.y, t);
    for (size_t i = 0; i < a.color.size(); ++i) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative.
        result.color[i] = static_cast<uint8_t>(std::lerp<float>(a.color[i], b.color[i], t) + 0.5f);
    }
    return result;
}

/// A triangle that is being cut by the four sides of a rectangle.
struct Polygon {
    // A straight cut adds at most one corner to a convex shape, so a triangle has at most 7 after
    // four cuts.
    std::array<DeviceVertex, 12> corners{};
    size_t count = 0;

    /// The part where `side * (position[axis] - limit)` is not negative.
    Polygon Cut(int axis, float limit, float side) const {
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            const DeviceVertex& a = corners[i];
            const DeviceVertex& b = corners[(i + 1) % count];
            const float depthA = side * (a.position[axis] - limit);
            const float depthB = side * (b.position[axis] - limit);
            if (depthA >= 0 && kept.count < corners.size()) {
                kept.corners[kept.count++] = a;
            }
            // Only an edge with its ends strictly on opposite sides gets a new corner; one that
            // lies on the limit is already kept as it is. Depths of 3 and -1 put the new corner at
            // 3/4 of the way.
            if (depthA * depthB < 0 && kept.count < corners.size()) {
                kept.corners[kept.count++] = Between(a, b, depthA / (depthA - depthB));
            }
        }
        return kept;
    }
};

}  // namespace

void Painter::BeginFrame(int width, int height, Color background) {
    _frame.width = width;
    _frame.height = height;
    _frame.background = {background.r, background.g, background.b};
    _frame.vertices.clear();
    _frame.indices.clear();
    _frame.batches.clear();
    _masks.clear();
    _stencil = {};
    // There is no batch yet, so SlotFor must not look at the last one.
    _isBatchClosed = true;
    const Rect whole{Vec2(0), Vec2(width, height)};
    SetView(whole, whole);
}

// Maps `world.min` to `viewport.min` and scales the axes separately, so `world` must have a size
// on both.
void Painter::SetView(Rect world, Rect viewport) {
    const Vec2 scale = viewport.Size() / world.Size();
    _toScreen = {{scale.x, 0}, {0, scale.y}, viewport.min - world.min * scale};
    // Drops all pushed clips and leaves the viewport as the one at the bottom.
    _clips.assign(1, viewport);
}

void Painter::Draw(const Mesh& mesh, const Affine& toWorld, const Material* material, Color tint) {
    const auto shows = [](const Vertex& vertex) { return vertex.color.a > 0; };
    // While a mask is being written, neither the opacity nor vertices of alpha 0 keep a shape from
    // being drawn.
    const bool isMask = _stencil.writeBits != 0;
    tint.a *= isMask ? 1 : _opacity;
    if (mesh.IsEmpty() || tint.a <= 0 || !(isMask || std::ranges::any_of(mesh.vertices, shows))) {
        return;
    }
    if (material && material->GetShader() == Shader::Outline) {
        // The outline is added to a copy, since the caller's mesh must stay as it is. It is then
        // plain geometry, so no material goes along, and the tint colours it too.
        Mesh outlined = mesh;
        outlined.AddOutline(material->GetColor("_OutlineColor"), material->GetFloat("_OutlineWidth"));
        Emit(outlined, toWorld, nullptr, tint);
    } else {
        Emit(mesh, toWorld, material, tint);
    }
}

// The same mesh is handed out each time, so a call empties what the last one built. Draw copies
// what it needs and keeps no reference.
Mesh& Painter::ScratchMesh() {
    _scratch.Clear();
    _scratch.texture.reset();
    return _scratch;
}

bool Painter::CanShow(Rect local, const Affine& toWorld) const {
    return (_toScreen * toWorld).Bounds(local).Overlaps(_clips.back());
}

void Painter::PushClip(Rect local, const Affine& toWorld) {
    // Each entry is already cut by those below it, so the last one alone is the whole clip.
    _clips.push_back((_toScreen * toWorld).Bounds(local).Intersection(_clips.back()));
}

void Painter::PopClip() {
    _clips.pop_back();
}

void Painter::PushMask(std::span<const MaskShape> shapes, bool inverse) {
    Mask mask{_stencil, _frame.batches.size(), _frame.batches.size()};
    if (_masks.size() < kStencilBits) {
        // At depth 2 the bit is 4. Deeper than the eight bits the mask is only recorded, so that
        // PopMask still finds its match, and the stencil stays as it was.
        const auto bit = static_cast<uint8_t>(1 << _masks.size());
        _stencil = {.writeBits = bit, .value = bit};
        // A batch has one stencil state, and SlotFor compares only textures, so each change of
        // state has to close the batch.
        _isBatchClosed = true;
        for (const MaskShape& shape : shapes) {
            Draw(*shape.mesh, shape.toWorld);
        }
        mask.endBatch = _frame.batches.size();
        _stencil = mask.outer;
        // The tests of the outer masks stay in force. Inside a normal mask with bit 1, an inverse
        // one with bit 2 tests the bits 3 for the value 1: the first set, the second not.
        _stencil.testBits |= bit;
        _stencil.value |= inverse ? 0 : bit;
        _isBatchClosed = true;
    }
    _masks.push_back(mask);
}

void Painter::PopMask() {
    const Mask mask = _masks.back();
    _masks.pop_back();
    // Draws the mask's batches again with the value 0, so that the next mask at this depth finds
    // its bit unset. The erasers reuse the old indices, and the copy is made before push_back can
    // move the batches.
    for (size_t i = mask.firstBatch; i < mask.endBatch; ++i) {
        DrawBatch eraser = _frame.batches[i];
        eraser.stencil.value = 0;
        _frame.batches.push_back(eraser);
    }
    _stencil = mask.outer;
    _isBatchClosed = true;
}

void Painter::Emit(const Mesh& mesh, const Affine& toWorld, const Material* material, Color tint) {
    constexpr float kClipSlack = 0.01f;
    const Affine matrix = _toScreen * toWorld;
    const Rect box = matrix.Bounds(mesh.Bounds());
    const Rect shown = box.Intersection(_clips.back());
    if (shown.IsEmpty()) {
        return;
    }
    const TexturePtr& texture = mesh.texture ? mesh.texture : Texture::White();
    const TextureCache::Placement placement = _textures.Use(texture);
    // May add a batch, so it has to run before the reference to the last batch is taken.
    const uint8_t slot = SlotFor(placement.id);
    const Shading shading = ShadingOf(material);
    const Rect picture = shading.effect == PixelEffect::None ? Rect{{0, 0}, {1, 1}} : UvBounds(mesh);
    const float pixelsPerUnit = (glm::length(matrix.x) + glm::length(matrix.y)) / 2;
    tint = tint * shading.tint;

    DrawBatch& batch = _frame.batches.back();
    _placed.clear();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& vertex = mesh.vertices[i];
        const Vec2 position = matrix.Point(vertex.position);
        const Vec2 uv = placement.offset + vertex.uv * placement.scale;
        Vec2 place = (vertex.uv - picture.min) / picture.Size();
        place.x = glm::dot(shading.across, Vec3(place, 1));
        // A shadow or outline copy keeps its flat colour whatever the material's effect is.
        PixelEffect effect = vertex.isSilhouette ? PixelEffect::Silhouette : shading.effect;
        // Glyphs need `x` and `y` for their edge, so they take no other effect; the material's
        // tint and additive blending still apply.
        if (texture->Format() == PixelFormat::Distance) {
            place = GlyphEdge(mesh, i, pixelsPerUnit);
            effect = PixelEffect::Glyph;
        }
        batch.effects |= 1u << static_cast<int>(effect);
        _placed.push_back({{position.x, position.y},
                           {uv.x, uv.y},
                           place.x,
                           place.y,
                           shading.amount,
                           Premultiply(vertex.color * tint, shading.isAdditive),
                           slot,
                           effect});
    }

    // Cuts only when the clip takes more than a hundredth of a pixel, so that rounding alone does
    // not send a mesh the slower way.
    if (shown.Width() < box.Width() - kClipSlack || shown.Height() < box.Height() - kClipSlack) {
        AddClipped(mesh);
    } else {
        const auto first = static_cast<uint32_t>(_frame.vertices.size());
        _frame.vertices.insert(_frame.vertices.end(), _placed.begin(), _placed.end());
        for (const uint32_t index : mesh.indices) {
            _frame.indices.push_back(first + index);
        }
    }
    // The open batch is the last one, so it owns all indices from its first to the end.
    batch.indexCount = static_cast<uint32_t>(_frame.indices.size()) - batch.firstIndex;
}

// Finds the texture in the open batch, adds it while there is room, or else opens a batch in which
// it has slot 0. Emit fills in the new batch's index count and effects.
uint8_t Painter::SlotFor(TextureId texture) {
    if (!_isBatchClosed) {
        DrawBatch& batch = _frame.batches.back();
        const auto used = std::span(batch.textures).first(batch.textureCount);
        if (const auto found = std::ranges::find(used, texture); found != used.end()) {
            return static_cast<uint8_t>(found - used.begin());
        }
        if (batch.textureCount < DrawBatch::kMaxTextures) {
            batch.textures[batch.textureCount] = texture;
            return static_cast<uint8_t>(batch.textureCount++);
        }
    }
    _frame.batches.push_back({static_cast<uint32_t>(_frame.indices.size()), 0, {texture}, 1, 0, _stencil});
    _isBatchClosed = false;
    return 0;
}

void Painter::AddClipped(const Mesh& mesh) {
    const Rect clip = _clips.back();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Polygon triangle{{_placed[mesh.indices[i]], _placed[mesh.indices[i + 1]], _placed[mesh.indices[i + 2]]},
                               3};
        const Polygon kept =
            triangle.Cut(0, clip.min.x, 1).Cut(0, clip.max.x, -1).Cut(1, clip.min.y, 1).Cut(1, clip.max.y, -1);
        const auto first = static_cast<uint32_t>(_frame.vertices.size());
        _frame.vertices.insert(_frame.vertices.end(), kept.corners.begin(), kept.corners.begin() + kept.count);
        // What is kept is convex, so a fan from its first corner covers it: five corners give 0 1
        // 2, 0 2 3 and 0 3 4. Fewer than three corners give no triangle.
        for (uint32_t corner = 2; corner < kept.count; ++corner) {
            _frame.indices.insert(_frame.indices.end(), {first, first + corner - 1, first + corner});
        }
    }
}

}  // namespace Engine
