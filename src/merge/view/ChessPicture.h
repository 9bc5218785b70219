#pragma once

#include "engine/render/Sprite.h"
#include "framework/Prelude.h"

namespace Game {

/// Shows a merge item by id. All items of one kind share one sprite, which is loaded in the frame that first needs it.
class ChessPicture : public Component {
public:
    int ChessId() const { return _chessId; }

    void SetChessId(int id);
    /// Phase 0 is the plain look.
    void SetChessId(int id, int phase);
    void SetChessId(int id, bool isFinishRequire);
    void SetOpenJboxChessId(int id);
    /// Shows another picture than the item's own, by its key.
    void UpdateSprite(std::string_view assetKey) { Show(Sprite::Load(assetKey)); }
    void UpdateSprite() { SetChessId(_chessId); }
    void ReleaseSprite() { Show(nullptr); }

    void Expose(Fields& fields) override { fields("chessId", _chessId); }

protected:
    virtual void Show(SpritePtr sprite) = 0;
    void Awake() override;

private:
    void ShowLook(int id, const std::string& key);

    int _chessId = -1;
};

}  // namespace Game
