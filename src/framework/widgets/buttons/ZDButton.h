#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/widgets/pictures/ZDImage.h"

namespace Zendal3D {

NAMED_ENUM(ClickTransition, None = 0, Scale);

/// The push button: it shrinks while pressed, sounds and pulses on a click, and has a face for each state.
class ZDButton : public ZDNode,
                 public IPointerClickHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    Event<> OnClickedEvent;
    /// False while the button pops in or out, or while a caller blocks it.
    bool Interactable = true;

    /// Takes the three faces from the loaded sheets; a name that finds no sprite changes nothing.
    void Init(std::string_view normalImage, std::string_view selectedImage, std::string_view disabledImage);
    ZDImage* NormalImage() const { return Face("NormalImage"); }
    ZDImage* SelectedImage() const { return Face("SelectedImage"); }
    ZDImage* DisabledImage() const { return Face("DisabledImage"); }
    /// Also gives the button the sprite's size.
    void SetNormalImage(const SpritePtr& sprite);
    void SetSelectedImage(const SpritePtr& sprite) { EnsureFace("SelectedImage", false).SetSprite(sprite); }
    void SetDisabledImage(const SpritePtr& sprite) { EnsureFace("DisabledImage", false).SetSprite(sprite); }

    /// Greys the button out and blocks it. The component's own switch is `Enable`.
    virtual void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    bool IsSelected() const { return _isSelected; }
    float OriginalScale() const { return _originalScale; }
    void SetOriginalScale(float scale);

    /// Raises the click event, if the button takes input.
    virtual void Activate();
    virtual void Selected();
    virtual void Unselected();
    void StopSelectedAction();
    virtual void ShowAction();
    virtual void HiddenAction();
    /// Leaves a button that was popping in shown, and one that was popping out hidden.
    void StopAllActions() override;

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void Expose(Fields& fields) override;

protected:
    void Awake() override;
    ZDImage& EnsureFace(std::string_view name, bool active);

private:
    bool TakesInput() const { return IsActiveAndEnabled() && _enabled && Interactable; }
    ZDImage* Face(std::string_view name) const;
    void ShowOnly(const ZDImage* face);
    void UpdateImagesVisibility();
    void PlayPress(bool pressed);

    bool _enabled = true;
    ClickTransition _clickTransition = ClickTransition::Scale;
    bool _mute = false;
    bool _noShake = false;
    bool _isSelected = false;
    bool _isPointerDown = false;
    float _originalScale = 1;
    Tween _showSequence;
    Tween _dismissSequence;
    Tween _selectedAction;
};

}  // namespace Zendal3D
