#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/CanvasDrawable.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

/// Something that a canvas draws in a rectangle and that a touch can hit. Its mesh is made when it is drawn, from
/// whatever its fields then hold, so changing them costs nothing.
class Graphic : public UiComponent, public CanvasDrawable {
public:
    bool RaycastTarget = true;
    /// A second opacity, which multiplies that of the colour.
    float RendererAlpha = 1;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    const MaterialPtr& GetMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }

    /// The geometry as it would be drawn now, with the object's mesh effects applied.
    const Mesh& BuildMesh();
    void DrawOnCanvas(Painter& painter, const Affine& toWorld, float alpha) override;
    void Expose(Fields& fields) override;

protected:
    virtual void FillMesh(Mesh& mesh, Rect area) = 0;
    /// Whether the mesh stays inside the rectangle, so that it can be skipped when the rectangle is out of sight.
    virtual bool StaysInRect() const { return true; }

private:
    Color _color{1, 1, 1, 1};
    MaterialPtr _material;
    Mesh _mesh;
};

}  // namespace Engine
