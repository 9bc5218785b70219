#include "assets/pictures/ZDWebpTextureCache.h"

namespace Game {

TexturePtr ZDWebpTextureCache::LoadWebpTexture(const DataAssetPtr& asset, const std::string& address) {
    if (!asset) {
        return nullptr;
    }
    TexturePtr texture = GetWebpTexture(asset->Name);
    texture = texture ? texture : WebpUtil::CreateTexture2D(asset, 1);
    if (!texture) {
        Log::Error("ZDWebpTextureCache LoadWebpTexture Fail!{}", address.empty() ? asset->Name : address);
    }
    _textures[asset->Name] = texture;
    if (!address.empty()) {
        _textures[address] = texture;
    }
    return texture;
}

TexturePtr ZDWebpTextureCache::GetWebpTexture(const std::string& address) const {
    const auto found = _textures.find(address);
    return found == _textures.end() ? nullptr : found->second.lock();
}

}  // namespace Game
