#pragma once

#include "assets/atlases/WebpAtlasManager.h"

namespace Game {

/// Shows one sprite of a WebP atlas on an image, and is a user of that atlas while it is enabled.
class WebpAtlasImage : public Component {
public:
    /// These take effect at the next enabling.
    void SetWebpInfo(std::string atlasName, std::string spriteName);
    void SetAtlasGroupType(AtlasGroupType group) { _atlasGroupType = group; }
    /// Switches to another atlas; a sprite name that contains the atlas's name follows.
    void Rename(const std::string& atlasName);
    const std::string& AtlasName() const { return _atlasName; }

    void Expose(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Release(); }

    /// None while a sprite is already held.
    SpritePtr Take();
    void Release();

private:
    std::string _atlasName;
    std::string _spriteName;
    AtlasGroupType _atlasGroupType = AtlasGroupType::None;
    std::string _heldAtlas;
};

/// The same for a sprite renderer. It holds on to a long-lived atlas until it is destroyed.
class WebpAtlasRenderer final : public WebpAtlasImage {
public:
    void SetWebpInfo(std::string atlasName, std::string spriteName, float width, float height);
    void Expose(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Release(); }

    /// Zero leaves the renderer's own.
    Vec2 _size{0};
};

}  // namespace Game
