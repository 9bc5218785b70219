#pragma once

#include "engine/render/SpriteRenderer.h"
#include "merge/view/ChessPicture.h"

namespace Game {

/// A merge item's picture in the world, on the sprite renderer beside it.
class ChessWebpRenderer final : public ChessPicture {
public:
    Ref<SpriteRenderer> GetSpriteRenderer() const { return Child<SpriteRenderer>("."); }

private:
    void Show(SpritePtr sprite) override { GetSpriteRenderer()->SetSprite(std::move(sprite)); }
};

}  // namespace Game
