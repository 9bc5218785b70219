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
    /// An item of a producer that the player used lately shows no look by phase.
    void UpdateSpriteByphase() override;

private:
    const SpritePtr& Shown() const override { return GetImage()->GetSprite(); }
    void Show(SpritePtr sprite) override { GetImage()->SetSprite(std::move(sprite)); }
    bool ShowsWhenMade() const override { return false; }
};

}  // namespace Game
