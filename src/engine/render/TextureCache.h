#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ports/Graphics.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Keeps the textures that are being drawn on the device. Small pictures share pages, so that a batch can hold
/// hundreds of them; what has not been drawn for a while gives its room back.
class TextureCache {
public:
    /// Mipmap levels of a picture, its own size included.
    static constexpr int kLevels = 4;

    /// Where a texture lies on the device: device coordinates are `offset + uv * scale`.
    struct Placement {
        TextureId id = 0;
        Vec2 offset{0};
        Vec2 scale{1};
    };

    explicit TextureCache(Graphics& graphics) : _graphics(graphics) {}

    /// Puts the texture's applied writes on the device, if they are not there yet.
    Placement Use(const TexturePtr& texture);
    /// Frees what is no longer needed, and starts the next frame, which comes this many seconds after the last. Call it
    /// between frames only.
    void Collect(float seconds);
    /// The next frame is a new scene's first. Once it is drawn, what it did not draw gives its room back at once
    /// rather than after the idle time, so that the pictures of the scene left behind are not held beside its own.
    void ChangeScene();
    /// Gives back everything that it holds on the device, for a device that outlives the run.
    void ReleaseAll();
    /// Textures and pages held on the device.
    int DeviceTextureCount() const;
    /// What those take on the device, with their smaller levels.
    int64_t DeviceBytes() const;

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        Placement placement;
        /// The room taken on a shared page, margin included; none for a texture of its own.
        std::optional<PixelRect> cell;
        int applyCount = -1;
        int64_t lastFrame = 0;
        double lastSeconds = 0;
        /// On the device, for a texture of its own.
        int64_t bytes = 0;
    };

    /// A row of cells on a page.
    struct Shelf {
        int y, height, used;
    };

    struct Page {
        TextureId id = 0;
        std::vector<Shelf> shelves;
        std::vector<PixelRect> freeCells;
        int cellCount = 0;

        std::optional<PixelRect> Take(int width, int height);
    };

    static bool CanShare(const Texture& texture);
    void Place(Entry& entry, Texture& texture);
    void PlaceOnPage(Entry& entry, const Texture& texture);
    void Update(const Entry& entry, Texture& texture, bool isNew);
    void UploadLevels(TextureId id, int x, int y, Bitmap pixels, int levels);
    void Release(const Entry& entry);

    Graphics& _graphics;
    std::unordered_map<const Texture*, Entry> _entries;
    std::vector<Page> _pages;
    int64_t _frame = 0;
    /// Since the first frame, by the frames' own lengths: the rate of frames falls on a busy device, and what is idle
    /// gives its room back after the same time.
    double _seconds = 0;
    /// The first frame of the scene that has just opened, until the frame after it.
    std::optional<int64_t> _sceneFrame;
    /// The first frame of a scene that was left after it, whose undrawn pictures the next frame lets go of.
    std::optional<int64_t> _drawnSceneFrame;
};

}  // namespace Engine
