#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <utility>

#include "engine/ports/Graphics.h"

namespace Host {

/// A framebuffer of its own, with colour and 8 stencil bits, bound as it is made. Its context must be current.
class FrameTarget {
public:
    FrameTarget(int width, int height);
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    void Bind() const;
    bool Fits(int width, int height) const { return width == _width && height == _height; }

private:
    uint32_t _framebuffer = 0;
    /// The colour, and the depth with the stencil.
    uint32_t _buffers[2] = {};
    int _width;
    int _height;
};

/// The graphics device on OpenGL ES 3.0. Its context must be current, and a window's must have 8 stencil bits.
/// What it makes on the device ends with that context.
class GlGraphics : public Engine::Graphics {
public:
    GlGraphics();

    Engine::TextureId CreateTexture(const Engine::TextureDescription& description) override;
    void Upload(Engine::TextureId texture, int level, int x, int y, const Engine::Bitmap& pixels) override;
    void DestroyTexture(Engine::TextureId texture) override;
    void Draw(const Engine::DrawList& frame) override;
    Engine::Bitmap Capture(const Engine::DrawList& frame) override;

    /// Where frames go in the window, in pixels from its bottom left corner; the rest of the window is dark bars.
    void Place(const glm::ivec2& origin, const glm::ivec2& windowPixels);

private:
    void DrawInto(const Engine::DrawList& frame, const glm::ivec2& origin, const glm::ivec2& target);
    void Submit(const Engine::DrawBatch& batch, const Engine::DrawList& frame);
    /// Takes the program for a batch into use, compiling it the first time.
    void UseProgram(const Engine::DrawBatch& batch, const Engine::DrawList& frame);

    /// By the definitions that they were compiled with.
    std::map<std::pair<int, uint32_t>, uint32_t> _programs;
    bool _isSoftware = false;
    glm::ivec2 _origin{0};
    glm::ivec2 _windowPixels{0};
};

}  // namespace Host
