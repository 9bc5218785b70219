#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

enum class TextureWrap { Clamp, Repeat };

/// Pixels that the graphics device can draw from; the origin is the lower left corner. A write says only how to
/// make its pixels, and is carried out when the texture is next drawn, so a run that draws nothing decodes nothing.
class Texture {
public:
    /// Makes the pixels of one area, at the size that it is given.
    using Source = std::function<Bitmap(int width, int height)>;

    /// One area of the texture and the way to fill it.
    struct Patch {
        PixelRect area;
        Source source;
        /// How far the edge pixels are repeated around the area, on the sides that have that much room.
        int bleed = 0;
        bool isApplied = false;
        bool isUploaded = false;
    };

    /// A transparent texture.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// A texture that `source` fills completely.
    static std::shared_ptr<Texture> Create(int width, int height, Source source);
    /// The shared texture of a picture, by key or file name; this is how templates name one.
    static std::shared_ptr<Texture> Load(std::string_view name);
    /// The shared plain white texture.
    static const std::shared_ptr<Texture>& White();

    std::string Name;
    TextureWrap WrapU = TextureWrap::Clamp;
    TextureWrap WrapV = TextureWrap::Clamp;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return Vec2(_width, _height); }
    PixelFormat Format() const { return _format; }

    /// Replaces the pixels of `area`. They show after the next Apply.
    void Write(PixelRect area, Source source, int bleed = 0);
    /// Replaces all pixels. They show after the next Apply.
    void Fill(Source source);
    /// Makes every pixel transparent.
    void Clear();
    /// Releases the writes made so far to the device.
    void Apply();
    int ApplyCount() const { return _applyCount; }

    /// Makes the pixels of all writes, applied or not.
    Bitmap Read() const;
    /// A source of the present pixels, which later writes do not change.
    Source Snapshot() const;

private:
    friend class TextureCache;

    /// The area of a patch with its bleed.
    PixelRect Extent(const Patch& patch) const;
    Bitmap Realize(const Patch& patch) const;

    int _width;
    int _height;
    PixelFormat _format;
    std::vector<Patch> _patches;
    int _applyCount = 0;
    bool _isCleared = false;
    bool _wasWrittenInPart = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine
