/*
 * Requests a room picture from a dynamic atlas and turns the placement it is handed into a sprite.
 * Start makes the first request, and OnEnable repeats it if the renderer has no sprite by then,
 * for example after ClearSprite.
 */
#include "assets/atlases/components/DynamicRoomRenderer.h"

#include "engine/render/SpriteRenderer.h"

namespace Game {

void DynamicRoomRenderer::LoadSprite() {
    DynamicAtlasMgr::Instance().GetDynamicAtlasByType(AtlasType).GetTeture(
        TextureFile, [this](const TexturePtr& page, const std::string& name, SaveTextureData& record) {
            OnPlaced(page, name, record);
        });
}

void DynamicRoomRenderer::ClearSprite() {
    if (_spriteRenderer) {
        _spriteRenderer->SetSprite(nullptr);
    }
}

void DynamicRoomRenderer::Expose(Fields& fields) {
    Component::Expose(fields);
    fields("TextureFile", TextureFile);
    fields("Size", Size);
    fields("AtlasType", AtlasType);
}

void DynamicRoomRenderer::Start() {
    if (TextureFile.empty()) {
        return;
    }
    // Has to be found before LoadSprite, because OnPlaced ignores a picture while there is no
    // renderer.
    _spriteRenderer = Get<SpriteRenderer>();
    LoadSprite();
    _isInited = true;
}

void DynamicRoomRenderer::OnEnable() {
    // Does nothing until Start has made its request, and nothing at all when Start found no file
    // name.
    if (_isInited && _spriteRenderer && !_spriteRenderer->GetSprite()) {
        LoadSprite();
    }
}

// A picture that arrives after another one was set is not shown: the first stays.
void DynamicRoomRenderer::OnPlaced(const TexturePtr& page, const std::string& name, const SaveTextureData& record) {
    if (!page || !_spriteRenderer) {
        return;
    }
    const SpritePtr sprite = Sprite::Create(page, record.Rect, record.Pivot, kPixelsPerUnit);
    sprite->name = name;
    if (!_spriteRenderer->GetSprite()) {
        // The size is set together with the sprite, so a picture that is turned away leaves the
        // renderer untouched.
        _spriteRenderer->SetSprite(sprite);
        _spriteRenderer->SetSize(Size);
    }
}

}  // namespace Game
