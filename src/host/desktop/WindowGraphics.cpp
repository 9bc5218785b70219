#include "host/desktop/WindowGraphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "host/desktop/LargeBuffers.h"

namespace Host {

WindowGraphics::WindowGraphics() {
    KeepLargeBuffersApart();
}

glm::ivec2 WindowGraphics::FrameSize(float aspect) const {
    const glm::ivec2 window = glm::max(_window.PixelSize(), glm::ivec2(1));
    const float height = std::min(static_cast<float>(window.y), static_cast<float>(window.x) / aspect);
    return glm::max(glm::ivec2(std::lround(height * aspect), std::lround(height)), glm::ivec2(1));
}

void WindowGraphics::Draw(const Engine::DrawList& frame) {
    const glm::ivec2 window = _window.PixelSize();
    _device.Place((window - glm::ivec2(frame.width, frame.height)) / 2, window);
    _device.Draw(frame);
    _window.Present();
    // Nobody reads the window's events: they are let go, so that its queue does not grow and it answers the desktop.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace Host
