/*
 * Adds a glow sprite on top of a plain piece. A hint pulses it, a waiting piece holds it at full
 * opacity, and a reload hides it while the picture is swapped.
 */
#include "match3/view/elements/ElementNormalNode.h"

#include "match3/view/elements/ElementRes.h"

namespace Game {

void ElementNormalNode::InitElementNode() {
    UpdateElementSprite();
    if (_glow) {
        _glow->Node().SetActive(false);
    }
}

SpriteRenderer& ElementNormalNode::ShowGlow(float opacity) {
    if (!_glow) {
        _glow = AddSprite("ElementWaiting", Container(), 1);
    }
    // The picture is chosen again on every call, so a glow made before a reload still takes the
    // piece's present colour.
    _glow->SetSprite(ElementRes::GetElementSprite(fmt::format("Elements-NormalGlow_{0}", ToInt(Data().Color))));
    _glow->SetColor(Color::White().WithAlpha(opacity));
    _glow->Node().SetActive(true);
    return *_glow;
}

void ElementNormalNode::RunHintAction(TileDirection direction) {
    constexpr float kSeconds = 0.5f;
    if (IsHinting()) {
        return;
    }
    ElementNode::RunHintAction(direction);
    SpriteRenderer& glow = ShowGlow(0);
    // One cycle lasts 1.5 seconds: half a second up, half a second down and half a second dark.
    _hintGlowAction = Tween::Sequence(glow)
                          .Append(Tween::Fade(glow, 1, kSeconds).Ease(Ease::Linear))
                          .Append(Tween::Fade(glow, 0, kSeconds).Ease(Ease::Linear))
                          .AppendInterval(kSeconds)
                          .Loops(kForever);
}

void ElementNormalNode::StopHintAction() {
    ElementNode::StopHintAction();
    if (_hintGlowAction) {
        _hintGlowAction.Kill();
        _glow->Node().SetActive(false);
    }
}

void ElementNormalNode::WaitingExplode() {
    ShowGlow(1);
}

void ElementNormalNode::ReloadElement() {
    Tween::Sequence(this)
        .Append(Tween::Scale(this, 0.2f, 1 / 6.f))
        .AppendCallback(Bind(this, &ElementNormalNode::InitElementNode))
        .Append(Tween::Scale(this, 1.f, 0.25f).Ease(Ease::OutBack));
}

}  // namespace Game
