/*
 * Fills a canvas image from a loose picture or from a named sprite of the loaded sheets. The
 * creation helpers make the node and then initialise it, and both routes end in SetSprite, which
 * keeps ContentSize in step with the image.
 */
#include "framework/widgets/pictures/ZDImage.h"

#include "engine/render/Pictures.h"
#include "engine/tween/Tween.h"
#include "framework/widgets/pictures/ZDSpriteAtlasCache.h"

namespace Zendal3D {

Ref<ZDImage> ZDImage::CreateWithAtlasName(std::string_view atlasName, std::string_view name) {
    Ref<ZDImage> node = Create(name);
    node->InitWithAtlasName(atlasName);
    return node;
}

Ref<ZDImage> ZDImage::CreateWithFileName(std::string_view fileName, std::string_view name) {
    Ref<ZDImage> node = Create(name);
    node->InitWithFileName(fileName);
    return node;
}

void ZDImage::InitWithFileName(std::string_view file) {
    if (const SpritePtr sprite = Pictures::Find(file)) {
        SetSprite(sprite);
    }
}

void ZDImage::SetSprite(const SpritePtr& sprite) {
    Image& image = GetImage();
    image.SetSprite(sprite);
    image.SetNativeSize();
    // Read after SetNativeSize, which is what gives the rectangle the sprite's size.
    ContentSize = image.GetRectTransform().SizeDelta();
}

void ZDImage::SetAtlasName(std::string_view atlasName) {
    // An unset _atlasName differs from an empty one, so a first call with "" still gets through
    // and clears the sprite.
    if (_atlasName == atlasName) {
        return;
    }
    _atlasName = atlasName;
    if (atlasName.empty()) {
        SetSprite(nullptr);
    } else if (const SpritePtr sprite = ZDSpriteAtlasCache::Instance().GetSpriteAtlas(atlasName)) {
        SetSprite(sprite);
    }
}

void ZDImage::OnDestroy() {
    ZDNode::OnDestroy();
    if (const Ref<Image> image = Get<Image>()) {
        Tween::KillOf(image);
    }
}

}  // namespace Zendal3D
