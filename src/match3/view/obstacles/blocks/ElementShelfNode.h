#pragma once

#include "match3/view/obstacles/blocks/JoinedElementNode.h"

namespace Game {

/// One cell of a shelf, with its plate.
class ElementShelfNode final : public JoinedElementNode {
public:
    bool IsSameShelf(TilePos cell, const TilePage& page) const;
    void Reload(const TilePage& page) override;
    void UpdateElementSprite() override { ShowPicture(Data().Level > ElementLevel::Lv1 ? "ShelfAtlas-Plate" : ""); }
};

}  // namespace Game
