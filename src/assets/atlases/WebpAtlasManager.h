#pragma once

#include <map>

#include "assets/atlases/WebpAtlas.h"
#include "framework/runtime/Singleton.h"

namespace Game {

/// The folder of an atlas template.
NAMED_ENUM(AtlasGroupType, None = 0, Card = 1, Help_9 = 1009, Help_10, Help_11, Help_12, Help_13, Help_14, Help_15);

/// Makes an atlas on the first request for one of its sprites, counts its users, and lets it go with the last.
class WebpAtlasManager : public Singleton<WebpAtlasManager> {
public:
    static std::string GetAtlasAABKey(const std::string& name, AtlasGroupType group = AtlasGroupType::None);
    static bool IsCompressAtlas(std::string_view name);
    static bool IsHighQualityAtlas(std::string_view name);

    /// A sprite that is found adds one user to its atlas.
    SpritePtr GetSprite(const std::string& atlasName, const std::string& spriteName) {
        return GetSpriteByGroup(AtlasGroupType::None, atlasName, spriteName);
    }
    SpritePtr GetSpriteByGroup(AtlasGroupType group, const std::string& atlasName, const std::string& spriteName);
    void ReleaseSprite(const std::string& atlasName, const std::string& /*spriteName*/) { ReleaseAtlasRef(atlasName); }
    /// Drops one user or, with `isClear`, all of them.
    void ReleaseAtlasRef(const std::string& atlasName, bool isClear = false);

    Ref<WebpAtlas> CreateAtlas(const std::string& name, AtlasGroupType group = AtlasGroupType::None);
    /// Creates the atlas when it is absent.
    Ref<WebpAtlas> InitAtlas(const std::string& name, AtlasGroupType group = AtlasGroupType::None);
    Ref<WebpAtlas> GetAtlas(const std::string& name) const;
    bool HasAtlas(const std::string& name) const { return static_cast<bool>(GetAtlas(name)); }
    void AddAtlas(const std::string& name, const Ref<WebpAtlas>& atlas);

    /// Drops the atlas's sheet and forgets the atlas.
    void ReleaseAtlas(const std::string& name);
    /// Destroys the instance of the atlas's template.
    void DestoryAtlas(const std::string& name);
    void Dispose();
    void Clear() { _atlases.clear(); }

private:
    std::map<std::string, Ref<WebpAtlas>> _atlases;
    /// One instance for each template key; it outlasts the atlas's users and the scene.
    std::map<std::string, Ref<GameObject>> _instances;
};

}  // namespace Game
