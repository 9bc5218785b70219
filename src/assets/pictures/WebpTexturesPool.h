#pragma once

#include <map>

#include "assets/pictures/WebpUtil.h"
#include "framework/runtime/Singleton.h"

namespace Game {

/// Decides the scale that a shared texture is decoded at.
NAMED_ENUM(TextureSource, None = 0, TownBuilding = 1, MatchGame = 2);

/// The decoded pictures, one texture for all users of an asset's name.
class WebpTexturesPool : public Singleton<WebpTexturesPool> {
public:
    /// Adds a user. With `isRecycle` the texture comes from the size pools and goes back there.
    TexturePtr GetTexture(const DataAssetPtr& asset, bool isRecycle = false,
                          TextureSource source = TextureSource::None);
    /// Adds a user to a texture that is already decoded.
    TexturePtr GetTexture(const std::string& name);
    void CreateTexture(const DataAssetPtr& asset, float scale, bool isRecycle) {
        Take(asset, scale, isRecycle, TextureSource::None);
    }
    /// True when this was the last user.
    bool ReleaseTexture(const DataAssetPtr& asset);
    bool ReleaseTexture(const std::string& name);
    void DestoryTexture(const std::string& name);

private:
    struct WebpTexturesInfo {
        TexturePtr Texture;
        bool Recycler{};
        int RefCount{};
    };

    TexturePtr Take(const DataAssetPtr& asset, float scale, bool isRecycle, TextureSource source);

    std::map<std::string, WebpTexturesInfo> _textures;
};

}  // namespace Game
