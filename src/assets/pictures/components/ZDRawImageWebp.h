#pragma once

#include "assets/pictures/ZDWebpTextureCache.h"
#include "engine/ui/RawImage.h"
#include "framework/widgets/ZDNode.h"

namespace Game {

/// Shows a full-size picture, chosen by catalogue key at run time, in a raw image.
class ZDRawImageWebp : public ZDNode {
public:
    RawImage& GetRawImage() { return *Node().GetOrAdd<RawImage>(); }
    /// Also takes the texture's size.
    void SetTexture(TexturePtr texture);
    float Opacity() override { return GetRawImage().GetColor().a; }
    void SetOpacity(float opacity) override;
    /// The opacity once a picture is there.
    float LocalOpacity() const { return _localOpacity; }
    void SetLocalOpacity(float opacity);

    /// Shows the picture that the template names.
    void LoadWebpTexture();
    /// Gives the picture shown back to the cache.
    void UnloadWebpTexture();
    /// Invisible until the picture has loaded. The latest key wins.
    void ReloadWebpTexture(const std::string& key);
    void ReloadWebpTextureSync(const std::string& key);

    /// Also stops the fades that run on the raw image itself.
    void StopAllActions() override;

    void Expose(Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    void LoadAssetCompleted();
    /// Holds a cache entry and shows its texture.
    void Hold(WebpTexture2DPtr entry);

    DataAssetPtr _webpAsset;
    WebpTexture2DPtr _webpTexture2D;
    std::string _webpAssetKey;
    AssetLoad<DataAsset> _load;
    float _localOpacity = 1;
};

}  // namespace Game
