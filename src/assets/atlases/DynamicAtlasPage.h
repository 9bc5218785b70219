#pragma once

#include <optional>
#include <vector>

#include "engine/render/Texture.h"
#include "framework/Prelude.h"

namespace Game {

using IntegerRectangle = PixelRect;

/// One texture of a dynamic atlas, and the maximal rectangles of it that are still free.
class DynamicAtlasPage {
public:
    DynamicAtlasPage(std::string_view name, int index, int width, int height);

    const TexturePtr& GetTexture() const { return _texture; }
    const std::vector<IntegerRectangle>& FreeAreasList() const { return _freeAreas; }
    bool IsApplayNeed() const { return _isApplayNeed; }

    /// The leftmost free rectangle with room, or an exact fit; -1 when there is none.
    int GetFreeAreaIndex(int width, int height, int padding) const;
    /// Takes the oldest rectangle of exactly this size that a picture has left.
    std::optional<IntegerRectangle> GetRecycleRect(int width, int height);
    /// Takes the lower left corner of a free rectangle, and the padding to its right and above it.
    IntegerRectangle Occupy(int freeIndex, int width, int height, int padding);
    void RecycleTextureArea(Rect rect);
    void ResetPage(bool clearColor);

    void MarkWritten() { _isApplayNeed = true; }
    /// Uploads the writes that are pending.
    void ApplyTexture();
    void RecyleTexture();

private:
    IntegerRectangle _whole;
    TexturePtr _texture;
    std::vector<IntegerRectangle> _freeAreas;
    std::vector<IntegerRectangle> _recycleAreas;
    bool _isApplayNeed = false;
};

}  // namespace Game
