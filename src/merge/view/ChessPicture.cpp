/*
 * Turns an item id and a wanted look into a sprite, which subclasses put on their own target
 * through Show. The setters differ in the key they build, and all end in ShowLook.
 */
#include "merge/view/ChessPicture.h"

#include "merge/config/ChessConf.h"
#include "merge/state/MergeHelper.h"
#include "merge/state/MergeHooks.h"

namespace Game {

void ChessPicture::Awake() {
    if (_chessId != -1) {
        UpdateSprite();
    }
}

void ChessPicture::SetChessId(int id) {
    ShowLook(id, MergeHelper::GetSpritePathById(id));
}

void ChessPicture::SetChessId(int id, int phase) {
    ShowLook(id, phase == 0 ? MergeHelper::GetSpritePathById(id) : MergeHelper::GetSpritePathByPhase(id, phase));
}

void ChessPicture::SetChessId(int id, bool isFinishRequire) {
    ShowLook(id, MergeHelper::GetSpritePathByFinishRequire(id, isFinishRequire));
}

void ChessPicture::SetOpenJboxChessId(int id) {
    ShowLook(id, MergeHelper::GetSpritePathByOpenJBox(id));
}

void ChessPicture::ShowLook(int id, const std::string& key) {
    // The id is kept even if no sprite follows, so ChessId still answers it and UpdateSprite can
    // try again with the plain look.
    _chessId = id;
    // An event's own items are not in the merge game's table.
    if (const std::string picture = MergeHooks::EventPicture(id); !picture.empty()) {
        Show(Sprite::Load(picture));
        return;
    }
    Show(ChessConf::Get().IsErrorChess(id) ? nullptr : Sprite::Load(key));
}

}  // namespace Game
