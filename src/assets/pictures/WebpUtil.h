#pragma once

#include <optional>

#include "engine/catalogue/Catalogue.h"
#include "engine/render/Sprite.h"
#include "framework/Prelude.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

using DataAssetPtr = std::shared_ptr<DataAsset>;

/// Turns WebP data assets into textures and sprites. What cannot be read is logged and gives none. The pixels are
/// decoded when they are first drawn.
namespace WebpUtil {

inline constexpr Vec2 kCenter{0.5f, 0.5f};

/// The scale, made smaller still on a device with very little memory.
float Thrifty(float scale);
/// Each side times the scale, cut to a whole number.
Vec2i Scaled(Vec2i size, float scale);
/// The size that the picture is decoded to; none, with `errorText` and the reason logged, when it cannot be read.
std::optional<Vec2i> DecodedSize(const DataAssetPtr& asset, float scale, std::string_view errorText);
/// Decodes to a position in a texture and extends the edges there. Throws when the picture does not fit.
std::optional<Vec2i> DecodeInto(const DataAssetPtr& asset, Texture& texture, Vec2i position, float scale, bool isApply);

/// A texture from the size pools, which is not decoded again when it still holds this picture.
TexturePtr NewWebpTexture(const DataAssetPtr& asset, float scale);
TexturePtr CreateTexture2D(const DataAssetPtr& asset, float scale);
TexturePtr CreateTexture2D(const DataAssetPtr& asset);
TexturePtr CreateTexture2DNoApply(const DataAssetPtr& asset, float scale);
TexturePtr CreateTextureNoApply(const DataAssetPtr& asset);
/// The renderer keeps every texture as its pixels, so a compressed texture is an ordinary one; `highQuality` has no
/// effect.
TexturePtr CreateCompressTexture2D(const DataAssetPtr& asset, float scale, bool highQuality);
/// The texture must have exactly the decoded size.
void LoadToTexture2D(const DataAssetPtr& asset, Texture& texture, float scale);
void LoadToTexture2D(const DataAssetPtr& asset, Texture& texture);

SpritePtr NewSprite(const DataAssetPtr& asset);
SpritePtr NewSprite(const DataAssetPtr& asset, float scale);
SpritePtr NewSprite(const DataAssetPtr& asset, Border border, int reduceOffset);
SpritePtr NewSprite(const DataAssetPtr& asset, Border border, Vec2 pivot);
/// Over the shared, recyclable texture of the asset, which gains a user.
SpritePtr NewSpriteRecycler(const DataAssetPtr& asset);
/// Over the lower left of a pooled texture of `targetSize`, both at `scale`.
SpritePtr NewSpriteBySize(const DataAssetPtr& asset, Vec2i targetSize, float scale);
SpritePtr NewSpriteBySize(const DataAssetPtr& asset, Vec2i targetSize);
Rect Inset(Rect rect, int pixels);

void SetRendererSprite(SpriteRenderer& renderer, SpritePtr sprite, Vec2 size);
void SetRendererSprite(SpriteRenderer& renderer, SpritePtr sprite);
void SetSpriteRendererImage(SpriteRenderer& renderer, const DataAssetPtr& asset);
void SetSpriteImage(Image& image, const DataAssetPtr& asset);

}  // namespace WebpUtil

}  // namespace Game
