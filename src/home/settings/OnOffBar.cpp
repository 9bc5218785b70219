/*
 * Keeps a switch's state and draws it, at once from SetOnOff or over 0.2 seconds after a tap.
 */
#include "home/settings/OnOffBar.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game {

void OnOffBar::Awake() {
    // The knob's place in the layout is the on end, and its mirror image the off end. Until this
    // has run both are 0.
    _defaultX = Child("Lump")->LocalPosition().x;
    Get<ZDButton>()->OnClickedEvent.Add(Bind(this, &OnOffBar::OnOffClick));
}

void OnOffBar::SetOnOff(bool isOn) {
    _status = isOn;
    Show(isOn ? 1 : 0);
}

void OnOffBar::OnOffClick() {
    constexpr float kPlayTime = 0.2f;
    _status = !_status;
    Tween::Value(Child("Lump"), _status ? 0 : 1, _status ? 1 : 0, kPlayTime, [this](float share) {
        Show(share);
    }).Ease(Ease::OutBack);
    OnChange(_status);
}

void OnOffBar::Show(float share) const {
    Child("Lump")->SetLocalX(Lerp(-_defaultX, _defaultX, share));
    // OutBack runs past its target, so the fill is clamped.
    Child<Image>("GreenBar")->FillAmount = Clamp01(share);
}

}  // namespace Game
