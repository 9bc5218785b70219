/*
 * Writes the sprite's UV rectangle into a material that belongs to the image alone. InitAtlasUV
 * keeps trying on each enable until a sprite is present; ResetUVRect repeats the work regardless.
 */
#include "assets/atlases/components/AtlasUV.h"

#include "engine/ui/Image.h"

namespace Game {

void AtlasUV::InitAtlasUV() {
    if (_isInit || !Node().IsActive()) {
        return;
    }
    _isInit = HandOver();
}

void AtlasUV::ResetUVRect() {
    HandOver();
}

void AtlasUV::OnEnable() {
    MeshEffect::OnEnable();
    InitAtlasUV();
}

bool AtlasUV::HandOver() {
    _image = Get<Image>();
    const SpritePtr sprite = _image ? _image->GetSprite() : nullptr;
    if (!sprite || !sprite->texture) {
        return false;
    }
    const Rect uv = sprite->Uv();
    const MaterialPtr& shared = _image->GetMaterial();
    // Cloned because a shared material would carry this rectangle to other images.
    const MaterialPtr own = shared ? shared->Clone() : std::make_shared<Material>();
    own->SetVector(kUVRect, {uv.min.x, uv.min.y, uv.max.x, uv.max.y});
    _image->SetMaterial(own);
    return true;
}

}  // namespace Game
