#pragma once

#include <memory>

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

/// The graphics device of screenshots, tests and timings. Without a window, it draws a frame into a buffer of its own
/// and waits until the driver has drawn it, as a window's present would.
class OffscreenGraphics final : private OffscreenContext, public GlGraphics {
public:
    void Draw(const Engine::DrawList& frame) override;

private:
    /// Made at the first frame, and again when the frame's size changes.
    std::unique_ptr<FrameTarget> _target;
};

}  // namespace Host
