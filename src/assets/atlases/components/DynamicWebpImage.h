#pragma once

#include "assets/atlases/DynamicAtlasMgr.h"
#include "assets/pictures/components/PictureComponent.h"

namespace Game {

/// Places a picture in a dynamic atlas and shows it on an image.
class DynamicWebpImage : public PictureComponent {
public:
    /// With `isSet`, an active object shows another picture at once.
    void SetWebpFile(DataAssetPtr webpFile, bool isNeedResize = false, bool isSet = true);
    void SetNativeSize();
    void RemoveImage(bool clearRange);
    /// Gives the placement back for a group that removes its images together; the image goes on showing it.
    void GroupRemoveImage(bool clearRange);
    /// Shows the whole picture without an atlas, as a template is edited, or takes the border of what shows.
    void EditorSetSprite();
    void Expose(Fields& fields) override;

private:
    SpritePtr Take() override;
    void GiveBack(const Sprite& sprite) override;
    void OnShown() override;

    DynamicAtlasType _atlasType = DynamicAtlasType::View;
    Border _defaultBorder;
    Vec2 _pivot = WebpUtil::kCenter;
    int _reduceOffset = 0;
    bool _isNeedResize = false;
    bool _clearsRange = true;
};

/// The same for a sprite renderer.
class DynamicWebpRenderer : public DynamicWebpImage {
public:
    void SetWebpFile(DataAssetPtr webpFile) { WebpFile = std::move(webpFile); }
};

}  // namespace Game
