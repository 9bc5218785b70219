/*
 * Runs a popup from first set-up to the return of its object to the instance group.
 * PlayPopupAnimation raises _isShowing and PlayDismissAnimaton raises _isDismissing, and while
 * either is up the guarded buttons, the back key and taps outside have no effect. An animated
 * phase ends in its tween's OnKill callback and a plain one by a direct call, so both reach
 * OnShowCompleted or OnDismissCompleted. Set-up has to come before the first animation, because
 * the sequences work on the mask and container that StartInit finds. The last part slides the gold
 * and life bars and sets them under the popup.
 */
#include "app/views/BaseView.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/views/PrefabFile.h"
#include "assets/ResManager.h"
#include "assets/sound/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/widgets/animation/AnimationCurvePools.h"

namespace Game {
namespace {

/// The mask darkens in two steps: to a half, and then to the rest.
constexpr float kHalfDarkSeconds = 0.14f;
constexpr float kFullDarkSeconds = 0.16f;
constexpr float kSmallScale = 0.5f;
constexpr float kAfterDismissSeconds = 0.01f;
constexpr float kCameraShift = 1000;

constexpr const char* kGoldBar = "Top/TopNode/TopGold";
constexpr const char* kLifeBar = "Top/TopNode/TopEnergy";
// Parent of both bars above, so moving this one node moves the two together.
constexpr const char* kBars = "Top/TopNode";
constexpr float kBarSeconds = 0.5f;

/// Whether a press lands on another popup drawn over this one, as the notice of saves held is, in a canvas of its own
/// over everything: the press is that popup's, and no tap outside this one.
bool IsPressOnAnotherView(const BaseView& view) {
    // The front hit alone decides whose press it is; with no hit at all the answer is false.
    const GraphicRaycaster::Hits hits = EventSystem::RaycastAll(Input::PointerPosition());
    const Ref<BaseView> other = hits.empty() ? nullptr : hits.front()->GetInParents<BaseView>();
    // A popup inside this one is part of it.
    for (const GameObject* node = other ? &other->Node() : nullptr; node; node = node->Parent()) {
        // The walk starts at the found view's own node, so a press on this view itself also ends
        // here.
        if (node == &view.Node()) {
            return false;
        }
    }
    return !!other;
}

}  // namespace

// Keeps the key beside the type, since OnDestroy needs it to take the instance off the group's
// books.
void BaseView::InitAlertType(AlertType alertType) {
    _alertType = alertType;
    AABKey = PrefabFile::GetAlertPrefabFile(alertType);
}

// Reached from Start and from ReinvokeInOnEnable, whichever comes first; the later call finds the
// flag set and does nothing.
void BaseView::InitOnce() {
    if (!_isInited) {
        StartInit();
    }
}

void BaseView::StartInit() {
    // Raised before the work, so that an InitOnce called during set-up cannot start it again.
    _isInited = true;
    BindButton("Container/Close", Bind(this, &BaseView::OnCloseClicked));
    _blackMask = Find("BlackMask");
    _container = Find("Container");
    if (_container) {
        // Added when the template has none: Bounce fades through this group without a check, so it
        // must exist whenever _container does.
        _containerCanvasGroup = _container->GetOrAdd<CanvasGroup>();
    }
}

void BaseView::ReinvokeInOnEnable() {
    InitOnce();
}

// Switches touches only and leaves the look alone. Before set-up, or without a container, the call
// has no effect.
void BaseView::SetEnabled(bool value) {
    if (_containerCanvasGroup) {
        _containerCanvasGroup->BlocksRaycasts = value;
    }
}

// Wraps a button's action so that the state of the view is tested at each click, not when the
// button is bound.
Action<> BaseView::Guarded(std::string_view btnName, Action<> action) {
    // Both callers get here only after finding their button, so a path that failed to resolve can
    // be bound later.
    _boundButtons.emplace(btnName);
    return Bind(this, [this, action = std::move(action)] {
        // IsButtonEnable can be overridden without the animation test, so that test is made again
        // here.
        if (IsButtonEnable() && !IsAnimating() && action) {
            action();
        }
    });
}

// Shares its record of paths with InitButton: a path bound through one is refused by the other.
// Base set-up takes "Container/Close" first, so a later bind of that path answers none.
Ref<ZDButton> BaseView::BindButton(std::string_view btnName, Action<> action) {
    const Ref<ZDButton> button = _boundButtons.contains(btnName) ? nullptr : Find<ZDButton>(btnName);
    if (button) {
        button->OnClickedEvent.Add(Guarded(btnName, std::move(action)));
    }
    return button;
}

void BaseView::InitButton(std::string_view btnName, Action<> action) {
    const Ref<GameObject> child = _boundButtons.contains(btnName) ? nullptr : Find(btnName);
    if (!child) {
        return;
    }
    // Only an object that exists but is no button is logged; a missing path or one already bound
    // passes silently.
    if (const Ref<Button> button = child->Get<Button>()) {
        button->OnClick.Add(Guarded(btnName, std::move(action)));
    } else {
        Log::Error("InitButton not button {}", btnName);
    }
}

void BaseView::EnableKeyboard() {
    // A view that wants no back key never raises the flag, so DisableKeyboard has nothing to
    // remove for it.
    if (IsNeedEscClick() && !std::exchange(_keyboardEnabled, true)) {
        ZDEventKeyboard::Instance().AddListener(this);
    }
}

// Called from both OnDisable and OnDestroy; the exchange lets only the first of them remove the
// listener.
void BaseView::DisableKeyboard() {
    if (std::exchange(_keyboardEnabled, false)) {
        ZDEventKeyboard::TryRemoveListener(this);
    }
}

void BaseView::LeaveFor(const Event<>& request) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): closing may recycle the view, clearing `request`.
    const Event<> handlers = request;
    // With no style PlayableStyle answers None, so the close below runs OnDismissCompleted
    // directly instead of waiting for a tween.
    _popupStyle = PopupStyle::None;
    OnCloseClicked();
    handlers.Run();
}

