/*
 * Shares one decoded texture among the users of an asset's name and counts them. A request first
 * looks for the name and decodes only when it is not there; each request that yields a texture is
 * to be matched by one ReleaseTexture. The last release drops the entry, and hands a recyclable
 * texture to the size pools.
 */
#include "assets/pictures/WebpTexturesPool.h"

#include "app/util/LogHelp.h"
#include "assets/Device.h"
#include "assets/pictures/TexturePoolManager.h"

namespace Game {

TexturePtr WebpTexturesPool::GetTexture(const DataAssetPtr& asset, bool isRecycle, TextureSource source) {
    switch (source) {
        case TextureSource::TownBuilding:
            // On a device with very little memory, a scale of 0.5 becomes 0.35 here.
            return Take(asset, WebpUtil::Thrifty(Device::GetWebpScale()), isRecycle, source);
        case TextureSource::MatchGame: return Take(asset, Device::GetUIWebpScale(), isRecycle, source);
        default: return Take(asset, Device::GetWebpScale(), isRecycle, source);
    }
}

TexturePtr WebpTexturesPool::GetTexture(const std::string& name) {
    const auto found = _textures.find(name);
    if (found == _textures.end()) {
        return nullptr;
    }
    // The lookup itself counts as a use, also when Take calls it.
    ++found->second.RefCount;
    return found->second.Texture;
}

bool WebpTexturesPool::ReleaseTexture(const DataAssetPtr& asset) {
    if (!asset) {
        LogHelp::Error("ReleaseTexture not textAsset");
        return false;
    }
    return ReleaseTexture(asset->Name);
}

bool WebpTexturesPool::ReleaseTexture(const std::string& name) {
    if (name.empty()) {
        LogHelp::Error("ReleaseTexture not textAsset ");
        return false;
    }
    const auto found = _textures.find(name);
    if (found == _textures.end()) {
        LogHelp::Error("ReleaseTexture fail: " + name);
        return false;
    }
    // False tells that others still use the texture, but it is also the answer for a failed
    // release.
    if (--found->second.RefCount > 0) {
        return false;
    }
    // Must come before the erase, which ends `found`.
    if (found->second.Recycler) {
        TexturePoolManager::Instance().RecyleTexture(found->second.Texture);
    }
    _textures.erase(found);
    return true;
}

void WebpTexturesPool::DestoryTexture(const std::string& name) {
    const auto found = _textures.find(name);
    if (name.empty()) {
        LogHelp::Error("DestoryTexture not textAsset ");
    } else if (found != _textures.end() && found->second.RefCount > 0) {
        // Refuses while the texture has users. A name that is not held passes without a message,
        // unlike in ReleaseTexture.
        LogHelp::Error("DestoryTexture fail: " + name);
    } else {
        _textures.erase(name);
    }
}

TexturePtr WebpTexturesPool::Take(const DataAssetPtr& asset, float scale, bool isRecycle, TextureSource source) {
    if (!asset) {
        LogHelp::Error("GetTexture not textAsset");
        return nullptr;
    }
    // A texture that is already there is shared as it is: the scale, recycling and source of the
    // first request hold until the last release.
    if (TexturePtr shared = GetTexture(asset->Name)) {
        return shared;
    }
    TexturePtr texture;
    if (isRecycle) {
        texture = WebpUtil::NewWebpTexture(asset, scale);
    } else if (source == TextureSource::TownBuilding) {
        texture = WebpUtil::CreateCompressTexture2D(asset, scale, Device::IsHighQualityAtlas());
    } else {
        texture = WebpUtil::CreateTexture2D(asset, scale);
    }
    if (texture) {
        // Only a success is stored, with its first user counted, so a picture that failed is tried
        // afresh at the next request.
        _textures[asset->Name] = {texture, isRecycle, 1};
    } else {
        LogHelp::Error("CreateTexture2D fail: " + asset->Name);
    }
    return texture;
}

}  // namespace Game
