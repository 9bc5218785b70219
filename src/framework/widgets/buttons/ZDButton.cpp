/*
 * Turns pointer events into presses and clicks for a button whose faces are child images found by
 * name. Down, exit, enter and up lead to Selected or Unselected, which choose the face and leave
 * the scale to PlayPress; a click gives its feedback and then goes through Activate. ShowAction
 * and HiddenAction each kill the other's sequence and block input until their own is complete.
 * Presses and pops share _originalScale as the full size.
 */
#include "framework/widgets/buttons/ZDButton.h"

#include "framework/widgets/WidgetHooks.h"
#include "framework/widgets/behaviours/BreathingEffect.h"
#include "framework/widgets/behaviours/PopTweens.h"
#include "framework/widgets/pictures/ZDSpriteAtlasCache.h"

namespace Zendal3D {
namespace {

constexpr float kPressedScale = 0.92f;
constexpr float kPressSeconds = 0.1f;

// A face without a sprite counts as missing, so that the button never swaps to a blank picture.
ZDImage* IfItHasSprite(ZDImage* face) {
    return face && face->GetSprite() ? face : nullptr;
}

}  // namespace

void ZDButton::Awake() {
    // A button that its template scales comes back to that size after a press.
    if (ScaleX() > 0) {
        _originalScale = ScaleX();
    }
}

void ZDButton::Init(std::string_view normalImage, std::string_view selectedImage, std::string_view disabledImage) {
    const auto apply = [this](std::string_view name, void (ZDButton::*set)(const SpritePtr&)) {
        if (const SpritePtr sprite = name.empty() ? nullptr : ZDSpriteAtlasCache::Instance().GetSpriteAtlas(name)) {
            (this->*set)(sprite);
        }
    };
    apply(normalImage, &ZDButton::SetNormalImage);
    apply(selectedImage, &ZDButton::SetSelectedImage);
    apply(disabledImage, &ZDButton::SetDisabledImage);
}

void ZDButton::SetNormalImage(const SpritePtr& sprite) {
    ZDImage& image = EnsureFace("NormalImage", true);
    image.SetSprite(sprite);
    // Read after the sprite is set, because the button is to take the new sprite's size.
    ContentSize = image.ContentSize;
    UiComponent::RectOf(Node()).SetSizeDelta(ContentSize);
}

ZDImage* ZDButton::Face(std::string_view name) const {
    return Find<ZDImage>(name).Get();
}

// The `active` flag applies only to a face made here; one that exists keeps its state.
ZDImage& ZDButton::EnsureFace(std::string_view name, bool active) {
    if (ZDImage* face = Face(name)) {
        return *face;
    }
    ZDImage& face = *ZDImage::Create(name);
    face.Node().SetParent(Node());
    face.SetActive(active);
    return face;
}

void ZDButton::ShowOnly(const ZDImage* face) {
    // Faces that were never made are skipped, and a null `face` hides all that exist.
    for (ZDImage* candidate : {NormalImage(), SelectedImage(), DisabledImage()}) {
        if (candidate) {
            candidate->SetActive(candidate == face);
        }
    }
}

void ZDButton::UpdateImagesVisibility() {
    ShowOnly(!_enabled && IfItHasSprite(DisabledImage()) ? DisabledImage() : NormalImage());
}

void ZDButton::SetEnabled(bool enabled) {
    _enabled = enabled;
    UpdateImagesVisibility();
}

void ZDButton::SetOriginalScale(float scale) {
    _originalScale = scale;
    SetScale(scale);
}

void ZDButton::Activate() {
    if (TakesInput()) {
        OnClickedEvent.Run();
    }
}

void ZDButton::Selected() {
    // Down and enter can both ask for the same press; the second must not restart the tween.
    if (_isSelected) {
        return;
    }
    _isSelected = true;
    if (const ZDImage* face = IfItHasSprite(SelectedImage())) {
        ShowOnly(face);
    }
    PlayPress(true);
}

void ZDButton::Unselected() {
    if (_isSelected) {
        _isSelected = false;
        UpdateImagesVisibility();
        PlayPress(false);
    }
}

void ZDButton::PlayPress(bool pressed) {
    if (_clickTransition != ClickTransition::Scale) {
        return;
    }
    _selectedAction.Kill();
    // Has to come before the press tween is made: both breathing calls kill the object's tweens
    // and would take it along.
    if (auto* breathing = EnabledOn<BreathingEffect>(Node())) {
        pressed ? breathing->StopBreathEffect() : breathing->StartBreathEffect();
    }
    // A button of scale 1.5 shrinks to 1.38 and returns to 1.5. The tween is unscaled, so presses
    // still show while game time stands still.
    _selectedAction = Tween::Scale(Node(), _originalScale * (pressed ? kPressedScale : 1), kPressSeconds).Unscaled();
}

void ZDButton::StopSelectedAction() {
    _selectedAction.Kill();
    SetScale(_originalScale);
}

void ZDButton::ShowAction() {
    if (_showSequence.IsActive()) {
        return;
    }
    _dismissSequence.Kill();
    SetActive(true);
    Interactable = false;
    // PopTweens::In fades from the present opacity, so a full fade has to start from 0 here.
    SetOpacity(0);
    _showSequence = PopTweens::In(Node(), _originalScale).OnComplete(Bind(this, [this] { Interactable = true; }));
}

void ZDButton::HiddenAction() {
    // A button that is hidden or already on its way out is left alone.
    if (_dismissSequence.IsActive() || !Active()) {
        return;
    }
    _showSequence.Kill();
    Interactable = false;
    _dismissSequence = PopTweens::Out(Node()).OnComplete(Bind(this, [this] { Interactable = true; }));
}

void ZDButton::StopAllActions() {
    // Both states are read before anything is stopped, as the kills below would wipe them out.
    const bool wasHiding = _dismissSequence.IsActive();
    const bool wasShowing = _showSequence.IsActive();
    ZDNode::StopAllActions();
    _dismissSequence.Kill();
    _showSequence.Kill();
    if (wasHiding || wasShowing) {
        // Jumps to where the broken-off pop was heading: 0 and inactive for a hide, full size and
        // opaque for a show. Input is unblocked either way, so a hidden button is ready for its
        // next show.
        SetScale(wasShowing ? _originalScale : 0);
        SetOpacity(wasShowing ? 1 : 0);
        Interactable = true;
        SetActive(wasShowing);
    }
}

void ZDButton::OnPointerClick(const PointerEventData&) {
    // A refused click is silent too: no sound, no pulse, no event.
    if (!TakesInput()) {
        return;
    }
    if (!_mute) {
        WidgetHooks::Instance().PlayButtonSound();
    }
    if (!_noShake) {
        WidgetHooks::Instance().PulseButton();
    }
    Activate();
}

void ZDButton::OnPointerDown(const PointerEventData&) {
    if (TakesInput()) {
        _isPointerDown = true;
        Selected();
    }
}

void ZDButton::OnPointerUp(const PointerEventData&) {
    // Does not ask TakesInput, so a button that was disabled during the press still gets its size
    // and face back.
    if (_isPointerDown) {
        _isPointerDown = false;
        Unselected();
    }
}

void ZDButton::OnPointerEnter(const PointerEventData&) {
    // _isPointerDown outlives an exit, so a finger that slides off and back presses again, while
    // mere hovering does nothing.
    if (TakesInput() && _isPointerDown) {
        Selected();
    }
}

void ZDButton::OnPointerExit(const PointerEventData&) {
    if (TakesInput() && _isPointerDown) {
        Unselected();
    }
}

void ZDButton::Expose(Fields& fields) {
    fields("transition", _clickTransition);
    fields("mute", _mute);
    fields("noShake", _noShake);
    fields("onClick", OnClickedEvent);
}

}  // namespace Zendal3D