Ref<GraphicRaycaster> BaseView::GetRaycaster() const {
    return Node().GetInParents<GraphicRaycaster>();
}

void BaseView::OnCloseClicked() {
    if (!IsAnimating()) {
        PlayDismissAnimaton();
    }
}

bool BaseView::OnKeyBackClicked() {
    if (!IsAnimating()) {
        OnCloseClicked();
    }
    // The answer is true even when an animation kept the view from closing.
    return true;
}

void BaseView::Update() {
    // The raycast over all canvases comes last, so it is made only for a press on a view that
    // closes from outside.
    if (!Input::PointerDown() || !IsOutSideClose() || !EventSystem::Current() || IsPressOnAnotherView(*this)) {
        return;
    }
    // Counts only when IsOutSideClose holds as well, since the test above has already returned
    // otherwise.
    if (IsAnyClick()) {
        OnCloseClicked();
    } else if (const Ref<GraphicRaycaster> raycaster = _blackMask ? GetRaycaster() : nullptr) {
        const auto hits = raycaster->Raycast(Input::PointerPosition());
        // The mask must be the front hit: when something over it is pressed, that comes first and
        // the view stays.
        if (!hits.empty() && hits.front() == _blackMask) {
            OnCloseClicked();
        }
    }
}

Ref<Image> BaseView::MaskImage() const {
    return _blackMask ? _blackMask->Get<Image>() : nullptr;
}

// Guards the two sequence builders, which use the mask image and container unchecked. Bounce
// without a container becomes None, and so does any of the three styles without a mask image, even
// TimeOut, which only waits.
PopupStyle BaseView::PlayableStyle() const {
    using enum PopupStyle;
    const bool isAnimated = _popupStyle == TimeOut || _popupStyle == BgFade || (_popupStyle == Bounce && _container);
    return isAnimated && MaskImage() ? _popupStyle : None;
}

void BaseView::PlayPopupAnimation() {
    // Opened again on its way out, the view stays: its callbacks then wait for the next dismissal.
    if (_dismissal.IsActive()) {
        // Lowered before Kill, because the OnKill callback would otherwise take the dismissal as
        // complete and switch off the view that is being opened.
        _isDismissing = false;
        _dismissal.Kill();
    }
    _isShowing = true;
    // Only the view that finds multi-touch on claims it. If A opens and then B over it, B finds it
    // off and leaves it so on closing, and A turns it back on.
    if (Input::MultiTouchEnabled()) {
        _multiTouchEnabled = true;
        Input::SetMultiTouchEnabled(false);
    }
    PlayShowSound();
    if (const PopupStyle style = PlayableStyle(); style != PopupStyle::None) {
        // Ended or stopped, as a switch between the home's places stops every tween, the opening is over.
        ShowSequence(style).OnKill(Bind(this, [this] {
            if (_isShowing) {
                OnShowCompleted();
            }
        }));
        SoundManager::PlayEffect(SoundEffect::AlertShow);
        return;
    }
    if (const Ref<Image> mask = MaskImage()) {
        // An earlier fade may have left the mask clear, so the final shade is set outright.
        mask->SetColor({0, 0, 0, ShadeAlpha()});
    }
    OnShowCompleted();
}

