#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Prelude.h"
#include "framework/runtime/Singleton.h"

namespace Zendal3D {

/// Loads sprite sheets, counts their owners, and finds a sprite by its name in whichever sheet holds it. The sheet
/// "A/B.png" is made of the catalogue's pictures in the folder "A/B".
class ZDSpriteAtlasCache : public Singleton<ZDSpriteAtlasCache> {
public:
    ZDSpriteAtlasCache() { LoadCommonSpriteAtlasAssets(); }

    void LoadCommonSpriteAtlasAssets();
    void LoadSpriteAtlasAsset(const std::string& assetAddress);
    void UnloadSpriteAtlasAsset(const std::string& assetAddress) { Release(_addressableSpriteAtlas, assetAddress); }
    /// The same for a sheet that is named without its extension.
    void LoadSpriteAtlasFromResources(const std::string& assetFile);
    void UnloadSpriteAtlasFromResources(const std::string& assetFile);

    /// The sprite of that name from the loaded sheets, or else the catalogue's picture of that name, or none.
    SpritePtr GetSpriteAtlas(std::string_view atlasName) const;

private:
    /// One loaded sheet.
    struct SpriteAtlasAsset {
        int ResReference = 0;
        std::vector<SpritePtr> Sprites;
    };
    using Sheets = std::map<std::string, SpriteAtlasAsset, std::less<>>;

    void Retain(SpriteAtlasAsset& sheet, const std::string& key);
    /// True when that was the last owner.
    bool Release(Sheets& sheets, const std::string& key);

    std::map<std::string, SpritePtr, std::less<>> _spriteAtlas;
    Sheets _addressableSpriteAtlas;
    Sheets _resourcesSpriteAtlas;
    bool _didLoadedCommAssets = false;
};

}  // namespace Zendal3D
