/*
 * Reads a picture's size from its header, scales it, and makes or fills a texture of that size
 * whose pixels come from a decoding callback. The sprite functions wrap such textures, and the
 * setters put the sprites on renderers and images. Textures are new, come from the size pools or
 * are shared through WebpTexturesPool, depending on the function. An unreadable header gives none
 * at once, while damaged pixel data shows up when the callback runs, so a texture in hand does not
 * prove that its picture decodes.
 */
#include "assets/pictures/WebpUtil.h"

#include <stdexcept>

#include "assets/Device.h"
#include "assets/pictures/TexturePoolManager.h"
#include "assets/pictures/WebpTexturesPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Webp.h"
#include "engine/ui/Image.h"

namespace Game::WebpUtil {
namespace {

constexpr std::string_view kTextureError = "CreateTexture2D Error : ";
constexpr std::string_view kSpriteError = "NewSprite Error : ";
constexpr std::string_view kLoadError = "LoadSprite Error : ";
constexpr std::string_view kSetterError = "SetSpriteRendererImage Error : ";

// Used where the caller gives no scale: on a low device, a side of 300 becomes 200.
float TierScale() {
    return Device::ISLow() ? 0.6666667f : 1;
}

Texture::Source Decoder(const DataAssetPtr& asset, std::string_view errorText) {
    // The callback can run after the caller has returned. It holds the asset, which keeps the
    // bytes alive, but just a view of `errorText`, so that text must outlive it, as the constants
    // above do.
    return [asset, errorText](int width, int height) {
        Bitmap pixels = Webp::Decode(asset->Bytes, width, height);
        if (pixels.IsEmpty()) {
            Log::Error("{}DecodingError", errorText);
        }
        return pixels;
    };
}

TexturePtr Create(const DataAssetPtr& asset, float scale, std::string_view errorText, bool isApply = true) {
    const auto size = DecodedSize(asset, scale, errorText);
    if (!size) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(size->x, size->y);
    texture->Name = asset->Name;
    texture->Fill(Decoder(asset, errorText));
    // Without this, the caller has to call Apply itself once it has finished with the texture.
    if (isApply) {
        texture->Apply();
    }
    return texture;
}

}  // namespace

float Thrifty(float scale) {
    return Device::IsSuperLow() ? scale * 0.7f : scale;
}

Vec2i Scaled(Vec2i size, float scale) {
    return Vec2(size) * scale;
}

std::optional<Vec2i> DecodedSize(const DataAssetPtr& asset, float scale, std::string_view errorText) {
    // A null asset is reported as an invalid header too.
    const auto size = asset ? Webp::ReadSize(asset->Bytes) : std::nullopt;
    if (!size) {
        Log::Error("{}InvalidHeader", errorText);
        return std::nullopt;
    }
    return Scaled({size->width, size->height}, scale);
}

std::optional<Vec2i> DecodeInto(const DataAssetPtr& asset, Texture& texture, Vec2i position, float scale,
                                bool isApply) {
    constexpr int kBleed = 2;
    auto size = DecodedSize(asset, scale, kLoadError);
    if (!size) {
        return std::nullopt;
    }
    const PixelRect area{position.x, position.y, size->x, size->y};
    // The check covers the picture without its bleed. In a texture of 100 by 100, a picture of 80
    // by 60 fits at 20, 40 but throws at 21, 40.
    if (!PixelRect{0, 0, texture.Width(), texture.Height()}.Contains(area)) {
        throw std::out_of_range("目标位置超出贴图范围");
    }
    texture.Write(area, Decoder(asset, kLoadError), kBleed);
    if (isApply) {
        texture.Apply();
    }
    return size;
}

TexturePtr NewWebpTexture(const DataAssetPtr& asset, float scale) {
    const auto size = DecodedSize(asset, scale, kTextureError);
    TexturePtr texture = size ? TexturePoolManager::Instance().NewTexture(size->x, size->y, asset->Name) : nullptr;
    // An equal name means that the pooled texture still holds this picture, so decoding is
    // skipped. Code that writes other pixels into a pooled texture must therefore change its name
    // as well. A size without a pool gives none here, with no message.
    if (texture && texture->Name != asset->Name) {
        texture->Name = asset->Name;
        texture->Fill(Decoder(asset, kTextureError));
        texture->Apply();
    }
    return texture;
}

TexturePtr CreateTexture2D(const DataAssetPtr& asset, float scale) {
    return Create(asset, scale, kTextureError);
}

TexturePtr CreateTexture2D(const DataAssetPtr& asset) {
    // Takes the scale from TierScale, not from Device::GetWebpScale as NewSprite does for an asset
    // alone.
    return Create(asset, TierScale(), kSpriteError);
}

TexturePtr CreateTexture2DNoApply(const DataAssetPtr& asset, float scale) {
    return Create(asset, scale, "CreateTexture2DNoApply Error : ", false);
}

TexturePtr CreateTextureNoApply(const DataAssetPtr& asset) {
    return Create(asset, 1, kSpriteError, false);
}

TexturePtr CreateCompressTexture2D(const DataAssetPtr& asset, float scale, bool /*highQuality*/) {
    return Create(asset, scale, kTextureError);
}

void LoadToTexture2D(const DataAssetPtr& asset, Texture& texture, float scale) {
    // Serves as a check of the header; the size itself is not used, and an unreadable asset leaves
    // the texture as it was.
    if (DecodedSize(asset, scale, kLoadError)) {
        texture.Fill(Decoder(asset, kLoadError));
        texture.Apply();
    }
}

void LoadToTexture2D(const DataAssetPtr& asset, Texture& texture) {
    LoadToTexture2D(asset, texture, TierScale());
}

SpritePtr NewSprite(const DataAssetPtr& asset) {
    return NewSprite(asset, Device::GetWebpScale());
}

SpritePtr NewSprite(const DataAssetPtr& asset, float scale) {
    // The density shrinks with the pixels, so the sprite keeps its size in the world: 200 pixels
    // at a scale of 0.5 become 100 at half the pixels per unit.
    return Sprite::Whole(CreateTexture2D(asset, scale), kCenter, scale * kPixelsPerUnit);
}

SpritePtr NewSprite(const DataAssetPtr& asset, Border border, int reduceOffset) {
    SpritePtr sprite = NewSprite(asset, border, kCenter);
    if (sprite) {
        // Cuts the offset from all four sides while the texture stays whole: 100 by 60 with an
        // offset of 2 shows 96 by 56.
        sprite->rect = Inset(sprite->rect, reduceOffset);
    }
    return sprite;
}

SpritePtr NewSprite(const DataAssetPtr& asset, Border border, Vec2 pivot) {
    // Decoded at full size whatever the device, which is why the density is not scaled either.
    return Sprite::Whole(Create(asset, 1, kSpriteError), pivot, kPixelsPerUnit, border);
}

SpritePtr NewSpriteRecycler(const DataAssetPtr& asset) {
    // The density repeats the scale that GetTexture uses when no source is given; the two must
    // change together. The user gained here is given back through
    // WebpTexturesPool::ReleaseTexture.
    return Sprite::Whole(WebpTexturesPool::Instance().GetTexture(asset, true), kCenter,
                         Device::GetWebpScale() * kPixelsPerUnit);
}

SpritePtr NewSpriteBySize(const DataAssetPtr& asset, Vec2i targetSize, float scale) {
    // A target of 200 by 200 at 0.5 takes a pooled texture of 100 by 100, and a picture of 160 by
    // 120 then fills 80 by 60 of it. A picture larger than the target makes DecodeInto throw.
    const Vec2i room = Scaled(targetSize, scale);
    const TexturePtr texture = asset ? TexturePoolManager::Instance().NewTexture(room.x, room.y, asset->Name) : nullptr;
    if (!texture) {
        return nullptr;
    }
    // The pooled texture may still hold another picture, which would show around a smaller one.
    texture->Clear();
    const auto size = DecodeInto(asset, *texture, {0, 0}, scale, true);
    if (!size) {
        return nullptr;
    }
    // Set after the decoding call has succeeded, so that the name stands for what the texture now
    // holds.
    texture->Name = asset->Name;
    SpritePtr sprite = Sprite::Whole(texture, kCenter, scale * kPixelsPerUnit);
    // Narrows the sprite from the whole texture to the part that the picture covers.
    sprite->rect = {Vec2(0), Vec2(*size)};
    return sprite;
}

SpritePtr NewSpriteBySize(const DataAssetPtr& asset, Vec2i targetSize) {
    return NewSpriteBySize(asset, targetSize, Device::GetWebpScale());
}

Rect Inset(Rect rect, int pixels) {
    // A negative count widens the rectangle instead.
    const auto margin = static_cast<float>(pixels);
    return {rect.min + margin, rect.max - margin};
}

void SetRendererSprite(SpriteRenderer& renderer, SpritePtr sprite, Vec2 size) {
    renderer.SetSprite(std::move(sprite));
    renderer.DrawMode = SpriteDrawMode::Sliced;
    renderer.SetSize(size);
}

void SetRendererSprite(SpriteRenderer& renderer, SpritePtr sprite) {
    renderer.SetSprite(sprite);
    if (Device::ISLow()) {
        // On a low device the sprite ends up sliced, at twice the size that the renderer reports
        // with the new sprite set.
        SetRendererSprite(renderer, std::move(sprite), renderer.Size() * 2.f);
    }
}

void SetSpriteRendererImage(SpriteRenderer& renderer, const DataAssetPtr& asset) {
    // Each call makes a texture of its own, not shared through WebpTexturesPool. If the asset
    // cannot be read, the renderer keeps its present sprite.
    if (SpritePtr sprite = Sprite::Whole(Create(asset, TierScale(), kSetterError))) {
        SetRendererSprite(renderer, std::move(sprite));
    }
}

void SetSpriteImage(Image& image, const DataAssetPtr& asset) {
    if (SpritePtr sprite = Sprite::Whole(Create(asset, TierScale(), kSetterError))) {
        image.SetSprite(std::move(sprite));
    }
}

}  // namespace Game::WebpUtil
