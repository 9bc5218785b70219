#pragma once

#include "assets/atlases/DynamicAtlasMgr.h"
#include "framework/widgets/text/ZDUILabel.h"

namespace Game {

/// A sprite label whose characters come from a dynamic atlas.
class ZDWebpLabel final : public ZDUILabel {
public:
    void Expose(Fields& fields) override;

private:
    void Start() override { UpdateText(); }
    SpritePtr FindSprite(const std::string& name) const override;

    DynamicAtlasType _atlasType = DynamicAtlasType::View;
};

/// Shows the sprite "atlas-prefix-language" of an atlas that is already loaded, and follows the game's language.
class ZDLocalizedWebpRenderer final : public Component {
public:
    Action<> OnReloadFinish;

    void Reload();
    void ReloadWebp() const;
    void Expose(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string _webpAtlasKey;
    std::string _spritePrefix;
};

/// A word drawn as one sprite in the world, to be set in a row with others.
class WebpWord3D final : public Component {
public:
    float Padding = 0;

    float GetWordWidth() const;
    void Expose(Fields& fields) override { fields("padding", Padding); }
};

}  // namespace Game
