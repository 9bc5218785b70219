/*
 * Drives the small tweened motions of an element's view and undoes them when the view is recycled.
 * Rebound and hint move the inner container, while show, combine and clear scale the view itself,
 * so the two groups do not compete for one transform. Rebound, hint and show keep a handle, so
 * that each can be killed and its pose put back. Clear and combine keep none and are cut short
 * through the view in OnRecycle.
 */
#include "match3/view/elements/ElementAction.h"

#include "match3/model/TileConvert.h"
#include "match3/model/elements/ElementFactory.h"

namespace Game {

void ElementAction::Init(ElementPtr element) {
    _elementData = std::move(element);
    ContentSize = Vec2(Data().Width, Data().Height) * LevelConstant::TileSize;
    // A reused view still has its container, so the search and the creation happen on first use.
    if (!_container) {
        _container = Find("Container");
    }
    if (!_container) {
        _container = GameObject::Create("Container", Node());
    }
}

void ElementAction::OnRecycle() {
    _elementData = ElementFactory::CreateEmpty({});
    _elementData->Status = MatchStatus::Cleared;
    _elementData->Level = ElementLevel::None;
    // The rebound and hint sequences are created on the container, not on this view, so they are
    // stopped separately before the view's own tweens are killed.
    StopIdleActions();
    Tween::KillOf(this);
    // A finished clear leaves the scale at 0, and the next user would get an invisible view.
    SetScale(1);
}

void ElementAction::StopIdleActions() {
    StopReboundAction();
    StopHintAction();
    StopShowAction();
}

void ElementAction::RunReboundAction() {
    constexpr float kHeight = 0.05f;
    constexpr float kSeconds = 0.12f;
    if (IsRebounding() || !Data().Move || Data().IsLocked()) {
        return;
    }
    const Vec2 rest = _container->LocalPosition();
    // The push points against the travel. The container goes 0.05 direction vectors back, then
    // 0.025 past its rest, then home, in 3 * 0.12 = 0.36 seconds.
    const Vec2 push = TileConvert::GetDirectionVector(Data().Move->MoveDirection) * -kHeight;
    _reboundingAction = Tween::Sequence(_container)
                            .Append(Tween::LocalMove(_container, rest + push, kSeconds).Ease(Ease::OutSine))
                            .Append(Tween::LocalMove(_container, rest - push / 2.f, kSeconds).Ease(Ease::InOutSine))
                            .Append(Tween::LocalMove(_container, rest, kSeconds).Ease(Ease::InSine));
}

void ElementAction::StopReboundAction() {
    if (IsRebounding()) {
        _reboundingAction.Kill();
        _container->SetLocalPosition(Vec2(0));
    }
}

void ElementAction::RunHintAction(TileDirection direction) {
    constexpr float kNudge = 0.174f;
    constexpr float kTilt = 3;
    constexpr float kSwell = 1.05f;
    // Both motions set the container's position, so the rebound has to give way first.
    StopReboundAction();
    if (IsHinting()) {
        return;
    }
    _hintingAction = Tween::Sequence(_container);
    const auto then = [this](const Tween& step) { _hintingAction.Append(step.Ease(Ease::Linear)); };
    const bool nudges = direction != TileDirection::None;
    if (nudges) {
        // Swaps run along a row or a column: a slanting direction only swells.
        const bool isStraight = direction == TileDirection::Up || direction == TileDirection::Left ||
                                direction == TileDirection::Down || direction == TileDirection::Right;
        const Vec2 reach = isStraight ? TileConvert::GetDirectionVector(direction) * kNudge : Vec2(0);
        // Each pair is a share of the reach and its duration: out to 0.174 at 0.35 s, back to
        // 0.139 at 0.5 s, out again at 0.65 s and home at 1 s.
        for (const auto [share, seconds] : {std::pair(1.f, 0.35f), {0.8f, 0.15f}, {1, 0.15f}, {0, 0.35f}}) {
            then(Tween::LocalMove(_container, reach * share, seconds));
        }
    } else {
        // The middle turns cover 6 degrees and the outer ones 3, so twice the frames keep the
        // speed even. The 48 frames last 0.8 seconds.
        for (const auto [degrees, frames] : {std::pair(-kTilt, 8), {kTilt, 16}, {-kTilt, 16}, {0, 8}}) {
            then(Tween::Rotate(_container, degrees, frames / 60.f));
        }
    }
    // The swell is timed to be over at 1 second. With a nudge it grows until 0.4, holds, and
    // shrinks from 0.6; without one it shrinks from 0.5, as soon as it has grown.
    const float swellSeconds = nudges ? 0.4f : 0.5f;
    _hintingAction.Insert(0, Tween::Scale(_container, kSwell, swellSeconds).Ease(Ease::Linear))
        .Insert(1 - swellSeconds, Tween::Scale(_container, 1.f, swellSeconds).Ease(Ease::Linear))
        .AppendInterval(0.5f)
        .Loops(kForever);
}

void ElementAction::StopHintAction() {
    // The hint loops until it is killed, which can happen in mid-swing, so scale, rotation and
    // position are all put back.
    if (IsHinting()) {
        _hintingAction.Kill();
        _container->SetLocalScale(1.f);
        _container->SetLocalRotation(0.f);
        _container->SetLocalPosition(Vec2(0));
    }
}

void ElementAction::RunShowAction() {
    if (!_showAction) {
        _showAction = Tween::Sequence(this)
                          .Append(Tween::Scale(this, {1.1f, 0.9f}, 0.15f).Ease(Ease::Linear))
                          .Append(Tween::Scale(this, 1.f, 0.15f).Ease(Ease::Linear));
    }
}

// Shares its handle with RunShowAction, so while one is held a request for the other is ignored.
void ElementAction::RunShowAction1() {
    if (!_showAction) {
        _showAction = Tween::Sequence(this)
                          .Append(Tween::Scale(this, {1.1f, 0.9f}, 0.083f).Ease(Ease::InOutSine))
                          .Append(Tween::Scale(this, {0.95f, 1.05f}, 0.134f).Ease(Ease::InOutSine))
                          .Append(Tween::Scale(this, 1.f, 0.167f).Ease(Ease::InOutSine));
    }
}

void ElementAction::StopShowAction() {
    if (_showAction) {
        _showAction.Kill();
        SetScale(1);
    }
}

// InBack swells the view slightly before it shrinks to nothing. The caller gets the tween and can
// chain what follows.
Tween ElementAction::RunNormalClearAction() {
    return Tween::Scale(this, 0.f, 0.2f).Ease(Ease::InBack);
}

void ElementAction::RunCombineEffectAction() {
    StopReboundAction();
    StopShowAction();
    // StopShowAction resets the scale only if it held a tween, so the start value is set here in
    // any case.
    SetScale(1);
    Tween::Sequence(this)
        .Append(Tween::Scale(this, 1.3f, 0.07f).Ease(Ease::InOutSine))
        .Append(Tween::Scale(this, 0.98f, 0.1f).Ease(Ease::InOutSine))
        .Append(Tween::Scale(this, 1.f, 0.07f).Ease(Ease::InOutSine));
}

}  // namespace Game
