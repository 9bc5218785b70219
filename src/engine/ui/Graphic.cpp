/*
 * Makes a graphic's mesh from its current fields, passes it through the enabled effects and draws
 * it, unless it is transparent or out of sight.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Painter.h"
#include "engine/ui/MeshEffect.h"

namespace Engine {

// The result is the graphic's own buffer, which the next call overwrites.
const Mesh& Graphic::BuildMesh() {
    _mesh.Clear();
    FillMesh(_mesh, GetRectTransform().LocalRect());
    for (const auto& effect : Node().GetAll<MeshEffect>()) {
        if (effect->IsEnabled() && !_mesh.IsEmpty()) {
            effect->ModifyMesh(_mesh);
        }
    }
    return _mesh;
}

void Graphic::DrawOnCanvas(Painter& painter, const Affine& toWorld, float alpha) {
    alpha *= RendererAlpha;
    // Tested first, to spare building the mesh.
    if (alpha * _color.a <= 0 || (StaysInRect() && !painter.CanShow(GetRectTransform().LocalRect(), toWorld))) {
        return;
    }
    painter.Draw(BuildMesh(), toWorld, _material.get(), {1, 1, 1, alpha});
}

void Graphic::Expose(Fields& fields) {
    fields("color", _color);
    fields("raycast", RaycastTarget);
    fields("material", _material);
}

}  // namespace Engine
