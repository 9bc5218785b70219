/*
 * Feeds SDL's events to the engine as touches, text and the back key. The mouse, the wheel's pinch
 * and real fingers have finger numbers of their own, and mouse and finger positions go through
 * ToScreen. A pinch outlasts the wheel event that began it: Pinch only sets a target spread, and
 * Update moves the two fingers towards it frame by frame, then lets them go. The centre of a pinch
 * is the last mouse position, which PostMouse keeps.
 */
#include "host/desktop/InputTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "host/desktop/Window.h"

namespace Host {
using namespace Engine;
namespace {

// Finger numbers must not overlap: the mouse is 0, a pinch takes 1 and 2, and real fingers count
// from 3.
constexpr int kMouseFinger = 0;
constexpr int kFirstPinchFinger = 1;
constexpr int kFirstRealFinger = 3;

// Half the distance between the fingers of a pinch, in screen pixels.
constexpr float kStartSpread = 200;
// Each notch multiplies the target: from 200, one notch up gives 240 and one down about 167.
constexpr float kSpreadPerNotch = 1.2f;
// On the way from 200 to 240, the first frame reaches 214 and the second about 223.
constexpr float kSpreadShareEachFrame = 0.35f;

}  // namespace

/// From shares of the window, measured from its top left corner.
Vec2 InputTranslator::ToScreen(Vec2 windowShare) const {
    const Vec2 share = (windowShare - _area.min) / _area.Size();
    // The window counts y downwards and the screen upwards, so a share of 0.25 from the top
    // becomes 0.75 of the height.
    return Vec2(share.x, 1 - share.y) * Screen::Size();
}

void InputTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // A click ends the pinch first, so that the mouse does not join it as a third
                // finger.
                EndPinch();
                const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
                PostMouse(isDown ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION: PostMouse(TouchPhase::Moved, event.motion.x, event.motion.y); break;
        case SDL_MOUSEWHEEL: Pinch(event.wheel.preciseY); break;
        case SDL_FINGERDOWN: HandleFinger(event, TouchPhase::Began); break;
        case SDL_FINGERMOTION: HandleFinger(event, TouchPhase::Moved); break;
        case SDL_FINGERUP: HandleFinger(event, TouchPhase::Ended); break;
        case SDL_KEYDOWN: HandleKey(event.key.keysym.sym, event.key.repeat); break;
        case SDL_TEXTINPUT: Input::PostText(event.text.text); break;
        default: break;
    }
}

void InputTranslator::Update() {
    if (!_isPinching) {
        return;
    }
    // The steps shrink and would never quite arrive, so less than a pixel counts as there.
    if (std::abs(_targetSpread - _spread) < 1) {
        EndPinch();
        return;
    }
    _spread = std::lerp(_spread, _targetSpread, kSpreadShareEachFrame);
    PostPinch(TouchPhase::Moved);
}

void InputTranslator::HandleKey(int key, bool isRepeat) {
    // Holding the key down goes back once, while a held Backspace goes on deleting.
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !isRepeat) {
        Input::PostBack();
    } else if (key == SDLK_BACKSPACE) {
        Input::PostText("\b");
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        Input::PostText("\n");
    }
}

void InputTranslator::HandleFinger(const SDL_Event& event, TouchPhase phase) {
    constexpr int64_t kFree = -1;
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // A new finger takes the first free slot and a known one is found by its id, so a finger keeps
    // its number until it lifts, and the number is then used again.
    auto slot = std::ranges::find(_fingers, phase == TouchPhase::Began ? kFree : event.tfinger.fingerId);
    if (slot == _fingers.end()) {
        slot = _fingers.insert(slot, kFree);
    }
    *slot = phase == TouchPhase::Ended ? kFree : event.tfinger.fingerId;
    const int finger = kFirstRealFinger + static_cast<int>(slot - _fingers.begin());
    Input::PostTouch(finger, phase, ToScreen({event.tfinger.x, event.tfinger.y}));
}

void InputTranslator::PostMouse(TouchPhase phase, int x, int y) {
    const Vec2 share = Vec2(x, y) / Vec2(_window.Size());
    // Kept even for a press outside the screen area, since the next pinch is centred here.
    _mouse = ToScreen(share);
    if (phase == TouchPhase::Began) {
        _isPressOutside = !_area.Contains(share);
    }
    if (!_isPressOutside) {
        Input::PostTouch(kMouseFinger, phase, _mouse);
    }
    // Cleared only after the check above, so the release of an outside press is not posted either.
    if (phase == TouchPhase::Ended) {
        _isPressOutside = false;
    }
}

void InputTranslator::PostPinch(TouchPhase phase) {
    Input::PostTouch(kFirstPinchFinger, phase, _pinchCentre - Vec2(_spread, 0));
    Input::PostTouch(kFirstPinchFinger + 1, phase, _pinchCentre + Vec2(_spread, 0));
}

void InputTranslator::Pinch(float notches) {
    if (!_isPinching) {
        // With multi-touch off, the one finger that got through would be taken for a swipe.
        if (!Input::MultiTouchEnabled() || Input::PointerHeld()) {
            return;
        }
        _isPinching = true;
        _pinchCentre = _mouse;
        _spread = _targetSpread = kStartSpread;
        PostPinch(TouchPhase::Began);
    }
    // The lower bound keeps the fingers from meeting or crossing, the upper one is the screen's
    // width.
    _targetSpread = std::clamp(_targetSpread * std::pow(kSpreadPerNotch, notches), 1.0f, Screen::Size().x);
}

void InputTranslator::EndPinch() {
    // The exchange makes a second call do nothing, so callers need not ask whether a pinch is on.
    if (std::exchange(_isPinching, false)) {
        // Cancelled, so that what lies under the fingers is not clicked.
        PostPinch(TouchPhase::Canceled);
    }
}

}  // namespace Host
