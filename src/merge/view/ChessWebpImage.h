#pragma once

#include "engine/ui/Image.h"
#include "merge/config/MergeEnums.h"
#include "merge/view/ChessPicture.h"

namespace Game {

/// A merge item's picture in the interface, on the image beside it.
class ChessWebpImage final : public ChessPicture {
public:
    Ref<Image> GetImage() const { return Child<Image>("."); }
    /// Hides an item that the player has never met, and fades one that they have only seen.
    void ShowDiscovered(int chessId, ChessStatus status);

private:
    void Show(SpritePtr sprite) override { GetImage()->SetSprite(std::move(sprite)); }
};

}  // namespace Game
