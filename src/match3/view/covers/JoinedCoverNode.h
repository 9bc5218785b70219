#pragma once

#include "match3/view/covers/CornerPieces.h"
#include "match3/view/covers/CoverNode.h"

namespace Game {

/// Carpet, jam, hay or brickwork: a cover that makes one surface with its neighbours. Each corner shows a piece
/// chosen by which of the three tiles around that corner carry the same cover.
class JoinedCoverNode final : public CoverNode {
public:
    static bool Joins(TileCoverType type);

    void UpdateCoverSprite() override {}
    void Reload(TileSource page) override;

    const CornerStyle::Pieces& PieceIndices() const { return _corners.Indices(); }

private:
    /// A cover that has begun to break no longer counts.
    bool IsJoinedTo(TileSource page, TilePos step) const;
    void ShowPieces(CornerPieces& pieces, const CornerStyle::Pieces& indices);
    void UpdateJoints(TileSource page);
    void UpdateBubble(bool isShown);

    CornerPieces _corners;
    /// Where two carpets touch only at an upper corner.
    CornerPieces _joints;
    Ref<ZDSprite> _bubbleSprite;
};

}  // namespace Game
