/*
 * Limits drawing and touches to a rectangle or to a set of graphics. A canvas calls Push before it
 * draws the children and Pop after them, so the two must stay paired. The shaped mask takes its
 * list of shapes from one place for drawing and for hits.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/ui/RectUtility.h"

namespace Engine {

bool MaskBase::Admits(Vec2 worldPoint) const {
    return RectUtility::ContainsWorldPoint(Node(), worldPoint);
}

void RectMask2D::Push(Painter& painter) {
    painter.PushClip(GetRectTransform().LocalRect(), Node().LocalToWorld());
}

void RectMask2D::Pop(Painter& painter) {
    painter.PopClip();
}

void Mask::AddShape(Graphic& shape) {
    std::erase_if(Shapes, [](const Ref<Graphic>& old) { return !old; });
    // This stops its own drawing only; BuildMesh ignores it, so the shape still cuts.
    shape.RendererAlpha = 0;
    shape.RaycastTarget = false;
    Shapes.emplace_back(&shape);
}

std::vector<Graphic*> Mask::ActiveShapes() const {
    std::vector<Graphic*> shapes;
    if (auto* own = EnabledOn<Graphic>(Node())) {
        shapes.push_back(own);
    }
    for (const Ref<Graphic>& shape : Shapes) {
        if (shape && shape->IsActiveAndEnabled()) {
            shapes.push_back(shape.Get());
        }
    }
    return shapes;
}

void Mask::Push(Painter& painter) {
    std::vector<Painter::MaskShape> shapes;
    for (Graphic* shape : ActiveShapes()) {
        // Points into the graphic's own mesh, which must not be rebuilt before PushMask has read
        // it.
        shapes.push_back({&shape->BuildMesh(), shape->Node().LocalToWorld()});
    }
    painter.PushMask(shapes, Inverse);
}

void Mask::Pop(Painter& painter) {
    painter.PopMask();
}

bool Mask::Admits(Vec2 worldPoint) const {
    const auto covers = [&](Graphic* shape) { return RectUtility::ContainsWorldPoint(shape->Node(), worldPoint); };
    // With no active shape nothing is covered: a plain mask then admits no point, an inverse one
    // every point.
    return std::ranges::any_of(ActiveShapes(), covers) != Inverse;
}

void Mask::Expose(Fields& fields) {
    fields("showGraphic", ShowMaskGraphic);
    fields("inverse", Inverse);
    fields("shapes", Shapes);
}

}  // namespace Engine
