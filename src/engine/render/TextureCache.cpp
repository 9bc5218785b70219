#include "engine/render/TextureCache.h"

#include <algorithm>

namespace Engine {
namespace {

/// Small pages waste little room at the end of the last one and empty sooner, so that they can be given back.
constexpr int kPageSize = 1024;
/// A larger picture takes a texture of its own and of its size. On a page it took a shelf as tall as itself, which
/// smaller pictures of other heights could not use, and held the page on the device for as long as it was drawn: with
/// 640 pixels here, the home screen held five pages for 33 pictures, and each scene and main view 8 to 10 MB more.
constexpr int kMaxSharedSide = 256;
constexpr int kLevels = TextureCache::kLevels;
/// One texel of the smallest level. Cells lie on this grid with this margin, so that no level mixes two pictures.
constexpr int kGrid = 1 << (kLevels - 1);
/// Ten seconds: long enough to come back from a popup, short enough that the pictures of the popups closed before do
/// not stay on the device beside those of the next. A change of scene lets go of the last scene's at once.
constexpr double kIdleSeconds = 10;

/// With its smaller levels, each a quarter of the one before.
int64_t BytesOnDevice(int width, int height, PixelFormat format, int levels) {
    const int64_t texel = format == PixelFormat::Rgba ? 4 : 1;
    int64_t bytes = 0;
    for (int level = 0; level < levels; ++level) {
        bytes += int64_t{std::max(width >> level, 1)} * std::max(height >> level, 1) * texel;
    }
    return bytes;
}

int RoundUpToGrid(int length) {
    return (length + kGrid - 1) / kGrid * kGrid;
}

int LevelCount(const Texture& texture) {
    const bool hasRoom = std::min(texture.Width(), texture.Height()) >= kGrid;
    return texture.Format() == PixelFormat::Rgba && hasRoom ? kLevels : 1;
}

}  // namespace

std::optional<PixelRect> TextureCache::Page::Take(int width, int height) {
    const auto isSnug = [](int room, int length) { return room >= length && room * 2 <= length * 3; };
    const auto freed = std::ranges::find_if(
        freeCells, [&](const PixelRect& cell) { return isSnug(cell.width, width) && isSnug(cell.height, height); });
    if (freed != freeCells.end()) {
        const PixelRect cell = *freed;
        freeCells.erase(freed);
        return cell;
    }
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& row) { return isSnug(row.height, height) && row.used + width <= kPageSize; });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + height > kPageSize) {
            return std::nullopt;
        }
        shelf = shelves.insert(shelves.end(), {top, height, 0});
    }
    shelf->used += width;
    return PixelRect{shelf->used - width, shelf->y, width, shelf->height};
}

TextureCache::Placement TextureCache::Use(const TexturePtr& texture) {
    Entry& entry = _entries[texture.get()];
    entry.lastFrame = _frame;
    entry.lastSeconds = _seconds;
    // An expired entry belongs to an earlier texture at the same address.
    const bool isNew = entry.texture.expired() || (entry.cell && !CanShare(*texture));
    if (isNew) {
        Release(entry);
        entry.texture = texture;
        Place(entry, *texture);
    }
    if (isNew || entry.applyCount != texture->ApplyCount()) {
        Update(entry, *texture, isNew);
        entry.applyCount = texture->ApplyCount();
    }
    return entry.placement;
}

void TextureCache::Collect(float seconds) {
    ++_frame;
    _seconds += std::max(seconds, 0.0f);
    std::optional<int64_t> sceneFrame = std::exchange(_drawnSceneFrame, {});
    if (_sceneFrame && _frame > *_sceneFrame) {
        sceneFrame = std::exchange(_sceneFrame, {});
    }
    std::erase_if(_entries, [&](const auto& item) {
        const Entry& entry = item.second;
        const bool isUnused = entry.texture.expired() || _seconds - entry.lastSeconds > kIdleSeconds ||
                              (sceneFrame && entry.lastFrame < *sceneFrame);
        if (isUnused) {
            Release(entry);
        }
        return isUnused;
    });
    std::erase_if(_pages, [this](const Page& page) {
        if (page.cellCount == 0) {
            _graphics.DestroyTexture(page.id);
        }
        return page.cellCount == 0;
    });
}

void TextureCache::ChangeScene() {
    // A scene that has drawn its first frame lets go of what it did not draw all the same, though the next comes before
    // its second: the empty scene between two others is drawn once, and the pictures of the scene before it would stay
    // beside those of the next while the next puts them on the device.
    if (_sceneFrame && *_sceneFrame <= _frame) {
        _drawnSceneFrame = _sceneFrame;
    }
    _sceneFrame = _frame + 1;
}

