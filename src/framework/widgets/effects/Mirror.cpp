/*
 * Completes a picture about the centre of its rectangle, one axis after the other. Simple and
 * sliced meshes are squeezed into the near half and copied across; tiled ones keep their geometry
 * and have texture coordinates flipped instead. For a quarter, the second axis works on the result
 * of the first, which makes four copies.
 */
#include "framework/widgets/effects/Mirror.h"

namespace Zendal3D {

void Mirror::SetNativeSize() {
    if (const Ref<Image> image = Get<Image>(); image && image->GetSprite()) {
        image->SetNativeSize();
        // A native size of 100 by 40 becomes 200 by 40 for Horizontal and 200 by 80 for Quarter.
        const Vec2 halves(Mirrors(kHorizontal) ? 2 : 1, Mirrors(kVertical) ? 2 : 1);
        GetRectTransform().SetSizeDelta(image->NativeSize() * halves);
    }
}

void Mirror::ModifyMesh(Mesh& mesh) {
    const Ref<Image> image = Get<Image>();
    const SpritePtr sprite = image ? image->GetSprite() : nullptr;
    const ImageType type = image ? image->Type : ImageType::Simple;
    Vec2 border{};
    // Left and bottom are the borders on the near side, the half that is kept. Other types have a
    // border of 0, so their whole mesh is squeezed.
    if (sprite && type == ImageType::Sliced) {
        border = Vec2(sprite->border.left, sprite->border.bottom) * image->BorderScale *
                 (kPixelsPerUnit / sprite->pixelsPerUnit);
    }
    for (const Axis axis : kAxes) {
        if (!Mirrors(axis) || type == ImageType::Filled) {
            continue;
        }
        if (type != ImageType::Tiled) {
            MirrorVerts(mesh, axis, border[axis]);
        } else if (sprite) {
            FlipTiles(mesh, axis, *image);
        }
    }
}

void Mirror::MirrorVerts(Mesh& mesh, Axis axis, float border) const {
    constexpr float kRounding = 0.01f;
    const Rect rect = GetRectTransform().LocalRect();
    const float center = rect.Center()[axis];
    const auto count = static_cast<uint32_t>(mesh.vertices.size());
    for (uint32_t i = 0; i < count; ++i) {
        // The outer border keeps its size; the rest is squeezed into the near half.
        float& at = mesh.vertices[i].position[axis];
        // With a rectangle from 0 to 100 and a border of 10, positions 10, 90 and 100 become 10,
        // 45 and 50, and their copies 90, 55 and 50. The minimum stops a border wider than half
        // the rectangle at the centre.
        at = std::min(at > rect.min[axis] + border + kRounding ? (rect.min[axis] + at) / 2 : at, center);
        Vertex copy = mesh.vertices[i];
        copy.position[axis] = 2 * center - at;
        // This may move the vertices in memory, so `at` must not be used after it.
        mesh.vertices.push_back(copy);
    }
    // Loops over a copy, since the list grows meanwhile. Adding `count` leads from a vertex to its
    // mirrored twin.
    for (const uint32_t index : std::vector(mesh.indices)) {
        mesh.indices.push_back(index + count);
    }
}

void Mirror::FlipTiles(Mesh& mesh, Axis axis, const Image& image) const {
    const Rect uv = image.GetSprite()->Uv();
    const float start = GetRectTransform().LocalRect().min[axis];
    for (size_t first = 0; first + 4 <= mesh.vertices.size(); first += 4) {
        const std::span tile(&mesh.vertices[first], 4);
        const float middle = (tile[0].position[axis] + tile[2].position[axis]) / 2;
        // The middle of a tile, unlike its edges, lies clear of the boundary between two numbers.
        // With tiles of 20 from 0, a middle of 10 gives tile 0, which stays, and 30 gives tile 1,
        // which is flipped.
        if (FloorToInt((middle - start) / (image.NativeSize()[axis] * image.BorderScale)) % 2 == 1) {
            for (Vertex& vertex : tile) {
                vertex.uv[axis] = uv.min[axis] + uv.max[axis] - vertex.uv[axis];
            }
        }
    }
}

}  // namespace Zendal3D
