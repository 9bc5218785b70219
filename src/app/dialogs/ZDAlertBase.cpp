/*
 * Runs a dialog through showing, shown, dismissing and dismissed, with the two animation flags
 * refusing requests in between. Show and Dismiss switch input off and start an animation, whose
 * end calls AlertDidShow or AlertDidDismiss. When A pushes B, A hides without its events, goes
 * inactive and shows B under the same parent; once B is dismissed it shows A again, and A's
 * AlertDidShow forgets the push. A dialog that is finally dismissed goes to its pool or is
 * destroyed.
 */
#include "app/dialogs/ZDAlertBase.h"

#include "app/dialogs/AlertPools.h"
#include "assets/pictures/components/ZDRawImageWebp.h"
#include "assets/sound/SoundManager.h"
#include "engine/ui/RectUtility.h"
#include "framework/widgets/MonoHelper.h"
#include "framework/widgets/animation/AnimationCurvePools.h"

namespace Game {
namespace {

constexpr float kSmallScale = 0.5f;
/// How far a dialog from the top swings below its place.
constexpr float kDip = 30;

}  // namespace

void ZDAlertBase::Init() {
    // The container doubles as the sign that Init has run, so a second call does nothing.
    if (_container) {
        return;
    }
    LoadResources();
    if ((_shadowLayer = Find<ZDImage>("ShadowLayer"))) {
        _shadowLayer->SetOpacity(AlertShadowOpacity());
    }
    if (!(_container = Find<ZDNode>("Container"))) {
        // The animations and the tap test use the container unchecked, so one is made when the
        // template has none.
        _container = GameObject::Create("Container", Node())->Add<ZDNode>();
    }
    _container->SetScale(AlertContainerScale());
    // The drop from the top ends at this place.
    AlertOptions.AlertOffset = _container->Position2D();
    MonoHelper::TryBindBtnEvent(Node(), "Close", Bind(this, &ZDAlertBase::CloseButtonAction));
}

void ZDAlertBase::SetEnabled(bool value) {
    _isEnabled = value;
    if (_container) {
        _container->GetCanvasGroup().BlocksRaycasts = value;
    }
}

void ZDAlertBase::ShowInNode(const Ref<GameObject>& parent, AlertAnimation animation) {
    if (!parent || IsAnimating()) {
        return;
    }
    _isShowing = true;
    if (IsPushBack()) {
        SetActive(true);
    } else {
        OnAlertWillShow.Run(this);
        Node().SetParent(parent);
    }
    EnableKeyboard();
    // Must come before the animation: with AlertAnimation::None, AlertDidShow runs inside the next
    // call and switches input on again.
    SetEnabled(false);
    PlayShowAnimation(animation);
}

void ZDAlertBase::AlertDidShow() {
    _isShowing = false;
    if (!IsPushBack()) {
        OnAlertDidShow.Run(this);
    }
    // Cleared only after the test above, which needs it to tell a return from a first showing.
    _pushAlert = nullptr;
    SetEnabled(true);
}

void ZDAlertBase::Dismiss(AlertAnimation animation) {
    if (IsAnimating()) {
        return;
    }
    _isDismissing = true;
    if (!IsPushBack()) {
        OnAlertWillDismiss.Run(this);
    }
    SetEnabled(false);
    DisableKeyboard();
    // Stays last: without an animation, this call can end with the dialog already destroyed.
    PlayDismissAnimation(animation);
}

void ZDAlertBase::AlertDidDismiss() {
    _isDismissing = false;
    if (IsPushBack()) {
        if (!_pushAlert) {
            // The dialog that this one made way for is gone before it could show: this one takes the screen back, as
            // it would have when that one closed.
            ShowInNode(Node().Parent(), AlertAnimation::ScaleUp);
            return;
        }
        SetActive(false);
        _pushAlert->ShowInNode(Node().Parent());
        return;
    }
    if (IsFromPush()) {
        // Comes before recycling, which may move this node under the pool and so change its
        // parent.
        ParentAlert->ShowInNode(Node().Parent(), AlertAnimation::ScaleUp);
    }
    OnAlertDidDismiss.Run(this);
    if (!AlertPools::Instance().Recycle(this)) {
        UnloadResources();
        Node().Destroy();
    }
}

void ZDAlertBase::PushAlert(const Ref<ZDAlertBase>& alert) {
    if (alert && !IsAnimating()) {
        // Set before Dismiss, which reads it to hold back the events and to leave the shadow
        // alone.
        _pushAlert = alert;
        alert->ParentAlert = this;
        Dismiss(AlertAnimation::ScaleUp);
    }
}

void ZDAlertBase::CloseButtonAction() {
    if (_isEnabled) {
        DismissAlert();
    }
}

void ZDAlertBase::OnRecycle() {
    // Drops the subscribers, or those of this showing would be called when the pooled dialog is
    // used again.
    for (auto* event : {&OnAlertWillShow, &OnAlertDidShow, &OnAlertWillDismiss, &OnAlertDidDismiss}) {
        event->Clear();
    }
}

bool ZDAlertBase::OnKeyBackClicked() {
    if (_isEnabled && AlertOptions.KeyBackCloseAlert) {
        CloseButtonAction();
    }
    return true;
}

void ZDAlertBase::OnPointerClick(const PointerEventData& eventData) {
    constexpr float kTapSlack = 5;
    if (IsAnimating() || !_isEnabled) {
        return;
    }
    if (RectUtility::ContainsScreenPoint(_container->Node(), eventData.Position)) {
        // A tap outside counts only if the pointer hardly moved: from (0, 0) to (3, 4) is exactly
        // 5 and passes, to (6, 8) is 10 and does not. OnAlertClicked below runs in either case.
        OnAlertClickedInside();
    } else if (glm::distance(eventData.Position, eventData.PressPosition) <= kTapSlack) {
        OnAlertClickedOutside();
    }
    OnAlertClicked();
}

void ZDAlertBase::OnAlertClickedOutside() {
    if (AlertOptions.TouchOutsideClose) {
        DismissAlert();
    }
}

void ZDAlertBase::LoadWebpTexture(std::string_view webpImageKey) {
    if (const Ref<ZDRawImageWebp> picture = _container ? _container->Find<ZDRawImageWebp>(webpImageKey) : nullptr) {
        picture->LoadWebpTexture();
    }
}

void ZDAlertBase::FadeShadow(bool isShown) {
    // When dialogs change places the shadow keeps its strength; otherwise it would fade out and in
    // again between them.
    if (!_shadowLayer || IsFromPush() || IsPushBack()) {
        return;
    }
    const AnimationCurvePools& curves = AnimationCurvePools::Instance();
    Image& shadow = _shadowLayer->GetImage();
    if (isShown) {
        shadow.SetAlpha(0);
        Tween::Fade(shadow, AlertShadowOpacity(), ShowActionDuration).Ease(curves.AlertShowOpacity).Unscaled();
    } else {
        Tween::Fade(shadow, 0, DismissActionDuration).Ease(curves.AlertDismissOpacity).Unscaled();
    }
}

void ZDAlertBase::PlayShowAnimation(AlertAnimation animation) {
    if (animation == AlertAnimation::None) {
        AlertDidShow();
        return;
    }
    FadeShadow(true);
    const Tween show = Tween::Sequence(this).Unscaled().OnComplete(Bind(this, &ZDAlertBase::AlertDidShow));
    if (animation == AlertAnimation::ScaleUp) {
        const AnimationCurvePools& curves = AnimationCurvePools::Instance();
        _container->SetOpacity(0);
        _container->SetScale(kSmallScale);
        show.Append(Tween::Scale(_container, AlertContainerScale(), ShowActionDuration).Ease(curves.AlertShowScale))
            .Join(Tween::Fade(_container->GetCanvasGroup(), 1, ShowActionDuration).Ease(curves.AlertShowOpacity));
    } else {
        const Vec2 rest = AlertOptions.AlertOffset;
        // For a dialog 1000 high and a container 600 high the start is y 800. From there it falls
        // to 30 below its rest, rises to 7.5 above it and settles, in 0.5 seconds altogether.
        _container->SetPosition2D({rest.x, AboveTop()});
        show.Append(Tween::LocalMoveY(_container, rest.y - kDip, 0.2f).Ease(Ease::InSine))
            .Append(Tween::LocalMoveY(_container, rest.y + kDip / 4, 0.15f).Ease(Ease::InOutSine))
            .Append(Tween::LocalMoveY(_container, rest.y, 0.15f).Ease(Ease::OutSine));
    }
    if (!AlertOptions.Mute) {
        SoundManager::PlayEffect(SoundEffect::AlertShow);
    }
}

void ZDAlertBase::PlayDismissAnimation(AlertAnimation animation) {
    if (animation == AlertAnimation::None) {
        AlertDidDismiss();
        return;
    }
    FadeShadow(false);
    const Tween hide = Tween::Sequence(this).Unscaled().OnComplete(Bind(this, &ZDAlertBase::AlertDidDismiss));
    if (animation == AlertAnimation::ScaleUp) {
        const AnimationCurvePools& curves = AnimationCurvePools::Instance();
        // Shrinks to half of the container's own scale, so a container shown at 0.8 ends at 0.4.
        const float scale = AlertContainerScale() * kSmallScale;
        hide.Append(Tween::Scale(_container, scale, DismissActionDuration).Ease(curves.AlertDismissScale))
            .Join(Tween::Fade(_container->GetCanvasGroup(), 0, DismissActionDuration).Ease(curves.AlertDismissOpacity))
            .AppendInterval(0.01f);
    } else {
        // Dips 30 from where it now stands, then leaves upwards, in 0.3 seconds altogether.
        hide.Append(Tween::LocalMoveY(_container, _container->PositionY() - kDip, 0.1f).Ease(Ease::OutSine))
            .Append(Tween::LocalMoveY(_container, AboveTop(), 0.2f).Ease(Ease::InSine));
    }
}

}  // namespace Game
