/*
 * Keeps idle textures of one size for reuse. Pop hands one out and forgets it, and Recyle takes it
 * back after checking that it is not there already, has the pool's size and finds room.
 */
#include "assets/pictures/TexturePool.h"

#include <algorithm>

#include "assets/pictures/TexturePoolManager.h"

namespace Game {

int TexturePool::ID() const {
    return TexturePoolManager::GenKey(Width, Height);
}

TexturePtr TexturePool::CreateTexture() const {
    auto texture = std::make_shared<Texture>(Width, Height);
    texture->Name = fmt::format("P-{}", ID());
    return texture;
}

TexturePtr TexturePool::Pop(std::string_view name) {
    if (_idle.empty()) {
        return CreateTexture();
    }
    // The search stops one short of the end, so without a match it lands on the last, newest
    // texture. An empty name matches at once and gives the first.
    const auto taken = std::find_if(_idle.begin(), _idle.end() - 1,
                                    [&](const TexturePtr& idle) { return name.empty() || idle->Name == name; });
    TexturePtr texture = *taken;
    _idle.erase(taken);
    return texture;
}

void TexturePool::Recyle(TexturePtr texture) {
    if (!texture) {
        return;
    }
    if (std::ranges::count(_idle, texture) > 0) {
        Log::Error("TexturePool Recyle Contains: {}", texture->Name);
    } else if (texture->Width() != Width || texture->Height() != Height) {
        Log::Error("TexturePool Recyle WH: {} {} | {} {}", texture->Width(), Width, texture->Height(), Height);
    } else if (Count() < MaxCount) {
        _idle.push_back(std::move(texture));
    }
}

void TexturePool::PrepareTexture(int count) {
    // MaxCount does not limit this: a count of 6 makes 6 textures, and Recyle then keeps none
    // until fewer than MaxCount are idle.
    while (Count() < count) {
        _idle.push_back(CreateTexture());
    }
}

}  // namespace Game
