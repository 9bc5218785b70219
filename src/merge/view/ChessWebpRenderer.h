#pragma once

#include "engine/render/SpriteRenderer.h"
#include "merge/view/ChessPicture.h"

namespace Game {

/// A merge item's picture in the world, on the sprite renderer beside it.
class ChessWebpRenderer final : public ChessPicture {
public:
    Ref<SpriteRenderer> GetSpriteRenderer() const { return Child<SpriteRenderer>("."); }

    /// An item of a producer that the player used lately keeps its packed picture, for the next one it makes.
    void ReleaseSprite() override;

private:
    const SpritePtr& Shown() const override { return GetSpriteRenderer()->GetSprite(); }
    void Show(SpritePtr sprite) override { GetSpriteRenderer()->SetSprite(std::move(sprite)); }
    bool ShowsWhenMade() const override { return true; }
};

}  // namespace Game
