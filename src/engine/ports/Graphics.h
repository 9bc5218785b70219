#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

using TextureId = uint32_t;

struct TextureDescription {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    int levels = 1;
    bool repeatU = false;
    bool repeatV = false;
};

/// What the device does to a texel before it is multiplied by the vertex colour. `x` and `y` are the place in the
/// picture from 0 to 1, unless said otherwise.
enum class PixelEffect : uint8_t {
    None,
    /// The texel is a distance; the shape's edge lies at `x`, and `y` screen pixels make one unit of distance.
    Glyph,
    Gray,
    /// Lightens by `amount`.
    Bright,
    /// Keeps only the alpha.
    Silhouette,
    /// Shows where `x` is above `amount`.
    Wipe,
    /// Shows the last `amount` of a clockwise turn from twelve o'clock.
    Radial,
    /// Lightens by `amount` in a band around `x` = 0.
    Band,
};

struct DeviceVertex {
    /// In pixels from the lower left corner of the frame.
    float position[2];
    float uv[2];
    float x, y, amount;
    /// Premultiplied, so an alpha of 0 adds light.
    std::array<uint8_t, 4> color;
    /// Which texture of the batch is read.
    uint8_t slot;
    PixelEffect effect;
};

/// A batch either writes bits of the stencil where it is opaque, or draws where the tested bits equal `value`.
struct StencilState {
    uint8_t writeBits = 0;
    uint8_t testBits = 0;
    uint8_t value = 0;

    bool operator==(const StencilState&) const = default;
};

/// One draw call.
struct DrawBatch {
    static constexpr int kMaxTextures = 8;

    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    std::array<TextureId, kMaxTextures> textures{};
    int textureCount = 0;
    /// A bit for each PixelEffect in use, so that the device can choose the cheapest shader that serves.
    uint32_t effects = 0;
    StencilState stencil;
};

/// All that one frame draws.
struct DrawList {
    int width = 0;
    int height = 0;
    std::array<float, 3> background{};
    std::vector<DeviceVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawBatch> batches;
};

/// The graphics device.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// The pixels are undefined until they are uploaded.
    virtual TextureId CreateTexture(const TextureDescription& description) = 0;
    virtual void Upload(TextureId texture, int level, int x, int y, const Bitmap& pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// Draws a frame into the window.
    virtual void Draw(const DrawList& frame) = 0;
    /// Draws a frame into memory.
    virtual Bitmap Capture(const DrawList& frame) = 0;
};

}  // namespace Engine
