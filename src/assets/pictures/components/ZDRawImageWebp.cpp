#include "assets/pictures/components/ZDRawImageWebp.h"

#include "assets/pictures/ZDWebpTextureCache.h"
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
    if (GetRawImage().GetTexture() && !_load.IsValid()) {
        SetOpacity(opacity);
    }
}

void ZDRawImageWebp::LoadWebpTexture() {
    if (!GetRawImage().GetTexture()) {
        GetRawImage().SetTexture(ZDWebpTextureCache::Instance().LoadWebpTexture(_webpAsset));
    }
}

void ZDRawImageWebp::ReloadWebpTexture(const std::string& key) {
    if (std::exchange(_webpAssetKey, key) == key && !key.empty()) {
        return;
    }
    const bool wasLoading = std::exchange(_load, {}).IsValid();
    const TexturePtr texture = ZDWebpTextureCache::Instance().GetWebpTexture(key);
    if (texture || key.empty()) {
        SetTexture(texture);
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
    SetTexture(ZDWebpTextureCache::Instance().LoadWebpTexture(std::exchange(_load, {}).Result(), _webpAssetKey));
    SetOpacity(_localOpacity);
}

}  // namespace Game
