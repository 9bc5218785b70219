/*
 * Keeps one shared record of the screen's size and insets. The host feeds it through Resize and
 * SetInsets, while the game reads it and may ask for another size, which goes to the host's
 * handler if there is one.
 */
#include "engine/input/Screen.h"

#include <algorithm>

#include "engine/core/Global.h"

namespace Engine {
namespace {

struct Metrics {
    int Width = 1080;
    int Height = 1920;
    int TopInset = 0;
    int BottomInset = 0;
    std::function<void(int, int, bool)> OnResolutionRequested;
};

}  // namespace

int Screen::Width() {
    return Global<Metrics>().Width;
}

int Screen::Height() {
    return Global<Metrics>().Height;
}

Rect Screen::SafeArea() {
    const Metrics& metrics = Global<Metrics>();
    const auto bottom = static_cast<float>(metrics.BottomInset);
    return {{0, bottom}, Size() - Vec2(0, metrics.TopInset)};
}

void Screen::Resize(int width, int height) {
    // Neither side drops below 1, so a window reported as 0 by 0 cannot cause a division by zero
    // in an aspect ratio.
    Global<Metrics>().Width = std::max(1, width);
    Global<Metrics>().Height = std::max(1, height);
}

void Screen::RequestResolution(int width, int height, bool fullScreen) {
    if (const auto& handler = Global<Metrics>().OnResolutionRequested) {
        // Nothing is stored on this path: Width and Height keep their values until Resize is
        // called.
        handler(width, height, fullScreen);
    } else {
        Resize(width, height);
    }
}

void Screen::SetResolutionHandler(std::function<void(int width, int height, bool fullScreen)> handler) {
    // An empty handler brings back the direct resize.
    Global<Metrics>().OnResolutionRequested = std::move(handler);
}

void Screen::SetInsets(int top, int bottom) {
    Global<Metrics>().TopInset = top;
    Global<Metrics>().BottomInset = bottom;
}

}  // namespace Engine
