#pragma once

#include <map>

#include "assets/pictures/WebpUtil.h"
#include "framework/runtime/Singleton.h"

namespace Game {

/// One full-size picture of the cache, with the number of its users.
class WebpTexture2D {
public:
    TexturePtr Texture;
    DataAssetPtr Asset;
    /// The catalogue key it was loaded under; empty when it was loaded by asset.
    std::string AssetAddress;
    int ResReference = 0;

    void RetainRes() { ++ResReference; }
    void ReleaseRes() { --ResReference; }
};

using WebpTexture2DPtr = std::shared_ptr<WebpTexture2D>;

/// Full-size pictures for raw images, decoded once for each asset and shared for as long as someone holds them.
class ZDWebpTextureCache : public Singleton<ZDWebpTextureCache> {
public:
    /// Adds a user; none for no asset or a picture that can't be read.
    WebpTexture2DPtr LoadWebpTexture(const DataAssetPtr& asset);
    /// None as well when the address has been loaded already: `GetWebpTexture` finds that one.
    WebpTexture2DPtr LoadWebpTexture(const std::string& address, const DataAssetPtr& asset);
    /// Adds a user to a picture loaded under that address.
    WebpTexture2DPtr GetWebpTexture(const std::string& address);
    /// Removes a user; the last one takes the picture away.
    void UnloadWebpTexture(const WebpTexture2DPtr& entry);
    void UnloadWebpTexture(const std::string& address);
    static TexturePtr CreateWebpTexture(const DataAssetPtr& asset, const std::string& textureName);

private:
    std::map<std::string, DataAssetPtr> _webpAssetCache;
    /// By the asset's identity.
    std::map<const DataAsset*, WebpTexture2DPtr> _webpTextureCache;
};

}  // namespace Game
