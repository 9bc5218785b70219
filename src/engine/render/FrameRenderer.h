#pragma once

#include <memory>

#include "engine/ports/Graphics.h"

namespace Engine {

/// Draws the scene on the graphics device that the host attached: each camera in turn, then the overlays.
/// The run's one instance is Global<FrameRenderer>().
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    /// The device must outlive the last Draw or Capture.
    void Attach(Graphics& graphics);
    bool IsAttached() const { return _output != nullptr; }
    /// Gives back what the run holds on the device, and lets it go: for a device that outlives the run.
    void Detach();

    /// Draws the whole screen into the window, at its size in pixels.
    void Draw(int width, int height);
    /// Draws the whole screen into memory; empty without a device.
    Bitmap Capture(int width, int height);
    /// Of the last frame.
    int DrawCalls() const;
    /// What the textures of the run take on the device, with their smaller levels.
    int64_t TextureBytes() const;

private:
    struct Output;

    const DrawList& Paint(int width, int height);

    std::unique_ptr<Output> _output;
};

}  // namespace Engine
