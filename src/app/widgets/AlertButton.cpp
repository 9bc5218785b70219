/*
 * Keeps a dialog button's caption edge in step with its enabled state, through two colour methods
 * that subclasses override.
 */
#include "app/widgets/AlertButton.h"

#include "app/data/DataConstant.h"

namespace Game {

ZDLocalizedText& AlertButton::ButtonTitleText() {
    // The search runs only while nothing is cached. If it finds no child, a label is made and put
    // under this button, so the reference returned is valid.
    if (!_buttonTitleText && !(_buttonTitleText = Find<ZDLocalizedText>("ButtonTitle"))) {
        _buttonTitleText = ZDLocalizedText::Create("title");
        _buttonTitleText->Node().SetParent(Node());
    }
    return *_buttonTitleText;
}

void AlertButton::SetEnabled(bool enabled) {
    ZDButton::SetEnabled(enabled);
    if (Outline* outline = ButtonTitleText().GetOutline()) {
        outline->EffectColor = GetButtonTitleOutline(enabled);
    }
    if (Shadow* shadow = ButtonTitleText().GetShadow()) {
        shadow->EffectColor = GetButtonTitleShadow(enabled);
    }
}

Color AlertButton::GetButtonTitleOutline(bool enabled) const {
    return enabled ? DataConstant::GreenOutlineColor : DataConstant::GrayOutlineColor;
}

}  // namespace Game
