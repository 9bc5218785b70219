#pragma once

#include "host/desktop/GlGraphics.h"

namespace Host {

/// An OpenGL ES 3.0 context without a display or a window, current while it lives. Throws when there is none.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

/// The graphics device of screenshots and tests, which can only capture.
class OffscreenGraphics final : private OffscreenContext, public GlGraphics {};

}  // namespace Host
