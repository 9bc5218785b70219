/*
 * Makes a new sprite for each Take, cut to the file's picture, and returns its texture to
 * TexturePoolManager when the base class lets go of it. The renderer variant adds its density,
 * size and colour once the sprite is on show.
 */
#include "assets/pictures/components/SingleWebpImage.h"

#include "assets/Device.h"
#include "assets/pictures/TexturePoolManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Game {

float SingleWebpImage::GetWebpScale() {
    return WebpUtil::Thrifty(Device::GetWebpScale());
}

void SingleWebpImage::Expose(Fields& fields) {
    PictureComponent::Expose(fields);
    fields("pivot", _pivot);
    fields("defaultBorder", _defaultBorder);
    fields("spriteMaxSize", _spriteMaxSize);
}

SpritePtr SingleWebpImage::Take() {
    SpritePtr sprite = WebpUtil::NewSpriteBySize(WebpFile, _spriteMaxSize, GetWebpScale());
    if (!sprite) {
        return nullptr;
    }
    sprite->pivot = _pivot;
    // The border shrinks with the picture: at a scale of 0.5, a border of 20 becomes 10.
    sprite->border = _defaultBorder * GetWebpScale();
    if (Get<Image>()) {
        const Vec2i target = sprite->texture->Size();
        const Vec2i loaded = sprite->rect.Size();
        Log::Info("targetSize: {} {}", target.x, target.y);
        Log::Info("loadSize: {} {}", loaded.x, loaded.y);
    }
    return sprite;
}

void SingleWebpImage::GiveBack(const Sprite& sprite) {
    TexturePoolManager::Instance().RecyleTexture(sprite.texture);
}

void SingleWebpRenderer::SetWebpFile(DataAssetPtr file, float width, float height) {
    // Only stores the values; the picture on show changes at the next SetSprite.
    WebpFile = std::move(file);
    Size = {width, height};
}

void SingleWebpRenderer::Expose(Fields& fields) {
    SingleWebpImage::Expose(fields);
    fields("size", Size);
}

void SingleWebpRenderer::OnShown() {
    const auto renderer = Get<SpriteRenderer>();
    // The base class calls Show before OnShown, so the renderer already has the new sprite and it
    // can be adjusted in place.
    renderer->GetSprite()->pixelsPerUnit = kPixelsPerUnit;
    WebpUtil::SetRendererSprite(*renderer, renderer->GetSprite(), Size);
    renderer->SetColor({1, 1, 1, 1});
}

}  // namespace Game
