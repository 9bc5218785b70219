#pragma once

#include "app/views/AlertType.h"
#include "assets/atlases/ZDResLoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/widgets/input/ZDEventKeyboard.h"
#include "framework/widgets/pictures/ZDImage.h"

namespace Game {

NAMED_ENUM(AlertAnimation, None = 0, ScaleUp, FromTop);

struct ZDAlertOptions {
    bool KeyBackCloseAlert = true;
    bool TouchOutsideClose = true;
    /// Where the container rests.
    Vec2 AlertOffset{};
    bool Mute = false;
};

/// The older base of dialogs: a "ShadowLayer" behind a "Container". Its creator calls Init and shows it under a node
/// of its choice. A dialog can hand the screen to another and take it back. Requests during an animation are dropped.
class ZDAlertBase : public ZDNode, public IPointerClickHandler, public IKeyboardEvent {
public:
    static constexpr float ShowActionDuration = 0.4f;
    static constexpr float DismissActionDuration = 0.25f;

    AlertType Type = AlertType::None;
    AlertAnimation DefaultAnimation = AlertAnimation::ScaleUp;
    ZDAlertOptions AlertOptions;
    /// The dialog that pushed this one.
    Ref<ZDAlertBase> ParentAlert;
    // None of these is raised while a dialog hides for one that it pushed, or comes back from it.
    Event<ZDAlertBase*> OnAlertWillShow;
    Event<ZDAlertBase*> OnAlertDidShow;
    Event<ZDAlertBase*> OnAlertWillDismiss;
    Event<ZDAlertBase*> OnAlertDidDismiss;

    virtual void Init();
    const Ref<ZDImage>& ShadowLayer() const { return _shadowLayer; }
    const Ref<ZDNode>& Container() const { return _container; }
    /// From a push until this dialog is shown again, even when the pushed one has gone meanwhile.
    bool IsPushBack() const { return !_pushAlert.GetLifeline().IsEmpty(); }
    bool IsFromPush() const { return static_cast<bool>(ParentAlert); }
    virtual void SetEnabled(bool value);

    void ShowInNode(const Ref<GameObject>& parent) { ShowInNode(parent, DefaultAnimation); }
    virtual void ShowInNode(const Ref<GameObject>& parent, AlertAnimation animation);
    void Dismiss() { Dismiss(DefaultAnimation); }
    virtual void Dismiss(AlertAnimation animation);
    virtual void PushAlert(const Ref<ZDAlertBase>& alert);
    virtual void PopAlert() { Dismiss(); }
    virtual void DismissAlert() { IsFromPush() ? PopAlert() : Dismiss(); }
    virtual void CloseButtonAction();
    /// A pool has taken the dialog.
    virtual void OnRecycle();

    bool OnKeyBackClicked() override;
    void OnPointerClick(const PointerEventData& eventData) final;
    void Expose(Fields& fields) override { fields("animation", DefaultAnimation); }

protected:
    virtual void LoadResources() {}
    /// Releases every sprite sheet that the dialog loaded through its loader.
    virtual void UnloadResources() { _resLoader.UnloadAllRes(); }
    virtual float AlertShadowOpacity() const { return 0.7f; }
    virtual float AlertContainerScale() const { return 1; }
    virtual void AlertDidShow();
    virtual void AlertDidDismiss();
    virtual void PlayShowAnimation(AlertAnimation animation);
    virtual void PlayDismissAnimation(AlertAnimation animation);
    virtual void OnAlertClicked() {}
    virtual void OnAlertClickedInside() {}
    virtual void OnAlertClickedOutside();

    void EnableKeyboard() { ZDEventKeyboard::Instance().AddListener(this); }
    void DisableKeyboard() { ZDEventKeyboard::TryRemoveListener(this); }
    void FadeShadow(bool isShown);
    /// Shows the WebP picture of the container's child at `webpImageKey`, when it has one.
    void LoadWebpTexture(std::string_view webpImageKey);

    /// The sprite sheets loaded for this dialog.
    ZDResLoader _resLoader;

    void OnEnable() override { EnableKeyboard(); }
    void OnDisable() override { DisableKeyboard(); }

private:
    bool IsAnimating() const { return _isShowing || _isDismissing; }
    /// The y at which the container is just above the dialog.
    float AboveTop() const { return (ContentSize.y + _container->Height()) / 2; }

    Ref<ZDImage> _shadowLayer;
    Ref<ZDNode> _container;
    Ref<ZDAlertBase> _pushAlert;
    bool _isEnabled = true;
    bool _isShowing = false;
    bool _isDismissing = false;
};

}  // namespace Game
