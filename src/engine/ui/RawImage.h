#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Shows a part of a texture in a rectangle.
class RawImage : public Graphic {
public:
    Rect UvRect{{0, 0}, {1, 1}};

    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture) { _texture = std::move(texture); }
    /// Gives the rectangle the size of the part of the texture that shows.
    void SetNativeSize();

    void Expose(Fields& fields) override;

protected:
    void FillMesh(Mesh& mesh, Rect area) override;

private:
    TexturePtr _texture;
};

}  // namespace Engine
