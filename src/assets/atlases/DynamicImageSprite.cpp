/*
 * Binds an image to a picture in a runtime atlas and keeps the atlas's reference count balanced.
 * SetSprite resolves the catalogue key to an asset, and `_held` records the asset's name once a
 * reference is taken. Release gives back exactly that one, so each path that changes the picture
 * or the owner has to go through `_held`.
 */
#include "assets/atlases/DynamicImageSprite.h"

#include <utility>

#include "assets/ResManager.h"

namespace Game {

DynamicImageSprite::DynamicImageSprite(std::string spriteName, DynamicAtlasType atlasType, Ref<Image> image)
    : _spriteName(std::move(spriteName)), _atlasType(atlasType), _image(std::move(image)) {
    SetSprite();
}

DynamicImageSprite::DynamicImageSprite(DynamicImageSprite&& other) noexcept
    : _spriteName(std::move(other._spriteName)),
      _atlasType(other._atlasType),
      _image(std::move(other._image)),
      _held(std::exchange(other._held, {})) {}

DynamicImageSprite& DynamicImageSprite::operator=(DynamicImageSprite&& other) noexcept {
    if (this != &other) {
        // Must come before `_atlasType` changes, since Atlas() uses it to find the atlas that
        // holds the reference.
        Release();
        _spriteName = std::move(other._spriteName);
        _atlasType = other._atlasType;
        _image = std::move(other._image);
        _held = std::exchange(other._held, {});
    }
    return *this;
}

void DynamicImageSprite::SetSprite() {
    if (!_image || _spriteName.empty()) {
        return;
    }
    const DataAssetPtr asset = ResManager::Instance().TextAssetGroup.GetOrWait(_spriteName);
    if (!asset) {
        Log::Error("DynamicImageSprite no picture {}", _spriteName);
        return;
    }
    // The reference is already held, so the picture is shown without taking a second one, which
    // Release would not give back.
    if (_held == asset->Name) {
        if (const SpritePtr sprite = Atlas().GetSingleSpriteNoRetain(_held)) {
            _image->SetSprite(sprite);
            return;
        }
        // The atlas was cleared under it: the reference went with it.
        _held.clear();
    }
    Release();
    if (const SpritePtr sprite = Atlas().TryGetSingleSprite(asset)) {
        _held = asset->Name;
        _image->SetSprite(sprite);
    }
}

void DynamicImageSprite::UpdateSprite(const std::string& spriteName) {
    _spriteName = spriteName;
    SetSprite();
}

void DynamicImageSprite::Release() {
    if (!_held.empty()) {
        Atlas().ReleaseSprite(std::exchange(_held, {}));
    }
}

}  // namespace Game
