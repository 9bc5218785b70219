/*
 * Shows a texture from WebpTexturesPool and returns it by the name of the held sprite.
 */
#include "assets/pictures/components/WebpImage.h"

#include "assets/Device.h"
#include "assets/pictures/WebpTexturesPool.h"

namespace Game {

void WebpImage::SetWebpSprite(SpritePtr sprite) {
    // A sprite shown this way is not held, so it never goes back to the pool, and it cannot
    // displace one that is.
    if (sprite && !IsHolding()) {
        Show(std::move(sprite));
    }
}

void WebpImage::Expose(Fields& fields) {
    PictureComponent::Expose(fields);
    fields("defaultBorder", _defaultBorder);
    fields("isRecycle", _isRecycle);
}

SpritePtr WebpImage::Take() {
    const float scale = Device::GetWebpScale();
    return Sprite::Whole(WebpTexturesPool::Instance().GetTexture(WebpFile, _isRecycle), WebpUtil::kCenter,
                         scale * kPixelsPerUnit, _defaultBorder * scale);
}

void WebpImage::GiveBack(const Sprite& sprite) {
    WebpTexturesPool::Instance().ReleaseTexture(sprite.name);
}

}  // namespace Game
