/*
 * Shows a WebP picture through a dynamic atlas, supplying the steps for taking, giving back and
 * showing that its base class leaves open. Take has the atlas place the picture and cuts a sprite
 * from the placement, and GiveBack returns it under the name that Take stored in the sprite. That
 * name must therefore stay unchanged while the sprite is in use.
 */
#include "assets/atlases/components/DynamicWebpImage.h"

#include "assets/Device.h"
#include "engine/ui/Image.h"

namespace Game {

void DynamicWebpImage::SetWebpFile(DataAssetPtr webpFile, bool isNeedResize, bool isSet) {
    // The same file changes nothing, not even the resize setting.
    if (webpFile == WebpFile) {
        return;
    }
    WebpFile = std::move(webpFile);
    _isNeedResize = isNeedResize;
    if (isSet && Node().IsActive()) {
        SetSprite();
    }
}

void DynamicWebpImage::SetNativeSize() {
    if (const auto image = Get<Image>()) {
        image->SetNativeSize();
    }
}

void DynamicWebpImage::RemoveImage(bool clearRange) {
    // GiveBack takes no such argument, so the choice travels through this field and is then set
    // back to its default of true.
    _clearsRange = clearRange;
    ReleaseSprite();
    _clearsRange = true;
}

void DynamicWebpImage::GroupRemoveImage(bool clearRange) {
    if (_atlasType == DynamicAtlasType::None || !WebpFile) {
        return;
    }
    _clearsRange = clearRange;
    GiveBackShown();
    _clearsRange = true;
}

void DynamicWebpImage::EditorSetSprite() {
    const auto image = Get<Image>();
    if (!image) {
        return;
    }
    if (WebpFile) {
        image->SetSprite(WebpUtil::NewSprite(WebpFile, _defaultBorder, _reduceOffset));
    } else if (const SpritePtr& shown = image->GetSprite(); shown && shown->border != _defaultBorder) {
        _defaultBorder = shown->border;
    }
}

void DynamicWebpImage::Expose(Fields& fields) {
    PictureComponent::Expose(fields);
    fields("atlasType", _atlasType);
    fields("defaultBorder", _defaultBorder);
    fields("pivot", _pivot);
    fields("reduceOffset", _reduceOffset);
    fields("isNeedResize", _isNeedResize);
}

SpritePtr DynamicWebpImage::Take() {
    const float scale = Device::GetWebpScale();
    SpritePtr sprite;
    // `cut` fills a local variable by reference, so it has to run before Take returns; if it does
    // not run, the result is null.
    const auto cut = [&](const TexturePtr& page, const std::string& name, SaveTextureData& record) {
        // Border and pixels per unit shrink with the decode scale. At 0.5 a border of 20 becomes
        // 10, while the picture's native size stays the same.
        sprite = Sprite::Create(page, WebpUtil::Inset(record.Rect, _reduceOffset), record.Pivot, scale * kPixelsPerUnit,
                                _defaultBorder * scale);
        sprite->name = name;
        // A NoRelease picture gets one extra reference that no GiveBack matches, raising the count
        // from 1 to 2. Testing for 1 keeps further images from adding another while the count is
        // higher.
        if (ReleaseType() == TextureReleaseType::NoRelease && record.ReferenceCount == 1) {
            ++record.ReferenceCount;
        }
    };
    DynamicAtlasMgr::Instance()
        .GetDynamicAtlasByType(_atlasType)
        .CopyTextureFromAsset(WebpFile, _pivot, _defaultBorder, scale, cut);
    return sprite;
}

void DynamicWebpImage::GiveBack(const Sprite& sprite) {
    if (_atlasType != DynamicAtlasType::None) {
        DynamicAtlasMgr::Instance().GetDynamicAtlasByType(_atlasType).RemoveTexture(sprite.name, _clearsRange);
    }
}

void DynamicWebpImage::OnShown() {
    if (_isNeedResize) {
        SetNativeSize();
    }
}

}  // namespace Game
