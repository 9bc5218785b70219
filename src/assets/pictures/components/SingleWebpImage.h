#pragma once

#include "assets/pictures/components/PictureComponent.h"

namespace Game {

/// Shows a picture on an image from a pooled texture of its own, which fits any picture up to a given size.
class SingleWebpImage : public PictureComponent {
public:
    void SetWebpFile(DataAssetPtr file) { WebpFile = std::move(file); }
    void SetMaxSize(int width, int height) { _spriteMaxSize = {width, height}; }
    static float GetWebpScale();
    void Expose(Fields& fields) override;

private:
    SpritePtr Take() override;
    void GiveBack(const Sprite& sprite) override;

    Vec2 _pivot = WebpUtil::kCenter;
    Border _defaultBorder;
    Vec2 _spriteMaxSize{1024, 1024};
};

/// The same for a sprite renderer, stretched to `Size`.
class SingleWebpRenderer final : public SingleWebpImage {
public:
    Vec2 Size{0};

    void SetWebpFile(DataAssetPtr file, float width, float height);
    void Expose(Fields& fields) override;

private:
    void OnShown() override;
};

}  // namespace Game
