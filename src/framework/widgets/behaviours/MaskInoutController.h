#pragma once

#include "engine/render/SpriteRenderer.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// Lets a clip switch two sets of sprites in and out of the sprite masks.
class MaskInoutController final : public Component {
public:
    using Sprites = std::vector<Ref<SpriteRenderer>>;

    static void MaskTurn(const Sprites& sprites, SpriteMaskInteraction maskInteraction);
    void MaskTurnToNone();
    void MaskTurnToInside() { MaskTurn(_toInSprites, SpriteMaskInteraction::VisibleInsideMask); }
    void MaskTurnToOutside() { MaskTurn(_toOutSprites, SpriteMaskInteraction::VisibleOutsideMask); }
    void MaskTurnInOutSide();

    void Expose(Fields& fields) override;

private:
    Sprites _toOutSprites;
    Sprites _toInSprites;
};

/// Does the same for each child whose name begins with a digit.
class MaskReplayController final : public Component {
public:
    void ReplayTurnToNone() { ForNumberedChildren(&MaskInoutController::MaskTurnToNone); }
    void ReplayTurnInOutSide() { ForNumberedChildren(&MaskInoutController::MaskTurnInOutSide); }

    void Expose(Fields& fields) override;

private:
    void ForNumberedChildren(void (MaskInoutController::*turn)());
};

}  // namespace Zendal3D