// TimeOut is a bare wait. Bounce prepares the container and then goes on to the mask steps, which
// are all that BgFade plays.
Tween BaseView::ShowSequence(PopupStyle style) {
    Tween sequence = Tween::Sequence(this);
    if (style == PopupStyle::TimeOut) {
        return sequence.AppendInterval(GetPlayPopupTime());
    }
    if (style == PopupStyle::Bounce) {
        const AnimationCurvePools& curves = AnimationCurvePools::Instance();
        // The starting look is set now rather than by the tween, so the container is not seen at
        // full size first.
        _containerCanvasGroup->Alpha = 0;
        _container->SetLocalScale(Vec3(kSmallScale, kSmallScale, 0));
        sequence.Unscaled()
            .Append(Tween::Scale(_container, 1, ShowActionDuration).Ease(curves.AlertShowScale))
            .Join(Tween::Fade(_containerCanvasGroup, 1, ShowActionDuration).Ease(curves.AlertShowOpacity));
    }
    const Ref<Image> mask = MaskImage();
    mask->SetColor({0, 0, 0, 0});
    const float shade = ShadeAlpha();
    // With the default shade of 220 / 255, about 0.86, the mask goes from 0 to 0.5 and then to
    // 0.86. With a shade of 0.3 the first step already reaches 0.3 and the second holds it.
    return sequence.Insert(0, Tween::Fade(mask, std::min(0.5f, shade), kHalfDarkSeconds))
        .Insert(kHalfDarkSeconds, Tween::Fade(mask, shade, kFullDarkSeconds));
}

void BaseView::OnShowCompleted() {
    _isShowing = false;
    // The camera leaves only once the opening is over, when the mask has its full shade.
    if (IsCameraMoveOut() && !_isDismissing) {
        MoveCameraOut();
    }
}

void BaseView::PlayDismissAnimaton() {
    if (IsAnimating()) {
        return;
    }
    _isDismissing = true;
    // Done before the fade, so the scene is back in place as the mask clears.
    MoveCameraBack();
    if (const PopupStyle style = PlayableStyle(); style != PopupStyle::None) {
        // The tween is kept so that PlayPopupAnimation can stop it if the view is opened again
        // meanwhile.
        _dismissal = DismissSequence(style).OnKill(Bind(this, [this] {
            if (_isDismissing) {
                OnDismissCompleted();
            }
        }));
    } else {
        OnDismissCompleted();
    }
}

// Joined tweens start together, so Bounce takes 0.25 seconds plus the closing 0.01. BgFade clears
// the mask alone and leaves the container as it is until the node is switched off.
Tween BaseView::DismissSequence(PopupStyle style) {
    Tween sequence = Tween::Sequence(this);
    if (style == PopupStyle::TimeOut) {
        return sequence.AppendInterval(GetDismissTime());
    }
    if (style == PopupStyle::BgFade) {
        return sequence.Append(Tween::Fade(MaskImage(), 0, kHalfDarkSeconds));
    }
    const AnimationCurvePools& curves = AnimationCurvePools::Instance();
    return sequence.Unscaled()
        .Append(Tween::Scale(_container, kSmallScale, DismissActionDuration).Ease(curves.AlertDismissScale))
        .Join(Tween::Fade(_containerCanvasGroup, 0, DismissActionDuration).Ease(curves.AlertDismissOpacity))
        .Join(Tween::Fade(MaskImage(), 0, DismissActionDuration).Ease(curves.AlertDismissOpacity))
        .AppendInterval(kAfterDismissSeconds);
}

void BaseView::OnDismissCompleted() {
    _isDismissing = false;
    _dismissal = {};
    if (std::exchange(_multiTouchEnabled, false)) {
        Input::SetMultiTouchEnabled(true);
    }
    // Switched off before the callbacks run, so that an active node after them can only mean the
    // view was opened again.
    Node().SetActive(false);
    const bool isKept = IsNeedRecycle();
    if (isKept) {
        OnRecycle();
    }
    // The handlers are taken out before they run, so one added by a callback that reopens the view
    // is kept for the next dismissal.
    std::exchange(OnAlertDidDismiss, {}).Run(this);
    // A callback may have opened this very view again.
    if (Node().IsActiveSelf() || !ResManager::IsValid()) {
        return;
    }
    // Parking takes even a doomed view off the alert layer at once, where it would count as a popup until it is gone.
    InstantiateGroup& instances = ResManager::Instance().InstantiatesGroup;
    instances.Recycle(Node());
    if (!isKept) {
        instances.DestoryObject(Node());
    }
}

void BaseView::OnDestroy() {
    DisableKeyboard();
    // The manager may already be gone when the view is destroyed, and then there is no entry to
    // remove.
    if (ResManager::IsValid()) {
        ResManager::Instance().InstantiatesGroup.CkeckAndRemoveKey(AABKey, Node());
    }
}

