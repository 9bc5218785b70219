/*
 * Declares a world sprite node that holds no state of its own: sprite, flips, colour and sorting
 * all live in its SpriteRenderer. Each accessor reaches that through GetSpriteRenderer, so even a
 * getter may add the component, which is why the getters are not const.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "framework/widgets/ZDNode.h"

namespace Zendal3D {

/// A node that shows a sprite in the world.
class ZDSprite : public ZDNode {
public:
    static Ref<ZDSprite> Create(std::string_view name = {}) { return CreateWidget<ZDSprite>(name, "ZDSprite"); }
    static Ref<ZDSprite> CreateWithAtlasName(std::string_view atlasName, std::string_view name = {});
    static Ref<ZDSprite> CreateWithFileName(const std::string& fileName, std::string_view name = {});
    // Answers null for a null sprite, so check the result before use.
    static Ref<ZDSprite> CreateWithSprite(const SpritePtr& sprite);

    // Unlike SetAtlasName alone, this first puts the renderer in the Simple draw mode.
    void InitWithAtlasName(std::string_view atlas);
    void InitWithFileName(const std::string& file);

    /// Added on first use.
    SpriteRenderer& GetSpriteRenderer() { return *Node().GetOrAdd<SpriteRenderer>(); }
    SpritePtr GetSprite() { return GetSpriteRenderer().GetSprite(); }
    void SetSprite(const SpritePtr& sprite);
    /// Shows the sprite of that name from the loaded sheets, when there is one.
    void SetAtlasName(std::string_view atlasName);
    void SetAtlas(std::string_view atlas) { SetAtlasName(atlas); }
    bool FlipX() { return GetSpriteRenderer().FlipX; }
    void SetFlipX(bool flip) { GetSpriteRenderer().FlipX = flip; }
    bool FlipY() { return GetSpriteRenderer().FlipY; }
    void SetFlipY(bool flip) { GetSpriteRenderer().FlipY = flip; }

    // Opacity is the alpha of the renderer's colour, so setting that colour elsewhere changes it
    // too.
    float Opacity() override { return GetSpriteRenderer().GetColor().a; }
    void SetOpacity(float opacity) override;
    void SetSortingLayerName(std::string_view layerName) override;
    void SetOrder(int order) override { GetSpriteRenderer().SetSortingOrder(order); }
};

}  // namespace Zendal3D
