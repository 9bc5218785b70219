/*
 * Tells which places in the drawing order a mask reaches, and makes its shape as a mesh, which is
 * empty without a sprite.
 */
#include "engine/render/SpriteMask.h"

#include "engine/scene/Fields.h"

namespace Engine {

bool SpriteMask::Reaches(int layerRank, int order) const {
    // Pairs compare by layer first, then by order. From Default 0 to Default 5, order 0 is out and
    // order 5 is in.
    const std::pair place{layerRank, order};
    return !IsCustomRangeActive || (place > std::pair(SortingLayer::Rank(BackSortingLayer), BackSortingOrder) &&
                                    place <= std::pair(SortingLayer::Rank(FrontSortingLayer), FrontSortingOrder));
}

Mesh SpriteMask::Shape() const {
    Mesh mesh;
    if (_sprite) {
        mesh.AddSprite(*_sprite, _sprite->Around(_sprite->Size()), Color::White());
    }
    return mesh;
}

void SpriteMask::Expose(Fields& fields) {
    fields("sprite", _sprite);
    fields("isCustomRangeActive", IsCustomRangeActive);
    fields("backSortingLayer", BackSortingLayer);
    fields("backSortingOrder", BackSortingOrder);
    fields("frontSortingLayer", FrontSortingLayer);
    fields("frontSortingOrder", FrontSortingOrder);
}

}  // namespace Engine