void TextureCache::ReleaseAll() {
    for (const auto& [texture, entry] : _entries) {
        Release(entry);
    }
    _entries.clear();
    for (const Page& page : _pages) {
        _graphics.DestroyTexture(page.id);
    }
    _pages.clear();
}

int TextureCache::DeviceTextureCount() const {
    const auto own = std::ranges::count_if(
        _entries, [](const auto& item) { return !item.second.cell && item.second.placement.id != 0; });
    return static_cast<int>(own + std::ssize(_pages));
}

int64_t TextureCache::DeviceBytes() const {
    int64_t bytes = std::ssize(_pages) * BytesOnDevice(kPageSize, kPageSize, PixelFormat::Rgba, kLevels);
    for (const auto& [texture, entry] : _entries) {
        bytes += entry.cell ? 0 : entry.bytes;
    }
    return bytes;
}

bool TextureCache::CanShare(const Texture& texture) {
    return texture.Format() == PixelFormat::Rgba && !texture._wasWrittenInPart &&
           std::max(texture.Width(), texture.Height()) <= kMaxSharedSide && texture.WrapU == TextureWrap::Clamp &&
           texture.WrapV == TextureWrap::Clamp;
}

void TextureCache::Place(Entry& entry, Texture& texture) {
    entry.cell.reset();
    entry.bytes = 0;
    if (CanShare(texture)) {
        PlaceOnPage(entry, texture);
        return;
    }
    entry.placement = {
        _graphics.CreateTexture({texture.Width(), texture.Height(), texture.Format(), LevelCount(texture),
                                 texture.WrapU == TextureWrap::Repeat, texture.WrapV == TextureWrap::Repeat})};
    entry.bytes = BytesOnDevice(texture.Width(), texture.Height(), texture.Format(), LevelCount(texture));
}

void TextureCache::PlaceOnPage(Entry& entry, const Texture& texture) {
    for (size_t i = 0; !entry.cell; ++i) {
        if (i == _pages.size()) {
            _pages.emplace_back().id = _graphics.CreateTexture({kPageSize, kPageSize, PixelFormat::Rgba, kLevels});
        }
        Page& page = _pages[i];
        entry.cell = page.Take(RoundUpToGrid(texture.Width()) + 2 * kGrid, RoundUpToGrid(texture.Height()) + 2 * kGrid);
        if (entry.cell) {
            ++page.cellCount;
            entry.placement = {page.id, Vec2(entry.cell->x + kGrid, entry.cell->y + kGrid) / Vec2(kPageSize),
                               texture.Size() / Vec2(kPageSize)};
        }
    }
}

void TextureCache::Update(const Entry& entry, Texture& texture, bool isNew) {
    const TextureId id = entry.placement.id;
    if (const auto& cell = entry.cell) {
        UploadLevels(id, cell->x, cell->y, texture.Read().Extract({-kGrid, -kGrid, cell->width, cell->height}),
                     kLevels);
        return;
    }
    const int levels = LevelCount(texture);
    const bool isWhole = std::exchange(texture._isCleared, false) || isNew;
    if (isWhole) {
        UploadLevels(id, 0, 0, texture.Read(), levels);
    }
    for (Texture::Patch& patch : texture._patches) {
        if (!isWhole && patch.isApplied && !patch.isUploaded) {
            const PixelRect extent = texture.Extent(patch);
            UploadLevels(id, extent.x, extent.y, texture.Realize(patch), levels);
        }
        patch.isUploaded = isWhole || patch.isApplied;
    }
}

void TextureCache::UploadLevels(TextureId id, int x, int y, Bitmap pixels, int levels) {
    std::vector<Bitmap> ready = std::move(pixels.smaller);
    _graphics.Upload(id, 0, x, y, pixels);
    for (int level = 1; level < levels && pixels.width > 1 && pixels.height > 1; ++level) {
        const auto made = static_cast<size_t>(level - 1);
        pixels = made < ready.size() ? std::move(ready[made]) : pixels.Halved();
        _graphics.Upload(id, level, x >> level, y >> level, pixels);
    }
}

void TextureCache::Release(const Entry& entry) {
    if (entry.cell) {
        Page& page = *std::ranges::find(_pages, entry.placement.id, &Page::id);
        page.freeCells.push_back(*entry.cell);
        --page.cellCount;
    } else if (entry.placement.id != 0) {
        _graphics.DestroyTexture(entry.placement.id);
    }
}

}  // namespace Engine
