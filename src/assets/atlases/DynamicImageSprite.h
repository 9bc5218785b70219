#pragma once

#include <string>

#include "assets/atlases/DynamicAtlasMgr.h"
#include "engine/ui/Image.h"
#include "framework/Prelude.h"

namespace Game {

/// An image that shows a picture packed into one of the runtime atlases. While bound it holds one reference to the
/// picture, and it lets go of that when it switches to another picture or goes away, so that the atlas can reuse the
/// room.
class DynamicImageSprite {
public:
    DynamicImageSprite() = default;
    /// `spriteName` is the picture's catalogue key. Shows it at once.
    DynamicImageSprite(std::string spriteName, DynamicAtlasType atlasType, Ref<Image> image);
    ~DynamicImageSprite() { Release(); }
    DynamicImageSprite(const DynamicImageSprite&) = delete;
    DynamicImageSprite& operator=(const DynamicImageSprite&) = delete;
    DynamicImageSprite(DynamicImageSprite&& other) noexcept;
    DynamicImageSprite& operator=(DynamicImageSprite&& other) noexcept;

    /// Shows the picture again, packing it first when the atlas has let it go.
    void SetSprite();
    /// Switches to another picture; the same one is shown again.
    void UpdateSprite(const std::string& spriteName);
    const std::string& SpriteName() const { return _spriteName; }

private:
    DynamicAtlas& Atlas() const { return DynamicAtlasMgr::Instance().GetDynamicAtlasByType(_atlasType); }
    void Release();

    std::string _spriteName;
    DynamicAtlasType _atlasType = DynamicAtlasType::View;
    Ref<Image> _image;
    /// The name of the picture whose reference this holds; empty when it holds none.
    std::string _held;
};

}  // namespace Game
