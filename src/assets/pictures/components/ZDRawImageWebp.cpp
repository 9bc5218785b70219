/*
 * Shows one cache entry at a time and gives it back when it is replaced or the node is destroyed.
 * ReloadWebpTexture uses a cached picture at once, or starts a load that LoadAssetCompleted
 * finishes. Until then _load is valid and the image is transparent, while _localOpacity keeps the
 * opacity to show later.
 */
#include "assets/pictures/components/ZDRawImageWebp.h"

#include "assets/pictures/ZDWebpTextureCache.h"
#include "engine/app/Application.h"
#include "engine/tween/Tween.h"

namespace Game {

void ZDRawImageWebp::SetTexture(TexturePtr texture) {
    GetRawImage().SetTexture(std::move(texture));
    GetRawImage().SetNativeSize();
}

void ZDRawImageWebp::SetOpacity(float opacity) {
    GetRawImage().SetColor(GetRawImage().GetColor().WithAlpha(opacity));
}

void ZDRawImageWebp::SetLocalOpacity(float opacity) {
    _localOpacity = opacity;
    // During a load the value is only stored, as applying it would reveal an image without its
    // picture; LoadAssetCompleted applies it.
    if (_webpTexture2D && !_load.IsValid()) {
        SetOpacity(opacity);
    }
}

void ZDRawImageWebp::LoadWebpTexture() {
    if (!_webpTexture2D && _webpAsset) {
        _webpTexture2D = ZDWebpTextureCache::Instance().LoadWebpTexture(_webpAsset);
        // Goes straight to the raw image, since this class's SetTexture would also change its
        // size.
        GetRawImage().SetTexture(_webpTexture2D ? _webpTexture2D->Texture : nullptr);
    }
}

void ZDRawImageWebp::UnloadWebpTexture() {
    // The member is emptied as it is passed on, so a repeated call hands over null, which the
    // cache ignores.
    ZDWebpTextureCache::Instance().UnloadWebpTexture(std::exchange(_webpTexture2D, nullptr));
}

void ZDRawImageWebp::Hold(WebpTexture2DPtr entry) {
    _webpTexture2D = std::move(entry);
    SetTexture(_webpTexture2D ? _webpTexture2D->Texture : nullptr);
}

void ZDRawImageWebp::ReloadWebpTexture(const std::string& key) {
    // Stores the new key and compares the old one in a single step. The same key again does
    // nothing, but an empty key always goes on, to clear the picture.
    if (std::exchange(_webpAssetKey, key) == key && !key.empty()) {
        return;
    }
    const bool wasLoading = std::exchange(_load, {}).IsValid();
    UnloadWebpTexture();
    WebpTexture2DPtr entry = ZDWebpTextureCache::Instance().GetWebpTexture(key);
    if (entry || key.empty()) {
        Hold(std::move(entry));
        // A pending load had set the opacity to 0, so the stored one is restored; otherwise the
        // present opacity stays, even in the middle of a fade.
        SetOpacity(wasLoading ? _localOpacity : Opacity());
        return;
    }
    SetOpacity(0);
    _load = Catalogue::LoadAsync<DataAsset>(key);
    _load.OnCompleted(Bind(this, &ZDRawImageWebp::LoadAssetCompleted));
}

void ZDRawImageWebp::ReloadWebpTextureSync(const std::string& key) {
    ReloadWebpTexture(key);
    _load.Wait();
}

void ZDRawImageWebp::StopAllActions() {
    ZDNode::StopAllActions();
    if (const Ref<RawImage> image = Node().Get<RawImage>()) {
        Tween::KillOf(image);
    }
}

void ZDRawImageWebp::Expose(Fields& fields) {
    ZDNode::Expose(fields);
    fields("webpAsset", _webpAsset);
}

void ZDRawImageWebp::LoadAssetCompleted() {
    if (IsDestroyed() || !_load.Succeeded()) {
        return;
    }
    ZDWebpTextureCache& cache = ZDWebpTextureCache::Instance();
    // Taking the result also empties _load, so from here on SetLocalOpacity acts directly.
    WebpTexture2DPtr entry = cache.LoadWebpTexture(_webpAssetKey, std::exchange(_load, {}).Result());
    // Another node may have loaded the same key meanwhile: then share its picture.
    Hold(entry ? std::move(entry) : cache.GetWebpTexture(_webpAssetKey));
    SetOpacity(_localOpacity);
}

void ZDRawImageWebp::OnDestroy() {
    ZDNode::OnDestroy();
    _load = {};
    if (!Application::IsQuitRequested()) {
        UnloadWebpTexture();
    }
}

}  // namespace Game
