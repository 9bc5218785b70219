#pragma once

#include "assets/pictures/WebpTexturesPool.h"
#include "framework/language/ZDLanguage.h"

namespace Game {

/// Wraps a picture around the mesh on its object, repeating it upwards, for as long as it exists.
class WebpMeshRenderer final : public Component {
public:
    void InitTexture();
    void Expose(Fields& fields) override;

private:
    void Awake() override { InitTexture(); }
    void OnDestroy() override;

    DataAssetPtr _webpFile;
    TextureSource _textureSource = TextureSource::None;
    bool _isRecycle = false;
    TexturePtr _held;
};

/// Paints a picture over the texture of its renderer's sprite, which reskins everything cut from that texture.
class WebpSkinRenderer : public Component {
public:
    void Expose(Fields& fields) override { fields("webpFile", _webpFile); }

protected:
    void Awake() override { Paint(_webpFile); }
    /// A picture of another size is a content error, and changes nothing.
    void Paint(const DataAssetPtr& picture) const;

    DataAssetPtr _webpFile;
};

/// A skin that follows the game's language each time it is shown.
class WebpSkinRendererByLanuage final : public WebpSkinRenderer {
public:
    void SetWebpFile() const;
    void Expose(Fields& fields) override;

private:
    void Awake() override {}
    void OnEnable() override { SetWebpFile(); }

    std::map<ZDLanguageType, DataAssetPtr> _skins;
};

/// Makes a picture the level's background and shows it, large enough for any screen.
class WebpBgSprite final : public Component {
public:
    void SetSprite() const;
    void Expose(Fields& fields) override { fields("webpFile", _key); }

private:
    void Awake() override { SetSprite(); }

    std::string _key;
};

}  // namespace Game
