/*
 * Finds the pool for a texture's size, making it at first use, and passes requests and returned
 * textures on to it. Sizes outside the limits get no pool: a request gives none, and a returned
 * texture is not kept.
 */
#include "assets/pictures/TexturePoolManager.h"

#include "assets/Device.h"
#include "assets/pictures/WebpUtil.h"

namespace Game {

namespace {

bool HasPool(int width, int height) {
    constexpr int kMaxSide = 4096;
    return std::min(width, height) >= 0 && std::max(width, height) <= kMaxSide;
}

}  // namespace

TexturePool* TexturePoolManager::GetTexturePool(int width, int height) {
    // With sides of at most 4096, GenKey gives each size its own key: 200 by 300 is 20000300. The
    // map's nodes do not move, so a pool's address stays valid as others are added.
    return HasPool(width, height) ? &_pools.try_emplace(GenKey(width, height), width, height).first->second : nullptr;
}

TexturePtr TexturePoolManager::NewTexture(int width, int height, std::string_view name) {
    TexturePool* pool = GetTexturePool(width, height);
    return pool ? pool->Pop(name) : nullptr;
}

void TexturePoolManager::PrepareTexture(int width, int height, int count) {
    const Vec2i size = WebpUtil::Scaled({width, height}, Device::GetWebpScale());
    // Both the size given and the scaled size must be within the limits.
    if (TexturePool* pool = HasPool(width, height) ? GetTexturePool(size.x, size.y) : nullptr) {
        pool->PrepareTexture(count);
    }
}

void TexturePoolManager::RecyleTexture(TexturePtr texture) {
    if (TexturePool* pool = texture ? GetTexturePool(texture->Width(), texture->Height()) : nullptr) {
        pool->Recyle(std::move(texture));
    }
}

}  // namespace Game
