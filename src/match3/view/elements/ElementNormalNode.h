#pragma once

#include "match3/view/elements/ElementNode.h"

namespace Game {

/// The view of a plain piece, which glows in a hint and while a rainbow holds it.
class ElementNormalNode final : public ElementNode {
public:
    void RunHintAction(TileDirection direction) override;
    void StopHintAction() override;
    void WaitingExplode();
    /// Shrinks, and grows again in the colour that the element has been given.
    void ReloadElement();

private:
    void InitElementNode() override;
    /// Made on first use, since most pieces never need it.
    SpriteRenderer& ShowGlow(float opacity);

    Ref<SpriteRenderer> _glow;
    Tween _hintGlowAction;
};

}  // namespace Game
