#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/Input.h"

union SDL_Event;

namespace Host {

class Window;

/// Turns a desktop's input into a phone's: the mouse is a finger, the wheel a pinch and Esc the back key.
class InputTranslator {
public:
    explicit InputTranslator(const Window& window) : _window(window) {}

    void Handle(const SDL_Event& event);

    /// Moves the fingers of a pinch on by one frame.
    void Update();

    /// The part of the window that shows the screen, in shares of the window from its top left corner.
    void SetScreenArea(const Engine::Rect& area) { _area = area; }

private:
    void HandleKey(int key, bool isRepeat);
    void HandleFinger(const SDL_Event& event, Engine::TouchPhase phase);
    void PostMouse(Engine::TouchPhase phase, int x, int y);
    void PostPinch(Engine::TouchPhase phase);
    void Pinch(float notches);
    void EndPinch();

    Engine::Vec2 ToScreen(Engine::Vec2 windowShare) const;

    const Window& _window;
    Engine::Rect _area{{0, 0}, {1, 1}};
    Engine::Vec2 _mouse{};
    /// A press beside the screen is not a touch, nor is what the mouse does until it is let go.
    bool _isPressOutside = false;
    /// The system's ids of the real fingers seen on the glass.
    std::vector<int64_t> _fingers;

    bool _isPinching = false;
    Engine::Vec2 _pinchCentre{};
    float _spread = 0;
    float _targetSpread = 0;
};

}  // namespace Host
