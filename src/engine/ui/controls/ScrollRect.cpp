/*
 * Moves a content rectangle by drags, by its own speed and by set positions. OnBeginDrag stores a
 * grip, OnDrag places the content from it, and LateUpdate either measures the speed of the held
 * content or lets Coast move the free one. Correction tells OnDrag and Coast how far the content
 * is past an end, and MoveContent writes their result on the enabled axes. LateUpdate last
 * compares the position with the one it saw before and raises OnValueChanged if they differ.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/layout/LayoutController.h"

namespace Engine {
namespace {

/// Below this speed, in units a second, the content stops.
constexpr float kRestSpeed = 1;
/// A correction smaller than this is rounding.
constexpr float kSlack = 0.01f;
/// How quickly the measured speed follows the finger, per second.
constexpr float kSpeedTracking = 10;

/// How far the content follows a pull beyond its end: ever less, and never a whole viewport.
float Stretch(float pull, float viewSize) {
    constexpr float kStiffness = 0.55f;
    // With a view of 200, a pull of 100 gives 200 * (1 - 1 / 1.275), about 43.
    return viewSize > 0 ? std::copysign(viewSize * (1 - 1 / (std::abs(pull) * kStiffness / viewSize + 1)), pull) : 0;
}

/// One step of a critically damped spring; answers the distance moved towards a target `gap` away.
float Spring(float gap, float& speed, float period, float seconds) {
    // This is the spring's exact solution, so a long frame does not make it unstable. From rest, a
    // gap of 10 with a period of 0.1 moves about 2.6 in 0.05 seconds and leaves a speed of about
    // 74.
    const float rate = 2 / period;
    const float decay = std::exp(-rate * seconds);
    const float push = (speed - rate * gap) * seconds;
    speed = (speed - rate * push) * decay;
    return gap + (push - gap) * decay;
}

}  // namespace

Rect ScrollRect::ContentBounds() const {
    const Rect bounds = RectUtility::BoundsIn(Content->Node(), ViewRect().Node());
    // Content 60 wide in a view of 100 with a pivot of 0.5 has an excess of 40: the box starts 20
    // further left and is 100 wide, which leaves nothing to scroll.
    const Vec2 excess = glm::max(ViewRect().Size() - bounds.Size(), Vec2(0));
    const Vec2 corner = bounds.min - excess * Content->Pivot();
    return Rect::FromSize(corner, bounds.Size() + excess);
}

Vec2 ScrollRect::Correction(Vec2 shift) const {
    Vec2 correction{};
    if (Movement == MovementType::Unrestricted) {
        return correction;
    }
    const Rect view = ViewRect().LocalRect();
    const Rect bounds = ContentBounds();
    for (const Axis axis : kAxes) {
        if (!(axis == kHorizontal ? Horizontal : Vertical)) {
            continue;
        }
        // For a view from 0 to 100 and content from 0 to 300, a shift of 20 gives a back of -20,
        // which becomes the correction. The box is at least as large as the view, so both ends
        // cannot be open at once.
        const float back = view.min[axis] - bounds.min[axis] - shift[axis];
        const float forth = view.max[axis] - bounds.max[axis] - shift[axis];
        correction[axis] = back < -kSlack ? back : forth > kSlack ? forth : 0;
    }
    return correction;
}

Vec2 ScrollRect::NormalizedPosition() const {
    Vec2 position{};
    if (!Content) {
        return position;
    }
    const Rect view = ViewRect().LocalRect();
    const Rect bounds = ContentBounds();
    for (const Axis axis : kAxes) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        const float before = view.min[axis] - bounds.min[axis];
        // A view from 0 to 100 over content from -50 to 250 hides 200, 50 of it before the view:
        // 0.25.
        position[axis] = hidden > kSlack ? before / hidden : before > kSlack ? 1 : 0;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : kAxes) {
        SetNormalizedPosition(axis, position[axis]);
    }
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    if (!Content) {
        return;
    }
    // A pending layout change would make the bounds read below out of date.
    LayoutController::RebuildIfChanged(Content->Node());
    const Rect view = ViewRect().LocalRect();
    const Rect bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    Vec2 anchored = Content->AnchoredPosition();
    anchored[axis] += view.min[axis] - position * hidden - bounds.min[axis];
    Content->SetAnchoredPosition(anchored);
    Velocity[axis] = 0;
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    if (Content && IsActiveAndEnabled()) {
        _grip = {RectUtility::ScreenToLocal(ViewRect().Node(), eventData.Position), Content->AnchoredPosition()};
    }
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!_grip || !Content) {
        return;
    }
    // Measured from the grip, not from the last event, so the resistance at an end does not add up
    // over a drag.
    Vec2 position = _grip->content + RectUtility::ScreenToLocal(ViewRect().Node(), eventData.Position) - _grip->finger;
    const Vec2 correction = Correction(position - Content->AnchoredPosition());
    // This stops the content at its end; when elastic, Stretch then lets part of the pull through.
    // Pulled 20 too far in a view of 100, it stands about 9.9 beyond.
    position += correction;
    if (Movement == MovementType::Elastic) {
        for (const Axis axis : kAxes) {
            position[axis] -= Stretch(correction[axis], ViewRect().Size()[axis]);
        }
    }
    MoveContent(position);
}

void ScrollRect::OnDisable() {
    _grip.reset();
    StopMovement();
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!Content || seconds <= 0) {
        return;
    }
    if (!_grip) {
        Coast(seconds);
    } else if (Inertia && _lastPosition) {
        const Vec2 measured = (Content->AnchoredPosition() - *_lastPosition) / seconds;
        // At 60 frames a second a sixth of the difference is taken up; the cap of 1 keeps frames
        // longer than 0.1 seconds from overshooting.
        Velocity += (measured - Velocity) * std::min(1.0f, seconds * kSpeedTracking);
    }
    // An empty _lastPosition differs from any position, so the first pass raises the event too.
    if (_lastPosition != Content->AnchoredPosition()) {
        _lastPosition = Content->AnchoredPosition();
        OnValueChanged.Run(NormalizedPosition());
    }
}

void ScrollRect::Coast(float seconds) {
    const Vec2 correction = Correction({});
    if (correction == Vec2(0) && Velocity == Vec2(0)) {
        return;
    }
    Vec2 shift{};
    for (const Axis axis : kAxes) {
        float& speed = Velocity[axis];
        if (Movement == MovementType::Elastic && correction[axis] != 0) {
            shift[axis] = Spring(correction[axis], speed, Elasticity, seconds);
        } else {
            // The power makes the slowdown independent of the frame rate: with 0.135 left after a
            // second, about 0.37 is left after half of one.
            speed *= Inertia ? std::pow(DecelerationRate, seconds) : 0;
            shift[axis] = speed * seconds;
        }
        if (std::abs(speed) < kRestSpeed) {
            speed = 0;
        }
    }
    if (Movement == MovementType::Clamped) {
        // Takes back the part of the step that would pass an end.
        shift += Correction(shift);
    }
    MoveContent(Content->AnchoredPosition() + shift);
}

void ScrollRect::MoveContent(Vec2 position) {
    const Vec2 now = Content->AnchoredPosition();
    Content->SetAnchoredPosition({Horizontal ? position.x : now.x, Vertical ? position.y : now.y});
}

void ScrollRect::Expose(Fields& fields) {
    fields("content", Content);
    fields("viewport", Viewport);
    fields("horizontal", Horizontal);
    fields("vertical", Vertical);
    fields("movement", Movement);
    fields("elasticity", Elasticity);
    fields("inertia", Inertia);
    fields("deceleration", DecelerationRate);
}

}  // namespace Engine