void BaseView::MoveCameraOut() {
    // A home already held means the camera is out; moving it again would record the shifted place
    // as home. A camera at x 3 goes to -997.
    if (const Ref<Camera> camera = Camera::Main(); camera && !_defaultCameraPos) {
        _defaultCameraPos = camera->Node().Position();
        camera->Node().SetPosition(*_defaultCameraPos - Vec3(kCameraShift, 0, 0));
    }
}

void BaseView::MoveCameraBack() {
    // Emptied as it is read, so a second call, such as one after a view's own early call, moves
    // nothing.
    const std::optional<Vec3> home = std::exchange(_defaultCameraPos, std::nullopt);
    if (const Ref<Camera> camera = Camera::Main(); camera && home) {
        camera->Node().SetPosition(*home);
    }
}

void BaseView::MoveBarIn(std::string_view path, std::optional<float>& homeX, int distance) {
    if (const Ref<GameObject> bar = Find(path)) {
        // Taken on the first call only, so a bar caught in mid-slide does not pass off that place
        // as its home. With home 100 and distance 540 it starts at -440 and slides to 100.
        homeX = homeX.value_or(bar->LocalPosition().x);
        bar->SetLocalX(*homeX - static_cast<float>(distance));
        Tween::LocalMoveX(bar, *homeX, kBarSeconds).Ease(Ease::InOutBack);
    }
}

void BaseView::MoveBarOut(std::string_view path, int distance) {
    if (const Ref<GameObject> bar = Find(path)) {
        // Counts from where the bar is now, not from its recorded home.
        Tween::LocalMoveX(bar, bar->LocalPosition().x - float(distance), kBarSeconds).Ease(Ease::InOutBack);
    }
}

void BaseView::ShowBar(std::string_view path, std::optional<float> homeX) {
    // Until a MoveBarIn has recorded a home there is nothing to restore, and the bar stays where
    // it is.
    if (const Ref<GameObject> bar = Find(path); bar && homeX) {
        bar->SetLocalX(*homeX);
    }
}

void BaseView::TopGoldMoveIn() {
    MoveBarIn(kGoldBar, _defaultGoldXd, Screen::Width() / 2);
}

void BaseView::TopGoldMoveOut() {
    MoveBarOut(kGoldBar, Screen::Width() / 2);
}

void BaseView::ShowGoldTopBar() {
    ShowBar(kGoldBar, _defaultGoldXd);
}

void BaseView::TopLifeMoveIn() {
    // Travels a full screen width where the gold bar travels half; TopLifeMoveOut uses the same
    // distance.
    MoveBarIn(kLifeBar, _defaultLifeX, Screen::Width());
}

void BaseView::TopLifeMoveOut() {
    MoveBarOut(kLifeBar, Screen::Width());
}

void BaseView::ShowLifeTopBar() {
    ShowBar(kLifeBar, _defaultLifeX);
}

// The popup may be scaled for its entrance, so its bottom is read from its unscaled rectangle.
void BaseView::PlaceTopBarsUnderPopup() {
    constexpr float kGap = 14;
    const Ref<RectTransform> frame = Child<RectTransform>("Container");
    const Ref<GameObject> bars = Find(kBars);
    if (!frame || !bars || !bars->Parent()) {
        return;
    }
    // The limits start crossed, so if no bar is active left stays above right and the node is not
    // moved.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float halfHeight = 0;
    for (const char* path : {kGoldBar, kLifeBar}) {
        if (const Ref<RectTransform> bar = Find<RectTransform>(path); bar && bar->Node().IsActiveSelf()) {
            // Takes the bar's position as its centre. A hidden bar is left out, so a single
            // visible one is centred alone.
            left = std::min(left, bar->Node().LocalPosition().x - bar->Width() / 2);
            right = std::max(right, bar->Node().LocalPosition().x + bar->Width() / 2);
            halfHeight = std::max(halfHeight, bar->Height() / 2);
        }
    }
    if (left > right) {
        return;
    }
    const Vec2 centre(frame->Node().LocalPosition());
    // The container's bottom is in this view's space, while the node is placed in its parent's, so
    // the point goes through world space.
    const Vec2 bottom = bars->Parent()->ToLocal(Node().ToWorld(Vec2(centre.x, centre.y + frame->LocalRect().min.y)));
    // Bars spanning -300 to 100 have their middle at -100, so for a popup centred on 0 the node
    // goes to x 100. With the bottom at -500 and a half height of 40, y is -500 - 14 - 40 = -554.
    bars->SetLocalPosition(Vec2(bottom.x - (left + right) / 2, bottom.y - kGap - halfHeight));
}

}  // namespace Game
