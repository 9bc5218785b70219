/*
 * Looks up element sprites by name through ResManager and puts them on the object's sprite
 * renderer. One component does so whenever it is enabled; the other tries both as it awakens and
 * as it is enabled, unless its template marked it as shown.
 */
#include "assets/atlases/components/ElementSprites.h"

#include "assets/ResManager.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

void WebpElementRenderer::Expose(Fields& fields) {
    fields("spriteName", ElementSpriteName);
    fields("pivot", Pivot);
}

void WebpElementRenderer::OnEnable() {
    const auto renderer = Get<SpriteRenderer>();
    // When no sprite is found, the renderer keeps the one it had.
    if (SpritePtr sprite = ResManager::GetElementSprite(ElementSpriteName, Pivot); sprite && renderer) {
        renderer->SetSprite(std::move(sprite));
    }
}

void ElementsRenderer::Init() {
    const auto renderer = Get<SpriteRenderer>();
    if (!_isInited && !_spriteName.empty() && renderer) {
        renderer->SetSprite(ResManager::GetElementSprite(_spriteName));
    }
}

void ElementsRenderer::Expose(Fields& fields) {
    fields("spriteName", _spriteName);
    fields("isInited", _isInited);
}

}  // namespace Game
