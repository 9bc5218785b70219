#pragma once

#include "assets/pictures/WebpTexturesPool.h"
#include "assets/pictures/components/PictureComponent.h"

namespace Game {

/// Shows the shared texture of a picture on a sprite renderer.
class WebpRenderer final : public PictureComponent {
public:
    Action<> OnCreateSprite;

    void SetWebpFile(DataAssetPtr file, float width, float height);
    /// While no picture is held, gives the renderer a transparent sprite of the final size.
    void SetDefaultSprite();
    float GetWebpScale() const;
    void Expose(Fields& fields) override;

private:
    SpritePtr Take() override;
    void GiveBack(const Sprite& sprite) override;
    void OnShown() override;

    Vec2 _pivot = WebpUtil::kCenter;
    Vec2 _size{0};
    bool _isBg = false;
    bool _isRecycle = false;
    TextureSource _textureSource = TextureSource::None;
};

}  // namespace Game
