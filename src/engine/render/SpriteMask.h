#pragma once

#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The shape inside or outside which renderers show, as their MaskInteraction says. A mask in a sorting group
/// reaches only that group.
class SpriteMask final : public Component {
public:
    /// With a custom range, it reaches only what sorts after the back and no later than the front.
    bool IsCustomRangeActive = false;
    std::string BackSortingLayer{SortingLayer::kDefault};
    int BackSortingOrder = 0;
    std::string FrontSortingLayer{SortingLayer::kDefault};
    int FrontSortingOrder = 0;

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    bool Reaches(int layerRank, int order) const;
    Mesh Shape() const;

    void Expose(Fields& fields) override;

private:
    SpritePtr _sprite;
};

}  // namespace Engine
