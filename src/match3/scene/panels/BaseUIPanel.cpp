/*
 * Docks a panel to one edge of the screen, stretches it along that edge and slides it in or out.
 * Init fixes the window size from which the sizes and slide positions are worked out, so it goes
 * before the rest. Both slides go through Slide, which keeps a single tween and blocks touches
 * while it runs. A panel without a direction is not docked or stretched.
 */
#include "match3/scene/panels/BaseUIPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/platform/ZDDeviceUtil.h"
#include "framework/widgets/animation/AnimationCurvePools.h"

namespace Game {

void BaseUIPanel::Init() {
    _winSize = {ZDDeviceUtil::GetFitWinWidth(), ZDDeviceUtil::DesignWinHeight};
    if (_direction != UIDirection::None) {
        // Puts the pivot on the outer edge: Right gives (1, 0.5), Top gives (0.5, 1).
        SetPivot(0.5f + Outwards() * 0.5f);
        SetAnchoredPosition({-Outwards().x * ZDDeviceUtil::GetSafeHorizontalEdge(), 0});
    }
    ReloadContentSize();
}

void BaseUIPanel::ReloadContentSize() {
    if (_direction == UIDirection::None) {
        return;
    }
    const Vec2 scale = Node().LocalScale();
    // What each end must gain, in the panel's own units, to fill the window after scaling. At
    // scale 0.5 and height 1000 it is 500, so the panel is 2000 long and shows as 1000. The scale
    // must not be zero.
    const Vec2 overhang = 0.5f * _winSize * (1.f - scale) / scale;
    if (Outwards().x != 0) {
        SetOffsetTop(-overhang.y);
        SetOffsetBottom(-overhang.y);
        _contentSize = {GetRectTransform()->Width(), _winSize.y / scale.y};
    } else {
        const float edge = ZDDeviceUtil::GetSafeHorizontalEdge();
        SetOffsetLeft(edge / scale.x - overhang.x);
        SetOffsetRight(edge / scale.x - overhang.x);
        _contentSize = {(_winSize.x - 2 * edge) / scale.x, GetRectTransform()->Height()};
    }
}

void BaseUIPanel::SetUIPanelScale(float scale) {
    Node().SetLocalScale(scale);
    ReloadContentSize();
}

void BaseUIPanel::SetEnabled(bool enabled) {
    // Remembered apart from the current state, so that the end of a showing slide can restore it.
    _inputWanted = enabled;
    AllowInput(enabled);
}

void BaseUIPanel::ShowUI(bool animated, float delay) {
    constexpr float kSeconds = 0.35f;
    // A panel counts as shown from the start, so this has no effect until it has been hidden.
    if (std::exchange(_status, UIStatus::Show) == UIStatus::Show) {
        return;
    }
    Node().SetActive(true);
    const Tween move = Tween::LocalMove(this, ShownPosition(), kSeconds);
    Slide(HiddenPosition(), move.Ease(AnimationCurvePools::Instance().UIPanelShow), delay,
          Bind(this, [this] { AllowInput(_inputWanted); }));
    if (!animated) {
        _slide.Complete();
    }
}

void BaseUIPanel::HiddenUI(bool animated, float delay) {
    constexpr float kSeconds = 0.25f;
    if (std::exchange(_status, UIStatus::Hidden) == UIStatus::Hidden) {
        return;
    }
    const Tween move = Tween::LocalMove(this, HiddenPosition(), kSeconds);
    Slide(ShownPosition(), move.Ease(AnimationCurvePools::Instance().UIPanelDismiss), delay,
          Bind(this, [this] { Node().SetActive(false); }));
    if (!animated) {
        _slide.Complete();
    }
}

void BaseUIPanel::Slide(Vec2 from, const Tween& move, float delay, Action<> onArrival) {
    // The old tween must go together with its arrival action, or a hide that was interrupted would
    // still switch the panel off.
    _slide.Kill();
    AllowInput(false);
    Node().SetLocalPosition(from);
    _slide = Tween::Sequence(this).Unscaled().AppendInterval(delay).Append(move).OnComplete(std::move(onArrival));
}

void BaseUIPanel::Expose(Fields& fields) {
    ZDNode::Expose(fields);
    fields("direction", _direction);
}

Vec2 BaseUIPanel::Outwards() const {
    // Indexed by the enum's value, so the rows must keep its order: None, Top, Left, Bottom,
    // Right.
    const Vec2 byDirection[] = {{0, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    return byDirection[ToInt(_direction)];
}

Vec2 BaseUIPanel::ShownPosition() const {
    return Outwards() * (_winSize * 0.5f - Vec2(ZDDeviceUtil::GetSafeHorizontalEdge(), 0));
}

Vec2 BaseUIPanel::HiddenPosition() const {
    // Beyond the edge by the panel's own size: for Right, a window 2000 wide and an unscaled panel
    // of 300 give x = 1300, with its inner side at 1000.
    return Outwards() * (_winSize * 0.5f + _contentSize);
}

void BaseUIPanel::AllowInput(bool allowed) {
    CanvasGroup& group = GetCanvasGroup();
    group.BlocksRaycasts = group.Interactable = allowed;
}

}  // namespace Game
