#pragma once

#include <map>

#include "assets/pictures/WebpUtil.h"

namespace Game {

/// One WebP sheet with the tables that cut it into sprites. It stands on the root of an atlas template.
class WebpAtlas final : public Component {
public:
    DataAssetPtr WebpFile;
    int RefCount = 0;
    /// A long-lived atlas, which holds one user of its own and whose sheet is not pooled.
    bool IsCompress = false;

    bool IsInited() const { return _isInited; }
    std::string GetWebpAtlasName() const { return WebpFile ? WebpFile->Name : std::string(); }

    /// Decodes the sheet and cuts its sprites, once.
    void InitAtlas();
    SpritePtr GetSprite(const std::string& name) const;
    /// These three are in the sheet's pixels as it was authored.
    Rect GetSpriteRect(const std::string& name) const;
    Vec2 GetSpritePivot(const std::string& name) const;
    Border GetSpriteBorder(const std::string& name) const;

    /// The device's decode scale, which the sheet was decoded at.
    static float GetScale();
    void RetainRef() { ++RefCount; }
    void ReleaseRef() { --RefCount; }
    void ClearRef() { RefCount = 0; }

    /// The renderer keeps plain pixels, so the sheet stays as it was decoded whatever `highQuality` says.
    void SetCompress(bool highQuality);
    void RemoveTexture() { _texture.reset(); }
    /// Forgets the sprites and gives the sheet back.
    void ClearAtlas();

    void Expose(Fields& fields) override;

private:
    void OnDestroy() override;

    /// x, y, width and height.
    std::map<std::string, Vec4> _imageSheet;
    std::map<std::string, Vec2> _pivots;
    std::map<std::string, Border> _borders;
    int _maxWidth = 1;
    TexturePtr _texture;
    std::map<std::string, SpritePtr> _sprites;
    bool _isInited = false;
};

}  // namespace Game
