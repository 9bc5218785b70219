/*
 * Decodes WebP assets into textures and shares each one through a use count kept in its entry. One
 * map finds the entry by the asset's pointer, the other finds the asset by address, so a lookup by
 * address takes two steps. A successful load or get hands its caller one use, to be paid back with
 * one unload. The last unload takes the entry out of the maps and drops its texture.
 */
#include "assets/pictures/ZDWebpTextureCache.h"

#include "engine/render/Webp.h"

namespace Game {

TexturePtr ZDWebpTextureCache::CreateWebpTexture(const DataAssetPtr& asset, const std::string& textureName) {
    if (!asset) {
        return nullptr;
    }
    // Bytes without a readable WebP size are turned away here, before any texture is made.
    if (!Webp::ReadSize(asset->Bytes)) {
        Log::Error("ZDWebpTextureCache CreateWebpTexture Load Error : InvalidHeader");
        return nullptr;
    }
    TexturePtr texture = WebpUtil::CreateTexture2D(asset, 1);
    if (texture) {
        texture->WrapU = texture->WrapV = TextureWrap::Clamp;
        texture->Name = textureName.empty() ? asset->Name : textureName;
    }
    return texture;
}

WebpTexture2DPtr ZDWebpTextureCache::LoadWebpTexture(const DataAssetPtr& asset) {
    if (!asset) {
        return nullptr;
    }
    if (const auto found = _webpTextureCache.find(asset.get()); found != _webpTextureCache.end()) {
        // The count rises before the entry is handed out: a second load of the same asset returns
        // the same entry with ResReference at 2.
        found->second->RetainRes();
        return found->second;
    }
    TexturePtr texture = CreateWebpTexture(asset, asset->Name);
    if (!texture) {
        Log::Error("ZDWebpTextureCache LoadWebpTexture Fail!{}", asset->Name);
        return nullptr;
    }
    // The count starts at 1, which is already the caller's use, so there is no RetainRes here.
    auto entry = std::make_shared<WebpTexture2D>(WebpTexture2D{std::move(texture), asset, {}, 1});
    _webpTextureCache[asset.get()] = entry;
    return entry;
}

WebpTexture2DPtr ZDWebpTextureCache::LoadWebpTexture(const std::string& address, const DataAssetPtr& asset) {
    if (address.empty() || !asset) {
        return nullptr;
    }
    if (_webpAssetCache.contains(address)) {
        Log::Warning("ZDWebpTextureCache LoadWebpTexture, did Contains {}", address);
        return nullptr;
    }
    TexturePtr texture = CreateWebpTexture(asset, address);
    if (!texture) {
        Log::Error("ZDWebpTextureCache LoadWebpTexture Fail!{}", address);
        return nullptr;
    }
    auto entry = std::make_shared<WebpTexture2D>(WebpTexture2D{std::move(texture), asset, address, 1});
    _webpTextureCache[asset.get()] = entry;
    _webpAssetCache[address] = asset;
    return entry;
}

WebpTexture2DPtr ZDWebpTextureCache::GetWebpTexture(const std::string& address) {
    const auto asset = _webpAssetCache.find(address);
    if (address.empty() || asset == _webpAssetCache.end()) {
        return nullptr;
    }
    const auto found = _webpTextureCache.find(asset->second.get());
    if (found == _webpTextureCache.end()) {
        return nullptr;
    }
    found->second->RetainRes();
    return found->second;
}

void ZDWebpTextureCache::UnloadWebpTexture(const WebpTexture2DPtr& entry) {
    if (!entry) {
        return;
    }
    entry->ReleaseRes();
    // With two users the first unload leaves 1 and stops here; the second reaches 0 and goes on to
    // clean up.
    if (entry->ResReference > 0) {
        return;
    }
    if (!entry->AssetAddress.empty()) {
        _webpAssetCache.erase(entry->AssetAddress);
    }
    if (const auto found = _webpTextureCache.find(entry->Asset.get());
        found != _webpTextureCache.end() && found->second == entry) {
        _webpTextureCache.erase(found);
    }
    // Callers may still hold the entry, so the texture is dropped from it explicitly instead of
    // waiting for the last pointer to go.
    entry->Texture.reset();
}

void ZDWebpTextureCache::UnloadWebpTexture(const std::string& address) {
    const auto asset = _webpAssetCache.find(address);
    if (asset == _webpAssetCache.end()) {
        return;
    }
    if (const auto found = _webpTextureCache.find(asset->second.get()); found != _webpTextureCache.end()) {
        // The copied pointer is needed: the other overload erases the map element, and a reference
        // into that element would dangle halfway through.
        UnloadWebpTexture(WebpTexture2DPtr(found->second));
    }
}

}  // namespace Game
