/*
 * Shows an item's picture according to how far the player has discovered it.
 */
#include "merge/view/ChessWebpImage.h"

namespace Game {

void ChessWebpImage::ShowDiscovered(int chessId, ChessStatus status) {
    constexpr float kSeenOpacity = 0.4f;
    Node().SetActive(status != ChessStatus::Lock);
    if (status != ChessStatus::Lock) {
        SetChessId(chessId);
        // Both visible states set the opacity, so a faded image recovers.
        GetImage()->SetAlpha(status == ChessStatus::Appear ? kSeenOpacity : 1);
    }
}

}  // namespace Game
