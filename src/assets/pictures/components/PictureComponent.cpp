/*
 * Runs the life of one held sprite, while Take and GiveBack in the subclass supply and reclaim it.
 * Release type None ties the sprite to enable and disable; the other types take it once in Awake,
 * and only Destroy releases it at the end.
 */
#include "assets/pictures/components/PictureComponent.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Game {

void PictureComponent::SetSprite() {
    if (!WebpFile || !(Get<Image>() || Get<SpriteRenderer>())) {
        return;
    }
    // The new sprite is taken before the old one is released, so a failed Take leaves the current
    // picture on show.
    const SpritePtr sprite = Take();
    if (!sprite) {
        return;
    }
    ReleaseSprite();
    _held = sprite;
    Show(sprite);
    OnShown();
}

void PictureComponent::ReleaseSprite() {
    // Emptying _held first means that a second call finds nothing, and no sprite is given back
    // twice.
    if (const SpritePtr held = std::exchange(_held, nullptr)) {
        Show(nullptr);
        GiveBack(*held);
    }
}

void PictureComponent::GiveBackShown() {
    if (const SpritePtr held = std::exchange(_held, nullptr)) {
        GiveBack(*held);
    }
}

void PictureComponent::Expose(Fields& fields) {
    fields("webpFile", WebpFile);
    fields("releaseType", _releaseType);
}

void PictureComponent::Awake() {
    if (_releaseType != TextureReleaseType::None) {
        SetSprite();
    }
}

void PictureComponent::OnEnable() {
    if (_releaseType == TextureReleaseType::None) {
        SetSprite();
    }
}

void PictureComponent::OnDisable() {
    if (_releaseType == TextureReleaseType::None) {
        ReleaseSprite();
    }
}

void PictureComponent::OnDestroy() {
    if (_releaseType == TextureReleaseType::Destroy) {
        ReleaseSprite();
    }
}

void PictureComponent::Show(SpritePtr sprite) {
    if (const auto image = Get<Image>()) {
        image->SetSprite(std::move(sprite));
    } else if (const auto renderer = Get<SpriteRenderer>()) {
        renderer->SetSprite(std::move(sprite));
    }
}

}  // namespace Game
