/*
 * Recolours the mesh of a graphic. Gradient keeps the vertices and replaces their colours by
 * height, while FontGradient takes the mesh apart and rebuilds each glyph as strips, one for each
 * neighbouring pair of colours.
 */
#include "framework/widgets/effects/Gradient.h"

#include "framework/widgets/effects/ShadowEffects.h"

namespace Zendal3D {

void Gradient::ModifyMesh(Mesh& mesh) {
    const Rect bounds = mesh.Bounds();
    // White leaves the hue alone, so this factor changes just the opacity. It is 1 when there is
    // no canvas group.
    const Color fade{1, 1, 1, NearestGroupAlpha(Node()).value_or(1)};
    for (Vertex& vertex : mesh.vertices) {
        // A flat mesh would divide by zero, so it takes the top colour throughout.
        const float height = bounds.Height() > 0 ? (vertex.position.y - bounds.min.y) / bounds.Height() : 1;
        vertex.color = Lerp(_bottomColor, _topColor, height) * fade;
    }
}

void Gradient::Expose(Fields& fields) {
    fields("top", _topColor);
    fields("bottom", _bottomColor);
}

Vertex FontGradient::CreateVertexByTime(const Vertex& start, const Vertex& end, float time, Color color) const {
    // Colour and grow come from the start corner and are not interpolated.
    return {Lerp(start.position, end.position, time), Lerp(start.uv, end.uv, time),
            IsMultiplyTextColor ? start.color * color : color, start.grow};
}

void FontGradient::ModifyMesh(Mesh& mesh) {
    if (GradientColor.size() < 2) {
        return;
    }
    // The old corners are moved out because AddQuad refills the same mesh, and the indices go too,
    // as they refer to the old vertices.
    const std::vector<Vertex> corners = std::exchange(mesh.vertices, {});
    mesh.indices.clear();
    for (size_t glyph = 0; glyph + 4 <= corners.size(); glyph += 4) {
        // The corners run clockwise from the lower left.
        const auto corner = [&](size_t index) { return corners[glyph + index]; };
        // A cut across the glyph at `time`. Vertical cuts slide down the left and right sides,
        // from corners 1 to 0 and 2 to 3; the others slide right along the top and bottom, from 1
        // to 2 and 0 to 3.
        const auto edgeAt = [&](float time, Color color) {
            return std::pair(CreateVertexByTime(corner(1), corner(IsVertical ? 0 : 2), time, color),
                             CreateVertexByTime(corner(IsVertical ? 2 : 0), corner(3), time, color));
        };
        auto from = edgeAt(0, GradientColor.begin()->second);
        for (auto key = std::next(GradientColor.begin()); key != GradientColor.end(); ++key) {
            // The first colour is put at 0 and the last at 1 whatever their keys, so the strips
            // cover the whole glyph. Keys 0.2, 0.5 and 0.9 give strips from 0 to 0.5 and from 0.5
            // to 1.
            const auto to = edgeAt(std::next(key) == GradientColor.end() ? 1 : Clamp01(key->first), key->second);
            mesh.AddQuad(from.first, from.second, to.second, to.first);
            from = to;
        }
    }
}

void FontGradient::Expose(Fields& fields) {
    fields("colors", GradientColor);
    fields("vertical", IsVertical);
    fields("multiply", IsMultiplyTextColor);
}

}  // namespace Zendal3D
