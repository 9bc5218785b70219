#pragma once

#include <map>

#include "assets/pictures/TexturePool.h"
#include "framework/runtime/Singleton.h"

namespace Game {

/// The pools of idle textures, one for each size up to 4096 by 4096.
class TexturePoolManager : public Singleton<TexturePoolManager> {
public:
    static int GenKey(int width, int height) { return width * 100000 + height; }

    /// None for a size that has no pool.
    TexturePool* GetTexturePool(int width, int height);
    TexturePtr NewTexture(int width, int height, std::string_view name);
    /// The size is that before the device's scaling.
    void PrepareTexture(int width, int height, int count);
    void PrepareTexture(Vec2i size, int count) { PrepareTexture(size.x, size.y, count); }
    void RecyleTexture(TexturePtr texture);

private:
    std::map<int, TexturePool> _pools;
};

}  // namespace Game
