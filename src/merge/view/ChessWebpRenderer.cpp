/*
 * Clears the sprite when the picture is released; the item id stays, so UpdateSprite can bring it
 * back.
 */
#include "merge/view/ChessWebpRenderer.h"

#include "app/data/DataManager.h"
#include "merge/state/MergeData.h"

namespace Game {

void ChessWebpRenderer::ReleaseSprite() {
    if (DataManager::GetMergeData().IsInLastProductList(ChessId())) {
        Show(nullptr);
        return;
    }
    ChessPicture::ReleaseSprite();
}

}  // namespace Game
