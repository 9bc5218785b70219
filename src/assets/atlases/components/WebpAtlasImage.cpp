/*
 * Takes a sprite from a WebP atlas on enabling and is a user of that atlas until it lets go.
 * _heldAtlas ties the two together: Take fills it once a sprite is found, and Release clears it.
 * The renderer variant can also set a size, and may keep its hold while disabled.
 */
#include "assets/atlases/components/WebpAtlasImage.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Game {

void WebpAtlasImage::SetWebpInfo(std::string atlasName, std::string spriteName) {
    _atlasName = std::move(atlasName);
    _spriteName = std::move(spriteName);
}

void WebpAtlasImage::Rename(const std::string& atlasName) {
    // An empty old name skips the loop, as it would match at any position. The search goes on
    // behind the inserted name: from "a" to "aa", "a_1" becomes "aa_1" once, where a search from
    // the start would find "a" again without end.
    size_t at = _atlasName.empty() ? std::string::npos : _spriteName.find(_atlasName);
    for (; at != std::string::npos; at = _spriteName.find(_atlasName, at + atlasName.size())) {
        _spriteName.replace(at, _atlasName.size(), atlasName);
    }
    _atlasName = atlasName;
}

void WebpAtlasImage::Expose(Fields& fields) {
    fields("atlasName", _atlasName);
    fields("spriteName", _spriteName);
    fields("atlasGroupType", _atlasGroupType);
}

void WebpAtlasImage::OnEnable() {
    const Ref<Image> image = Get<Image>();
    if (const SpritePtr sprite = image ? Take() : nullptr) {
        image->SetSprite(sprite);
    }
}

SpritePtr WebpAtlasImage::Take() {
    if (_atlasName.empty() || !_heldAtlas.empty()) {
        return nullptr;
    }
    SpritePtr sprite = WebpAtlasManager::Instance().GetSpriteByGroup(_atlasGroupType, _atlasName, _spriteName);
    _heldAtlas = sprite ? _atlasName : "";
    return sprite;
}

void WebpAtlasImage::Release() {
    // Gives back the atlas that was taken, which need not be _atlasName after a Rename.
    WebpAtlasManager::Instance().ReleaseAtlasRef(std::exchange(_heldAtlas, ""));
}

void WebpAtlasRenderer::SetWebpInfo(std::string atlasName, std::string spriteName, float width, float height) {
    WebpAtlasImage::SetWebpInfo(std::move(atlasName), std::move(spriteName));
    _size = {width, height};
}

void WebpAtlasRenderer::Expose(Fields& fields) {
    WebpAtlasImage::Expose(fields);
    fields("size", _size);
}

void WebpAtlasRenderer::OnEnable() {
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    if (const SpritePtr sprite = renderer ? Take() : nullptr) {
        renderer->SetSprite(sprite);
        if (_size.x != 0 && _size.y != 0) {
            renderer->SetSize(_size);
        }
    }
}

void WebpAtlasRenderer::OnDisable() {
    // While the hold is kept, Take gives none at the next enabling and the renderer goes on with
    // the sprite it has.
    if (!WebpAtlasManager::IsCompressAtlas(AtlasName())) {
        Release();
    }
}

}  // namespace Game
