#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ports/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class TextureCache;

/// Gathers the meshes of one frame, back to front, into as few batches as it can. Materials and clip rectangles
/// never end a batch; masks do. "World" is the space of the view: screen pixels for an overlay.
class Painter {
public:
    /// A mesh whose opaque parts make up a mask.
    struct MaskShape {
        const Mesh* mesh{};
        Affine toWorld;
    };

    explicit Painter(TextureCache& textures) : _textures(textures) {}

    void BeginFrame(int width, int height, Color background);
    /// From now on `world` is shown in the pixels of `viewport`, and nothing outside it.
    void SetView(Rect world, Rect viewport);
    const DrawList& Frame() const { return _frame; }

    /// Fades everything that is drawn from now on.
    void SetOpacity(float opacity) { _opacity = opacity; }
    void Draw(const Mesh& mesh, const Affine& toWorld, const Material* material = nullptr, Color tint = {1, 1, 1, 1});
    /// An empty mesh to build in and draw at once, which saves allocating one.
    Mesh& ScratchMesh();
    /// False when nothing inside the rectangle can show, so that its mesh need not be built.
    bool CanShow(Rect local, const Affine& toWorld) const;

    /// Until the matching PopClip, draws only inside the upright box around the rectangle. Clips nest.
    void PushClip(Rect local, const Affine& toWorld);
    void PopClip();

    /// Until the matching PopMask, draws only inside the shapes or, when `inverse`, only outside all of them.
    /// Masks nest eight deep.
    void PushMask(std::span<const MaskShape> shapes, bool inverse = false);
    void PopMask();

private:
    /// What one mask wrote, kept so that it can be erased again.
    struct Mask {
        StencilState outer;
        size_t firstBatch{};
        size_t endBatch{};
    };

    void Emit(const Mesh& mesh, const Affine& toWorld, const Material* material, Color tint);
    uint8_t SlotFor(TextureId texture);
    void AddClipped(const Mesh& mesh);

    TextureCache& _textures;
    DrawList _frame;
    Affine _toScreen;
    std::vector<Rect> _clips;
    std::vector<Mask> _masks;
    StencilState _stencil;
    float _opacity = 1;
    bool _isBatchClosed = true;
    std::vector<DeviceVertex> _placed;
    Mesh _scratch;
};

}  // namespace Engine
