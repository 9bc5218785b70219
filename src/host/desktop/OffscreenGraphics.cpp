/*
 * Draws frames without a window, in a surfaceless EGL context and a framebuffer of its own. The
 * context is a base listed before GlGraphics, so it is current before any GL call and ends after
 * the target is freed.
 */
#include "host/desktop/OffscreenGraphics.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <stdexcept>

namespace Host {

OffscreenContext::OffscreenContext() {
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        // No config is named, since the context never draws to an EGL surface.
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    }
    if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
        throw std::runtime_error("cannot draw off screen: OpenGL ES 3.0 is not available");
    }
}

OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

void OffscreenGraphics::Draw(const Engine::DrawList& frame) {
    if (!_target || !_target->Fits(frame.width, frame.height)) {
        // Frees the old target first, so that the two never take up memory together.
        _target.reset();
        _target = std::make_unique<FrameTarget>(frame.width, frame.height);
    }
    // A capture leaves its own target bound.
    _target->Bind();
    GlGraphics::Draw(frame);
    glFinish();
}

}  // namespace Host
