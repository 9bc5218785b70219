#pragma once

#include <array>

#include "match3/view/covers/CoverNode.h"

namespace Game {

/// Carpet, jam, hay or brickwork: a cover that makes one surface with its neighbours. Each corner shows a piece
/// chosen by which of the three tiles around that corner carry the same cover.
class JoinedCoverNode final : public CoverNode {
public:
    static bool Joins(TileCoverType type);

    void UpdateCoverSprite() override {}
    void Reload(TileSource page) override;

    /// The number of the piece in each corner, 0 for none: up left, up right, down left, down right.
    std::array<int, 4> PieceIndices() const;

private:
    struct Piece {
        Ref<ZDSprite> sprite;
        int index = 0;
    };

    /// A cover that has begun to break no longer counts.
    bool IsJoinedTo(TileSource page, TilePos step) const;
    void Show(Piece& piece, int index, TilePos toward);
    void UpdateBubble(bool isShown);

    std::array<Piece, 4> _corners;
    /// Where two carpets touch only at an upper corner.
    std::array<Piece, 2> _joints;
    Ref<ZDSprite> _bubbleSprite;
};

}  // namespace Game
