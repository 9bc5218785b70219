#include "host/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Host {
namespace {

constexpr int kStencilBits = 8;
constexpr glm::ivec2 kSmallestSize{216, 384};

/// Nine to sixteen, as tall as leaves room for the title bar.
glm::ivec2 FittingSize() {
    constexpr int kTitleBarRoom = 64;
    constexpr int kTallest = 1280;
    SDL_Rect usable{0, 0, 1366, 768};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int unit = std::clamp(usable.h - kTitleBarRoom, kSmallestSize.y, kTallest) / 16;
    return {9 * unit, 16 * unit};
}

}  // namespace

VideoSystem::VideoSystem() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Closing the window asks the game to quit, which may first tell the player something; a signal still quits.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // An ES context is what EGL is for. Through GLX, SDL first makes a context of its own to read the extensions and
    // drops it, which cost the launch some 20 ms of the main thread with a software renderer.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    Start();
    // SDL keeps the way to GL that it chose when the video started, so going back to GLX where EGL has no display
    // means starting the video again: here, before another thread uses SDL. Should GLX fail too, the window says so.
    const bool isX11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    if (!LoadGl() && isX11 && SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        Start();
        LoadGl();
    }
}

VideoSystem::~VideoSystem() {
    SDL_GL_UnloadLibrary();
    SDL_Quit();
}

void VideoSystem::Start() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const std::string error = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open a display: " + error);
    }
    // Without a display SDL falls back on drivers that show nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        throw std::runtime_error("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
}

bool VideoSystem::LoadGl() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    return SDL_GL_LoadLibrary(nullptr) == 0;
}

Window::Window() {
    const glm::ivec2 size = FittingSize();
    _window = SDL_CreateWindow("Parlow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        const std::string error = SDL_GetError();
        if (_window) {
            SDL_DestroyWindow(_window);
        }
        throw std::runtime_error("cannot open an OpenGL ES 3.0 window: " + error);
    }
    SDL_SetWindowMinimumSize(_window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void Window::SetMode(const glm::ivec2& size, bool fullScreen) {
    SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) {
        SDL_SetWindowSize(_window, size.x, size.y);
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

int Window::ShowDialog(const Engine::PhonePort::Alert& alert) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    buttons.reserve(alert.Buttons.size());
    for (const std::string& title : alert.Buttons) {
        buttons.push_back({0, static_cast<int>(buttons.size()), title.c_str()});
    }
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 _window,
                                 alert.Title.c_str(),
                                 alert.Message.c_str(),
                                 static_cast<int>(buttons.size()),
                                 buttons.data(),
                                 nullptr};
    int pressed = -1;
    SDL_ShowMessageBox(&box, &pressed);
    return pressed;
}

}  // namespace Host
