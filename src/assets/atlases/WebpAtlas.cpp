/*
 * Decodes a WebP sheet and cuts it into named sprites using tables authored in the pixels of the
 * full-size sheet. InitAtlas has to run before GetSprite finds anything, and ClearAtlas resets the
 * flag so that the same component can be initialised again. RefCount is only stored here;
 * WebpAtlasManager decides when it has run out.
 */
#include "assets/atlases/WebpAtlas.h"

#include "assets/Device.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "assets/pictures/TexturePoolManager.h"

namespace Game {

namespace {

template <class T>
T Lookup(const std::map<std::string, T>& table, const std::string& name, const T& fallback = {}) {
    // A missing name is no error: it gives the fallback, which is a null pointer for sprites and
    // the centre for pivots.
    const auto found = table.find(name);
    return found == table.end() ? fallback : found->second;
}

}  // namespace

void WebpAtlas::InitAtlas() {
    // The flag is set before decoding, so a sheet that failed to decode is not tried again until
    // the flag is reset.
    if (std::exchange(_isInited, true)) {
        return;
    }
    _texture = WebpUtil::NewWebpTexture(WebpFile, GetScale());
    if (!_texture) {
        return;
    }
    if (_maxWidth < _texture->Width()) {
        _maxWidth = _texture->Width();
        Log::Error("Webp maxwidth < width Error file: {}", WebpFile->Name);
    }
    // Converts authored pixels to decoded ones. With a sheet authored 2048 wide and decoded at
    // 1024 the factor is 0.5, so a rectangle from (100, 40) to (300, 120) becomes (50, 20) to
    // (150, 60). Pixels per unit are halved too, which keeps the sprite's size in the world.
    const float factor = _texture->Size().x / static_cast<float>(_maxWidth);
    for (const auto& [name, area] : _imageSheet) {
        const Rect authored = GetSpriteRect(name);
        _sprites[name] = Sprite::Create(_texture, {authored.min * factor, authored.max * factor}, GetSpritePivot(name),
                                        factor * kPixelsPerUnit, GetSpriteBorder(name) * factor);
        _sprites[name]->name = name;
    }
}

SpritePtr WebpAtlas::GetSprite(const std::string& name) const {
    return Lookup(_sprites, name);
}

Rect WebpAtlas::GetSpriteRect(const std::string& name) const {
    const Vec4 area = Lookup(_imageSheet, name);
    return Rect::FromSize({area[0], area[1]}, {area[2], area[3]});
}

Vec2 WebpAtlas::GetSpritePivot(const std::string& name) const {
    return Lookup(_pivots, name, WebpUtil::kCenter);
}

Border WebpAtlas::GetSpriteBorder(const std::string& name) const {
    return Lookup(_borders, name);
}

float WebpAtlas::GetScale() {
    return Device::GetWebpScale();
}

void WebpAtlas::SetCompress(bool /*highQuality*/) {
    IsCompress = true;
    RetainRef();
}

void WebpAtlas::ClearAtlas() {
    _isInited = false;
    _sprites.clear();
    // The sheet of a long-lived atlas is only dropped, not handed to the pool.
    if (!IsCompress) {
        TexturePoolManager::Instance().RecyleTexture(_texture);
    }
    RemoveTexture();
}

void WebpAtlas::Expose(Fields& fields) {
    fields("webpFile", WebpFile);
    fields("imageSheet", _imageSheet);
    fields("pivots", _pivots);
    fields("borders", _borders);
    fields("maxWidth", _maxWidth);
}

void WebpAtlas::OnDestroy() {
    // Clearing the flag first means that at most one user is given back, and none if the atlas was
    // never initialised or is already cleared.
    if (std::exchange(_isInited, false) && WebpFile) {
        WebpAtlasManager::Instance().ReleaseAtlasRef(WebpFile->Name);
    }
}

}  // namespace Game
