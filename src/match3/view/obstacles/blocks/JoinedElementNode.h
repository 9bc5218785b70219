#pragma once

#include "match3/view/covers/CornerPieces.h"
#include "match3/view/obstacles/ElementObstacleNode.h"

namespace Game {

class TilePage;

/// One cell of a block, with four corner pictures that join it to the others.
class JoinedElementNode : public ElementObstacleNode {
public:
    /// Chooses the corner pictures anew.
    virtual void Reload(const TilePage& page) = 0;
    const CornerStyle::Pieces& PieceIndices() const { return _corners.Indices(); }
    /// Corners reach under the neighbouring cells, so a cell must not be sorted as a group of its own.
    void SetOrder(int) override {}

protected:
    /// A piece's picture is `prefix` followed by its number.
    void Join(std::string_view prefix, const CornerStyle& style, const std::function<bool(TilePos)>& isOfBlock);

private:
    CornerPieces _corners;
};

}  // namespace Game
