/*
 * Turns input that the host posts at any moment into a picture that holds still for a whole frame.
 * The Post functions only fill queues; BeginFrame drops lifted fingers, marks the rest Stationary,
 * and then plays queued touches through Apply until one has to wait. The queries read nothing but
 * the result, so posted input stays unseen until BeginFrame runs.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/core/Global.h"

namespace Engine {
namespace {

struct InputState {
    std::vector<Touch> Touches;
    Vec2 Pointer{};
    bool Back = false;
    std::string Text;
    bool MultiTouch = true;

    std::deque<Touch> PostedTouches;
    int PostedBacks = 0;
    std::string PostedText;

    /// Returns false when the finger has a change to show first, so that the event must wait a frame.
    bool Apply(const Touch& event) {
        const auto finger = std::ranges::find(Touches, event.FingerId, &Touch::FingerId);
        if (finger == Touches.end()) {
            // An unknown finger can only begin. Its other events count as handled and vanish,
            // which is how an ignored finger's moves and its lift disappear.
            return event.Phase != TouchPhase::Began || Begin(event);
        }
        // A lift waits for a move too: a swipe must be seen moving before it ends.
        const bool moves = event.Phase == TouchPhase::Moved && finger->Phase == TouchPhase::Moved;
        if (finger->Phase != TouchPhase::Stationary && !moves) {
            return false;
        }
        // Moves within one frame add up: from x = 10 to 14 and then 20 gives a delta of 10.
        finger->DeltaPosition += event.Position - finger->Position;
        finger->Position = event.Position;
        finger->Phase = event.IsLifted() ? event.Phase : TouchPhase::Moved;
        return true;
    }

    bool Begin(const Touch& event) {
        if (MultiTouch || Touches.empty()) {
            Touches.push_back(event);
            return true;
        }
        // With the first finger still down, the newcomer is used up and ignored. If the first
        // lifted in this frame, the newcomer waits and begins in the next, once the list is empty.
        return !Touches.front().IsLifted();
    }
};

InputState& State() {
    return Global<InputState>();
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return State().Touches;
}

bool Input::PointerDown() {
    return !Touches().empty() && Touches().front().Phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    return !Touches().empty() && !Touches().front().IsLifted();
}

bool Input::PointerUp() {
    return !Touches().empty() && Touches().front().IsLifted();
}

Vec2 Input::PointerPosition() {
    return State().Pointer;
}

bool Input::BackPressed() {
    return State().Back;
}

const std::string& Input::TypedText() {
    return State().Text;
}

bool Input::MultiTouchEnabled() {
    return State().MultiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    State().MultiTouch = enabled;
}

void Input::PostTouch(int fingerId, TouchPhase phase, Vec2 position) {
    State().PostedTouches.push_back({fingerId, phase, position});
}

void Input::PostBack() {
    ++State().PostedBacks;
}

void Input::PostText(const std::string& text) {
    State().PostedText += text;
}

void Input::CancelTouches() {
    // Queued events go first, so a finger that was never shown leaves no trace. One that has
    // already lifted is canceled too, but BeginFrame removes it before Apply sees that event.
    State().PostedTouches.clear();
    for (const Touch& touch : Touches()) {
        PostTouch(touch.FingerId, TouchPhase::Canceled, touch.Position);
    }
}

void Input::BeginFrame() {
    InputState& state = State();
    std::erase_if(state.Touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : state.Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = {};
    }
    // Order is kept across fingers: one waiting event holds back everything behind it.
    while (!state.PostedTouches.empty() && state.Apply(state.PostedTouches.front())) {
        state.PostedTouches.pop_front();
    }
    if (!state.Touches.empty()) {
        state.Pointer = state.Touches.front().Position;
    }
    state.Back = state.PostedBacks > 0;
    // Takes off at most one press, so three presses posted together show in three successive
    // frames.
    state.PostedBacks -= state.Back;
    state.Text = std::exchange(state.PostedText, {});
}

}  // namespace Engine
