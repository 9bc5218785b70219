#pragma once

#include "assets/pictures/WebpUtil.h"

namespace Game {

/// When a component takes its picture and gives it back: while enabled, while it exists, or for good.
NAMED_ENUM(TextureReleaseType, None = 0, Destroy = 1, NoRelease = 2);

/// Shows a WebP picture on the image or sprite renderer of its object. This class decides when, by the release
/// type; a subclass says where the picture comes from.
class PictureComponent : public Component {
public:
    DataAssetPtr WebpFile;

    TextureReleaseType ReleaseType() const { return _releaseType; }
    void ChangeReleaseType(TextureReleaseType type) { _releaseType = type; }
    std::string GetWebpName() const { return WebpFile ? WebpFile->Name : std::string(); }

    /// Takes the picture and shows it, giving back one that is still held.
    void SetSprite();
    /// Stops showing the picture and gives it back.
    void ReleaseSprite();

    void Expose(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The sprite of `WebpFile`, or none. Each one is matched by at most one GiveBack.
    virtual SpritePtr Take() = 0;
    virtual void GiveBack(const Sprite& sprite) = 0;
    /// Sizes and colours what now shows the picture.
    virtual void OnShown() {}

    bool IsHolding() const { return _held != nullptr; }
    void Show(SpritePtr sprite);
    /// Gives the picture back but leaves it on show, for an owner that takes it away with the rest of a set.
    void GiveBackShown();

private:
    TextureReleaseType _releaseType = TextureReleaseType::None;
    SpritePtr _held;
};

}  // namespace Game
