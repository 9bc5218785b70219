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
    if (SpritePtr sprite = ResManager::GetElementSprite(ElementSpriteName, Pivot); sprite && renderer) {
        renderer->SetSprite(std::move(sprite));
    }
}

}  // namespace Game
