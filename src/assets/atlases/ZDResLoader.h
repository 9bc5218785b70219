#pragma once

#include <set>

#include "framework/widgets/pictures/ZDSpriteAtlasCache.h"

namespace Game {

/// The sprite sheets that one owner has loaded, each counted once, so that they can be released together.
class ZDResLoader {
public:
    void LoadSpriteAtlasAsset(const std::string& address) {
        if (_loadedAtlas.insert(address).second) {
            ZDSpriteAtlasCache::Instance().LoadSpriteAtlasAsset(address);
        }
    }

    void UnloadSpriteAtlasAsset(const std::string& address) {
        if (_loadedAtlas.erase(address) > 0) {
            ZDSpriteAtlasCache::Instance().UnloadSpriteAtlasAsset(address);
        }
    }

    void UnloadAllRes() {
        for (const std::string& address : std::exchange(_loadedAtlas, {})) {
            ZDSpriteAtlasCache::Instance().UnloadSpriteAtlasAsset(address);
        }
    }

private:
    std::set<std::string> _loadedAtlas;
};

}  // namespace Game
