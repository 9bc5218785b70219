/*
 * Keeps a texture as a list of patches, each an area with a source that makes its pixels. Write
 * adds a patch and Apply releases it, but neither runs a source; that happens in Realize, for Read
 * or for the upload by TextureCache. Results are not kept, so each Read runs the sources again.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/render/Pictures.h"

namespace Engine {

Texture::Texture(int width, int height, PixelFormat format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format) {}

TexturePtr Texture::Create(int width, int height, Source source) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->Fill(std::move(source));
    texture->Apply();
    return texture;
}

TexturePtr Texture::Load(std::string_view name) {
    const SpritePtr sprite = Pictures::Get(name);
    return sprite ? sprite->texture : nullptr;
}

const TexturePtr& Texture::White() {
    constexpr int kSide = 4;
    static const TexturePtr white = Create(kSide, kSide, [](int width, int height) {
        Bitmap pixels(width, height);
        std::ranges::fill(pixels.bytes, UINT8_MAX);
        return pixels;
    });
    return white;
}

void Texture::Write(PixelRect area, Source source, int bleed) {
    const PixelRect whole{0, 0, _width, _height};
    if (area.width <= 0 || area.height <= 0 || !whole.Contains(area)) {
        return;
    }
    // Patches that the new one covers completely are dropped, so a Fill leaves only itself in the
    // list.
    std::erase_if(_patches, [&](const Patch& old) { return area.Contains(old.area); });
    _patches.push_back({area, std::move(source), bleed});
    // Stays set for good: the cache then gives the texture a device texture of its own instead of
    // a cell on a page.
    _wasWrittenInPart |= area != whole;
}

void Texture::Fill(Source source) {
    Write({0, 0, _width, _height}, std::move(source));
}

void Texture::Clear() {
    _patches.clear();
    // Tells the cache to upload the whole texture at the next update, since no patch is left to
    // show the change.
    _isCleared = true;
}

void Texture::Apply() {
    // The cache compares this count with the one it last uploaded to see whether there is anything
    // new.
    ++_applyCount;
    for (Patch& patch : _patches) {
        patch.isApplied = true;
    }
}

Bitmap Texture::Read() const {
    const PixelRect whole{0, 0, _width, _height};
    Bitmap pixels;
    for (const Patch& patch : _patches) {
        const PixelRect extent = Extent(patch);
        Bitmap part = Realize(patch);
        // A first write that covers the whole texture gives its pixels as they came, with their smaller levels.
        if (pixels.IsEmpty() && extent == whole && part.width == _width && part.height == _height &&
            part.format == _format) {
            pixels = std::move(part);
            continue;
        }
        if (pixels.IsEmpty()) {
            pixels = Bitmap(_width, _height, _format);
        }
        // The smaller levels were made before this paste and would still show the old pixels.
        pixels.smaller.clear();
        pixels.Paste(part, extent.x, extent.y);
    }
    if (pixels.IsEmpty()) {
        pixels = Bitmap(_width, _height, _format);
    }
    return pixels;
}

Texture::Source Texture::Snapshot() const {
    // Copies the patches with their sources, not the pixels, which are made when the snapshot is
    // called.
    return [copy = *this](int width, int height) { return copy.Read().Extract({0, 0, width, height}); };
}

PixelRect Texture::Extent(const Patch& patch) const {
    // A side gets the full bleed or none. With bleed 2 in a texture 100 wide, an area at x 1 and
    // 50 wide gets none on the left and 2 on the right, so its extent is 52 wide.
    const auto margin = [&](int room) { return room >= patch.bleed ? patch.bleed : 0; };
    const PixelRect& area = patch.area;
    const int left = margin(area.x);
    const int bottom = margin(area.y);
    return {area.x - left, area.y - bottom, left + area.width + margin(_width - area.Right()),
            bottom + area.height + margin(_height - area.Top())};
}

Bitmap Texture::Realize(const Patch& patch) const {
    const PixelRect extent = Extent(patch);
    Bitmap pixels = patch.source(patch.area.width, patch.area.height);
    // A source may return its pixels with the bleed already around them; these are used as they
    // are.
    if (pixels.width == extent.width && pixels.height == extent.height) {
        return pixels;
    }
    return pixels.Extract({extent.x - patch.area.x, extent.y - patch.area.y, extent.width, extent.height});
}

}  // namespace Engine
