#pragma once

#include "host/desktop/GlGraphics.h"
#include "host/desktop/Window.h"

namespace Host {

/// A graphics device that shows each frame in a window of its own, whole and as large as fits: for a program that runs
/// the game on another host and wants it seen, and measured, as the window's host shows it. Throws std::runtime_error
/// when there is no display or no GL.
class WindowGraphics final : public Engine::Graphics {
public:
    /// Sets the allocator as the window's host does, so that what the process holds is what the game would.
    WindowGraphics();

    Engine::TextureId CreateTexture(const Engine::TextureDescription& description) override {
        return _device.CreateTexture(description);
    }
    void Upload(Engine::TextureId texture, int level, int x, int y, const Engine::Bitmap& pixels) override {
        _device.Upload(texture, level, x, y, pixels);
    }
    void DestroyTexture(Engine::TextureId texture) override { _device.DestroyTexture(texture); }
    void Draw(const Engine::DrawList& frame) override;
    Engine::Bitmap Capture(const Engine::DrawList& frame) override { return _device.Capture(frame); }

    /// The size in pixels at which a frame of this shape fills the window in one direction.
    glm::ivec2 FrameSize(float aspect) const;

private:
    VideoSystem _video;
    Window _window;
    GlGraphics _device;
};

}  // namespace Host
