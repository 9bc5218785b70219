/*
 * Bends a text by moving the four vertices of each glyph together, so that glyphs are shifted and
 * turned along the circle but keep their shape.
 */
#include "framework/widgets/effects/UITextBend.h"

#include "framework/util/ZDMath.h"

namespace Zendal3D {

void UITextBend::SetBendRadius(float radius) {
    if (!ZDMath::NearlyEqual(radius, 0)) {
        const Ref<Text> text = GetText();
        // With the default offset a stored 0 makes BendRadius -1, and ModifyMesh then leaves the
        // mesh alone.
        _bendRadius = text && radius >= text->Style.size ? radius : 0;
    }
}

void UITextBend::ModifyMesh(Mesh& mesh) {
    if (!GetText()) {
        Log::Warning("UITextBend require TextEx");
        return;
    }
    const float radius = BendRadius();
    for (size_t first = 0; radius > 1 && first + 4 <= mesh.vertices.size(); first += 4) {
        const std::span glyph(&mesh.vertices[first], 4);
        const float centerX = (glyph[0].position.x + glyph[2].position.x) / 2;
        // The distance along the line becomes the same length of arc. At radius 100 a glyph at x =
        // 50 turns by 0.5 radians clockwise, and its centre goes to about (47.9, -12.2).
        const float angle = centerX / radius;
        const Vec2 center = Vec2(std::sin(angle), std::cos(angle) - 1) * radius;
        for (Vertex& vertex : glyph) {
            vertex.position =
                center + Rotated(vertex.position - Vec2(centerX, BendOffsetY), -angle / kRadiansPerDegree);
        }
    }
}

void UITextBend::Expose(Fields& fields) {
    fields("radius", _bendRadius);
    fields("offsetY", BendOffsetY);
}

}  // namespace Zendal3D
