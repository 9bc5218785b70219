#pragma once

#include "match3/view/board/BoardFamily.h"
#include "match3/view/obstacles/blocks/ElementChocolateNode.h"
#include "match3/view/obstacles/blocks/ElementShelfNode.h"

namespace Game {

/// The rules of the obstacles whose cells go together: a slab of chocolate with its first finished square, and a shelf
/// with its last plate.
class LinkedObstacles final : public BoardFamily {
public:
    void Init() override;

private:
    void ClearChocolate(const Ref<ElementChocolateNode>& node);
    /// Ends one square, and passes the end on to the squares around it.
    void ClearLinkdedButtons(const Ref<ElementChocolateNode>& node);

    void ClearShelf(const Ref<ElementShelfNode>& node);
    void ClearPlate(const Ref<ElementShelfNode>& node);
    void BreakShelfCell(const Ref<ElementNode>& node);

    /// Takes an element out of the run of hits that it may be in, and keeps further hits off it.
    void Doom(const Ref<ElementNode>& node);
};

}  // namespace Game
