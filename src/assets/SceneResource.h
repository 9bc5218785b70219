#pragma once

#include "assets/InstantiateGroup.h"
#include "engine/render/Sprite.h"

namespace Game {

/// What one scene has loaded, to be released together when the scene is left.
class SceneResource {
public:
    explicit SceneResource(const std::string& name) : InstantiatesGroup(name + "Root") {}

    AssetsGroup<Template> PrefabGroup;
    AssetsGroup<DataAsset> TextAssetGroup;
    InstantiateGroup InstantiatesGroup;

    // These share one cache: the first to ask for a key decides whether its sprite has a border.
    SpritePtr GetWebpSprite(const std::string& key);
    SpritePtr GetWebpSpriteByBoard(const std::string& key, Border border);

    void DestoryTexture(const std::string& key);

    /// Releases the instances and the sprites. Templates and data stay loaded.
    void Destory();
    /// The same, spread over frames.
    Routine DestoryAsync();

private:
    std::map<std::string, SpritePtr> _webpSprites;
};

}  // namespace Game
