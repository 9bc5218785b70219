#pragma once

#include <glm/vec2.hpp>

#include "engine/ports/PhonePort.h"

struct SDL_Window;

namespace Host {

/// SDL with its video, events and GL library, which the window and the audio device stand on: it starts first and
/// ends last.
class VideoSystem {
public:
    /// Throws std::runtime_error when there is no display.
    VideoSystem();
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;

private:
    static void Start();
    /// For an OpenGL ES 3.0 context.
    static bool LoadGl();
};

/// A resizable portrait window with a current OpenGL ES 3.0 context.
class Window {
public:
    /// Throws std::runtime_error when there is no GL. The video system must have started.
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In the units of mouse events.
    glm::ivec2 Size() const;
    glm::ivec2 PixelSize() const;
    /// A window of this size in points, or the whole desktop.
    void SetMode(const glm::ivec2& size, bool fullScreen);
    void Present();

    /// Blocks until a button is pressed, and returns its index; -1 when the box is closed.
    int ShowDialog(const Engine::PhonePort::Alert& alert);

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace Host
