#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "framework/widgets/ZDNode.h"

namespace Zendal3D {

/// A node that shows a sprite in a canvas.
class ZDImage : public ZDNode {
public:
    static Ref<ZDImage> Create(std::string_view name = {}) { return CreateWidget<ZDImage>(name, "ZDImage"); }
    static Ref<ZDImage> CreateWithAtlasName(std::string_view atlasName, std::string_view name = {});
    static Ref<ZDImage> CreateWithFileName(std::string_view fileName, std::string_view name = {});

    void InitWithAtlasName(std::string_view atlas) { SetAtlasName(atlas); }
    void InitWithFileName(std::string_view file);

    /// Added on first use.
    Image& GetImage() { return *Node().GetOrAdd<Image>(); }
    SpritePtr GetSprite() { return GetImage().GetSprite(); }
    /// Also gives the node the sprite's size.
    void SetSprite(const SpritePtr& sprite);
    std::string AtlasName() const { return _atlasName.value_or(""); }
    /// Shows the sprite of that name from the loaded sheets, when there is one; an empty name shows none.
    void SetAtlasName(std::string_view atlasName);

    float Opacity() override { return GetImage().Alpha(); }
    void SetOpacity(float opacity) override { GetImage().SetAlpha(opacity); }
    /// A second opacity, apart from the colour's.
    float Alpha() { return GetImage().RendererAlpha; }
    void SetAlpha(float alpha) { GetImage().RendererAlpha = alpha; }

protected:
    void OnDestroy() override;

private:
    std::optional<std::string> _atlasName;
};

}  // namespace Zendal3D
