#pragma once

#include "assets/pictures/components/PictureComponent.h"

namespace Game {

/// Shows the shared texture of a picture on an image.
class WebpImage final : public PictureComponent {
public:
    void SetWebpSprite(SpritePtr sprite);
    void Expose(Fields& fields) override;

private:
    SpritePtr Take() override;
    void GiveBack(const Sprite& sprite) override;

    Border _defaultBorder;
    bool _isRecycle = false;
};

}  // namespace Game
