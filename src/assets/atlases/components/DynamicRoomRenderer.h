#pragma once

#include "assets/atlases/DynamicAtlasMgr.h"

namespace Game {

/// Shows a room's picture, named by its catalogue key, from a room atlas on the sprite renderer of its object.
class DynamicRoomRenderer final : public Component {
public:
    std::string TextureFile;
    /// The size the renderer draws the picture at.
    Vec2 Size{1};
    DynamicAtlasType AtlasType = DynamicAtlasType::Room1;

    void LoadSprite();
    /// Shows nothing. The placement stays in the atlas, which the room's set lets go of as a whole.
    void ClearSprite();
    void Expose(Fields& fields) override;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void OnPlaced(const TexturePtr& page, const std::string& name, const SaveTextureData& record);

    bool _isInited = false;
    Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace Game
