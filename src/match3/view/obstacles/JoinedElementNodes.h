#pragma once

// The obstacles whose cells are drawn as one block.

#include "match3/view/covers/CornerStyle.h"
#include "match3/view/obstacles/ElementObstacleNode.h"

namespace Game {

class TilePage;

/// One cell of a block, with four corner pictures that join it to the others.
class JoinedElementNode : public ElementObstacleNode {
public:
    /// Chooses the corner pictures anew.
    void Reload(const TilePage& page);
    /// The number of the piece in each corner, 0 for none.
    const CornerStyle::Pieces& PieceIndices() const { return _blockIndices; }

protected:
    virtual const CornerStyle& Style() const = 0;
    virtual bool IsJoinedTo(TilePos cell, const TilePage& page) const = 0;

private:
    void CreateBgSprite(int index, size_t corner);

    std::array<Ref<SpriteRenderer>, 4> _sprites;
    CornerStyle::Pieces _blockIndices{};
};

/// A square of a slab of chocolate. It smoulders at its last level, and the whole slab goes with it.
class ElementChocolateNode final : public JoinedElementNode {
public:
    /// The slab's end has reached this square.
    bool DidClearAll = false;

    /// Gives every square of a page the key of its slab's last cell as its `LinkedHead`.
    static void LinkGroups(const TilePage& page);

    /// Whether a square of this one's slab still stands on a cell.
    bool IsButton(TilePos cell, const TilePage& page) const;
    void UpdateElementSprite() override;
    void PlayDestroy();

protected:
    void InitElementNode() override;
    const CornerStyle& Style() const override;
    bool IsJoinedTo(TilePos cell, const TilePage& page) const override { return IsButton(cell, page); }
};

/// One cell of a shelf, with its plate.
class ElementShelfNode final : public JoinedElementNode {
public:
    bool IsSameShelf(TilePos cell, const TilePage& page) const;
    void UpdateElementSprite() override { ShowPicture(Data().Level > ElementLevel::Lv1 ? "ShelfAtlas-Plate" : ""); }

protected:
    const CornerStyle& Style() const override;
    bool IsJoinedTo(TilePos cell, const TilePage& page) const override { return IsSameShelf(cell, page); }
};

}  // namespace Game
