#pragma once

#include "engine/ui/MeshEffect.h"
#include "framework/Prelude.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Game {

/// Hands the rectangle that an image's sprite covers in its atlas to the image's own copy of its material, as
/// "_UVRect", for shading that runs across the sprite rather than the whole sheet. The mesh stays as it is.
class AtlasUV final : public MeshEffect {
public:
    static constexpr std::string_view kUVRect = "_UVRect";

    /// Once, while the object is active and the image shows a sprite.
    void InitAtlasUV();
    /// Again, whenever the image's sprite or material has changed.
    void ResetUVRect();
    void ModifyMesh(Mesh& /*mesh*/) override {}

protected:
    void OnEnable() override;

private:
    /// False when the image shows no sprite.
    bool HandOver();

    Ref<Image> _image;
    bool _isInit = false;
};

}  // namespace Game
