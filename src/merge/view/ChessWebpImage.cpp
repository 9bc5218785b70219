#include "merge/view/ChessWebpImage.h"

#include "app/data/DataManager.h"
#include "merge/state/MergeData.h"

namespace Game {

void ChessWebpImage::ShowDiscovered(int chessId, ChessStatus status) {
    constexpr float kSeenOpacity = 0.4f;
    Node().SetActive(status != ChessStatus::Lock);
    if (status != ChessStatus::Lock) {
        SetChessId(chessId);
        GetImage()->SetAlpha(status == ChessStatus::Appear ? kSeenOpacity : 1);
    }
}

void ChessWebpImage::UpdateSpriteByphase() {
    if (DataManager::GetMergeData().IsInLastProductList(ChessId())) {
        Show(nullptr);
        return;
    }
    ChessPicture::UpdateSpriteByphase();
}

}  // namespace Game
