/*
 * Puts pictures on things that already exist: a mesh's material, the texture behind a sprite, and
 * the level's background. The mesh borrows a pooled texture until it is destroyed. A skin is
 * decoded, copied into the target texture and then dropped, so nothing is held and the old pixels
 * are not restored. The background is loaded and owned through ResManager.
 */
#include "assets/pictures/components/WebpSurfaces.h"

#include "assets/ResManager.h"
#include "assets/pictures/WebpUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/shapes/MeshRenderer.h"
#include "framework/language/ZDLanguageManager.h"

namespace Game {

void WebpMeshRenderer::InitTexture() {
    const auto renderer = Get<MeshRenderer>();
    // Once a texture is held, further calls stop here, so the one release in OnDestroy matches one
    // GetTexture.
    if (_held || !_webpFile || !renderer || !renderer->SharedMaterial()) {
        return;
    }
    _held = WebpTexturesPool::Instance().GetTexture(_webpFile, _isRecycle, _textureSource);
    if (_held) {
        _held->WrapU = TextureWrap::Clamp;
        _held->WrapV = TextureWrap::Repeat;
        renderer->SharedMaterial()->MainTexture = _held;
    }
}

void WebpMeshRenderer::Expose(Fields& fields) {
    fields("webpFile", _webpFile);
    fields("textureSource", _textureSource);
    fields("isRecycle", _isRecycle);
}

void WebpMeshRenderer::OnDestroy() {
    if (_held) {
        WebpTexturesPool::Instance().ReleaseTexture(_held->Name);
    }
}

void WebpSkinRenderer::Paint(const DataAssetPtr& picture) const {
    const auto renderer = Get<SpriteRenderer>();
    const TexturePtr skin = picture ? WebpUtil::CreateTexture2DNoApply(picture, 1) : nullptr;
    if (!skin || !renderer || !renderer->GetSprite()) {
        return;
    }
    Texture& target = *renderer->GetSprite()->texture;
    // The pixels are copied across unscaled, so a 512 by 512 skin is refused for a 1024 by 512
    // texture.
    if (skin->Size() != target.Size()) {
        Log::ContentError("the skin {} is not the size of {}", picture->Name, target.Name);
        return;
    }
    target.Fill(skin->Snapshot());
    target.Apply();
}

void WebpSkinRendererByLanuage::SetWebpFile() const {
    const auto translated = _skins.find(ZDLanguageManager::CurrentGameLanguage());
    // A language without an entry falls back to the common file; an entry with no picture paints
    // nothing.
    Paint(translated != _skins.end() ? translated->second : _webpFile);
}

void WebpSkinRendererByLanuage::Expose(Fields& fields) {
    WebpSkinRenderer::Expose(fields);
    fields("skins", _skins);
}

void WebpBgSprite::SetSprite() const {
    constexpr Vec2 kSize{14.4f, 26};
    if (const auto renderer = Get<SpriteRenderer>(); renderer && !_key.empty()) {
        ResManager::Instance().ReloadGameBg(_key);
        WebpUtil::SetRendererSprite(*renderer, ResManager::Instance().GameBgSprite, kSize);
    }
}

}  // namespace Game
