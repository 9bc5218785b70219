#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "framework/Prelude.h"

namespace Game {

/// Idle textures of one size. One that holds a picture keeps its name, so that it can be taken back as it is.
class TexturePool {
public:
    TexturePool(int width, int height) : Width(std::max(width, 1)), Height(std::max(height, 1)) {}

    const int Width;
    const int Height;
    int MaxCount = 4;

    int ID() const;
    int Count() const { return static_cast<int>(_idle.size()); }

    TexturePtr CreateTexture() const;
    /// The texture of that name, else the newest; without a name, the oldest; from an empty pool, a new one.
    TexturePtr Pop(std::string_view name);
    void Recyle(TexturePtr texture);
    void PrepareTexture(int count);
    /// Keeps only the first `count` textures.
    void OnDestroy(int count) { _idle.resize(std::clamp(count, 0, Count())); }

private:
    /// Oldest first.
    std::vector<TexturePtr> _idle;
};

}  // namespace Game
