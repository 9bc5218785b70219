#pragma once

#include <map>

#include "assets/pictures/WebpUtil.h"
#include "framework/runtime/Singleton.h"

namespace Game {

/// Full-size pictures for raw images. A texture is shared for as long as anyone holds it.
class ZDWebpTextureCache : public Singleton<ZDWebpTextureCache> {
public:
    /// The texture of the asset, which GetWebpTexture then also finds under `address`, if one is given.
    TexturePtr LoadWebpTexture(const DataAssetPtr& asset, const std::string& address = {});
    TexturePtr GetWebpTexture(const std::string& address) const;

private:
    /// By address, and by the asset's name.
    std::map<std::string, std::weak_ptr<Texture>> _textures;
};

}  // namespace Game
