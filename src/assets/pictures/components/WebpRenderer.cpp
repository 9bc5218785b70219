/*
 * Shows a pooled texture on a sprite renderer at a set size. SetDefaultSprite can fill the space
 * beforehand, and OnShown makes the renderer opaque and then tells the listeners.
 */
#include "assets/pictures/components/WebpRenderer.h"

#include "assets/Device.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

void WebpRenderer::SetWebpFile(DataAssetPtr file, float width, float height) {
    WebpFile = std::move(file);
    _size = {width, height};
}

void WebpRenderer::SetDefaultSprite() {
    if (const auto renderer = Get<SpriteRenderer>(); renderer && !IsHolding()) {
        WebpUtil::SetRendererSprite(*renderer, Sprite::White(), _size);
        // Alpha 0 keeps the white sprite invisible; OnShown sets it back to 1 with the real
        // picture.
        renderer->SetColor({1, 1, 1, 0});
    }
}

float WebpRenderer::GetWebpScale() const {
    // The background scale needs both a background picture and a low device; Thrifty is then
    // applied to whichever scale was chosen.
    return WebpUtil::Thrifty(_isBg && Device::ISLow() ? Device::GetBgWebpScale() : Device::GetWebpScale());
}

void WebpRenderer::Expose(Fields& fields) {
    PictureComponent::Expose(fields);
    fields("pivot", _pivot);
    fields("size", _size);
    fields("isBg", _isBg);
    fields("isRecycle", _isRecycle);
    fields("textureSource", _textureSource);
}

SpritePtr WebpRenderer::Take() {
    return Sprite::Whole(WebpTexturesPool::Instance().GetTexture(WebpFile, _isRecycle, _textureSource), _pivot,
                         GetWebpScale() * kPixelsPerUnit);
}

void WebpRenderer::GiveBack(const Sprite& sprite) {
    // The texture is returned by name, so the sprite's name has to stay as it was while it is
    // held.
    WebpTexturesPool::Instance().ReleaseTexture(sprite.name);
}

void WebpRenderer::OnShown() {
    const auto renderer = Get<SpriteRenderer>();
    renderer->SetSize(_size);
    renderer->SetColor({1, 1, 1, 1});
    OnCreateSprite();
}

}  // namespace Game
