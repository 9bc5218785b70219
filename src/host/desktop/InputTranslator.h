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

private:
    void HandleKey(int key, bool isRepeat);
    void HandleFinger(const SDL_Event& event, Engine::TouchPhase phase);
    void PostMouse(Engine::TouchPhase phase, int x, int y);
    void PostPinch(Engine::TouchPhase phase);
    void Pinch(float notches);
    void EndPinch();

    const Window& _window;
    Engine::Vec2 _mouse{};
    /// The system's ids of the real fingers seen on the glass.
    std::vector<int64_t> _fingers;

    bool _isPinching = false;
    Engine::Vec2 _pinchCentre{};
    float _spread = 0;
    float _targetSpread = 0;
};

}  // namespace Host
