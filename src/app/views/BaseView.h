#pragma once

#include <optional>
#include <set>
#include <string>

#include "app/views/AlertType.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "framework/Prelude.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/input/ZDEventKeyboard.h"

namespace Game {

/// How a popup comes and goes. The base animates Bounce, BgFade and TimeOut, and shows the others at once.
NAMED_ENUM(PopupStyle, None = 0, Bounce, BgFade, Custom, MoveOutLeft, MoveInLeft, MoveOutRight, MoveInRight, TimeOut);

/// The base of every popup: a dark "BlackMask" behind a "Container", shown and dismissed with an animation during
/// which its buttons are dead, and closed by "Container/Close", the back key or a tap outside.
class BaseView : public Component, public IKeyboardEvent {
public:
    static constexpr int MaskColorAlpha = 220;
    static constexpr float ShowActionDuration = 0.4f;
    static constexpr float DismissActionDuration = 0.25f;

    /// The catalogue key of the view's template.
    std::string AABKey;
    /// Raised once, when the view has gone, and then emptied.
    Event<BaseView*> OnAlertDidDismiss;

    void InitAlertType(AlertType alertType);
    AlertType GetAlertType() const { return _alertType; }
    void ClearOnAlertDidDismiss() { OnAlertDidDismiss.Clear(); }
    bool IsShowing() const { return _isShowing; }
    bool IsDismissing() const { return _isDismissing; }

    /// Runs on every show, before the animation: the place to refresh the content.
    virtual void ReinvokeInOnEnable();
    virtual void PlayPopupAnimation();
    /// Does nothing while the view animates.
    virtual void PlayDismissAnimaton();
    virtual void OnCloseClicked();
    bool OnKeyBackClicked() override;
    /// Whether the container takes touches. The component's own switch is `Enable`.
    virtual void SetEnabled(bool value);
    virtual bool IsButtonEnable() const { return _isInited && !IsAnimating(); }
    virtual void HideInFade() {}

    virtual void TopGoldMoveIn();
    virtual void TopGoldMoveOut();
    void ShowGoldTopBar();
    void TopLifeMoveIn();
    void TopLifeMoveOut();
    void ShowLifeTopBar();
    /// Inside a level the goals and moves hold the top of the screen, so the bars of a store wait under its popup,
    /// side by side in the middle.
    void PlaceTopBarsUnderPopup();

    void Expose(Fields& fields) override { fields("style", _popupStyle); }

protected:
    /// Puts the main camera back where the view found it, if the view moved it out: a view that plays its own
    /// dismissal calls it as that begins.
    void MoveCameraBack();
    /// Runs once in the life of an instance, before its first show. An override calls it first.
    virtual void StartInit();
    virtual void PlayShowSound() {}
    virtual void OnShowCompleted();
    virtual void OnDismissCompleted();
    /// Runs just before a kept instance is parked.
    virtual void OnRecycle() {}

    /// Whether the instance is kept for the next show.
    virtual bool IsNeedRecycle() const { return false; }
    /// Whether a tap on the mask closes the view, and whether any tap then does.
    virtual bool IsOutSideClose() const { return false; }
    virtual bool IsAnyClick() const { return false; }
    virtual bool IsNeedEscClick() const { return true; }
    /// How dark the mask grows. A view that opens over its own kind darkens the screen less, so the two do not
    /// turn it black.
    virtual float ShadeAlpha() const { return MaskColorAlpha / 255.0f; }
    /// Whether the main camera looks away from the scene while the view covers it.
    virtual bool IsCameraMoveOut() const { return false; }
    virtual std::string ShowSound() const { return {}; }
    virtual std::string DismissSound() const { return {}; }
    /// The seconds that the TimeOut style waits.
    virtual float GetPlayPopupTime() const { return 0; }
    virtual float GetDismissTime() const { return 0; }

    /// Runs `action` on a click on the ZDButton at that path, unless the view animates. Answers none when there is
    /// no such button, or when the path is bound already.
    Ref<ZDButton> BindButton(std::string_view btnName, Action<> action);
    /// The same for a plain button.
    void InitButton(std::string_view btnName, Action<> action);
    void EnableKeyboard();
    void DisableKeyboard();
    Ref<GraphicRaycaster> GetRaycaster() const;
    bool IsAnimating() const { return _isShowing || _isDismissing; }
    /// Closes at once, without the dismissal animation, and then runs what `request` held: the view that follows
    /// opens over no fading one. The handlers are copied first, since closing may clear them.
    void LeaveFor(const Event<>& request);

    /// Slides a bar in from `distance` to the left of its home, which it first takes from where the bar is.
    void MoveBarIn(std::string_view path, std::optional<float>& homeX, int distance);
    void MoveBarOut(std::string_view path, int distance);

    void Start() override { InitOnce(); }
    void OnEnable() override { EnableKeyboard(); }
    void OnDisable() override { DisableKeyboard(); }
    void Update() override;
    void OnDestroy() override;

    bool _isInited = false;
    bool _isShowing = false;
    bool _isDismissing = false;
    /// Multi-touch was on when the show began, and comes back after the dismissal.
    bool _multiTouchEnabled = false;
    PopupStyle _popupStyle = PopupStyle::None;
    AlertType _alertType = AlertType::None;
    Ref<GameObject> _blackMask;
    Ref<GameObject> _container;
    Ref<CanvasGroup> _containerCanvasGroup;
    std::optional<float> _defaultGoldXd;
    std::optional<float> _defaultGoldXdGame;
    std::optional<float> _defaultLifeX;

private:
    void InitOnce();
    Action<> Guarded(std::string_view btnName, Action<> action);
    Ref<Image> MaskImage() const;
    /// The style to play: None when the template lacks what the chosen one needs.
    PopupStyle PlayableStyle() const;
    Tween ShowSequence(PopupStyle style);
    Tween DismissSequence(PopupStyle style);
    void ShowBar(std::string_view path, std::optional<float> homeX);
    void MoveCameraOut();

    bool _keyboardEnabled = false;
    std::set<std::string, std::less<>> _boundButtons;
    /// Held while this view has moved the camera out.
    std::optional<Vec3> _defaultCameraPos;
    Tween _dismissal;
};

}  // namespace Game
