#pragma once

#include "engine/ui/MeshEffect.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// Shades a whole graphic from one colour at its bottom to another at its top.
class Gradient final : public MeshEffect {
public:
    void ModifyMesh(Mesh& mesh) override;
    void Expose(Fields& fields) override;

private:
    Color _topColor;
    Color _bottomColor;
};

/// Shades each glyph of a text through a list of colours, cutting it into a strip for each pair. It goes before any
/// outline or shadow.
class FontGradient final : public MeshEffect {
public:
    /// By their place from 0, the top or left edge, to 1.
    std::map<float, Color> GradientColor;
    bool IsVertical = true;
    bool IsMultiplyTextColor = false;

    void ModifyMesh(Mesh& mesh) override;
    void Expose(Fields& fields) override;

private:
    Vertex CreateVertexByTime(const Vertex& start, const Vertex& end, float time, Color color) const;
};

}  // namespace Zendal3D
