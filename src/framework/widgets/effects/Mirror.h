#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/MeshEffect.h"
#include "framework/Prelude.h"

namespace Zendal3D {

NAMED_ENUM(MirrorType, Horizontal = 0, Vertical, Quarter);

/// Draws a symmetric picture from its left half, its lower half or its lower left quarter. On a tiled image it
/// flips every second tile.
class Mirror final : public MeshEffect {
public:
    MirrorType Type = MirrorType::Horizontal;

    /// Gives the rectangle the size of the whole picture.
    void SetNativeSize();
    void ModifyMesh(Mesh& mesh) override;
    void Expose(Fields& fields) override { fields("mode", Type); }

private:
    bool Mirrors(Axis axis) const {
        return Type != (axis == kHorizontal ? MirrorType::Vertical : MirrorType::Horizontal);
    }
    void MirrorVerts(Mesh& mesh, Axis axis, float border) const;
    void FlipTiles(Mesh& mesh, Axis axis, const Image& image) const;
};

}  // namespace Zendal3D
