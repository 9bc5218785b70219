#pragma once

#include "assets/atlases/DynamicAtlasMgr.h"

namespace Game {

/// Spells a number or a word in the world, with one sprite of a dynamic atlas for each character.
class WebpNumber3D final : public Component {
public:
    int Number = 0;
    std::string Text;
    /// Between characters, in pixels.
    float Padding = 0;

    void SetNumber(int number);
    void SetString(const std::string& text);
    void Reload();
    void MiddleAlign();
    void SetAlpha(float alpha);

    void Expose(Fields& fields) override;

private:
    DynamicAtlasType _dynamicAtlasType = DynamicAtlasType::Shop;
    std::string _prefixString;
    std::optional<Vec3> _defaultScale;
};

}  // namespace Game
