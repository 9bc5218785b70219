/*
 * Packs pictures into one texture by tracking free rectangles that may overlap one another.
 * GetFreeAreaIndex picks one without changing anything, and Occupy then cuts the taken room out of
 * the free list, so an index is good only until that list changes. Rectangles given back go to a
 * separate list, which serves requests of exactly the same size until ResetPage makes the whole
 * page free again. Pixel writes are only flagged, and ApplyTexture uploads them together.
 */
#include "assets/atlases/DynamicAtlasPage.h"

#include <algorithm>

#include "assets/pictures/TexturePoolManager.h"

namespace Game {

namespace {

using Areas = std::vector<IntegerRectangle>;

void RemoveBySwap(Areas& areas, size_t index) {
    areas[index] = areas.back();
    areas.pop_back();
}

/// Appends the largest pieces of `area` to the right, to the left, above and below `divider`.
void GenerateDividedAreas(IntegerRectangle divider, IntegerRectangle area, Areas& results) {
    // The pieces overlap on purpose, each as large as it can be. A 12x12 divider in the corner of
    // a 100x100 area gives {12, 0, 88, 100} and {0, 12, 100, 88}; the left and lower pieces have
    // no extent and are dropped below.
    for (const IntegerRectangle& piece : {
             IntegerRectangle{divider.Right(), area.y, area.Right() - divider.Right(), area.height},
             IntegerRectangle{area.x, area.y, divider.x - area.x, area.height},
             IntegerRectangle{area.x, divider.Top(), area.width, area.Top() - divider.Top()},
             IntegerRectangle{area.x, area.y, area.width, divider.y - area.y},
         }) {
        if (piece.width > 0 && piece.height > 0) {
            results.push_back(piece);
        }
    }
}

void FilterSelfSubAreas(Areas& areas) {
    // Going backwards, the element swapped into the gap has already been checked. Removal takes
    // effect at once, so two equal pieces cannot both disappear.
    for (size_t i = areas.size(); i-- > 0;) {
        const auto holds = [&](const IntegerRectangle& other) {
            return &other != &areas[i] && other.Contains(areas[i]);
        };
        if (std::ranges::any_of(areas, holds)) {
            RemoveBySwap(areas, i);
        }
    }
}

}  // namespace

DynamicAtlasPage::DynamicAtlasPage(std::string_view name, int index, int width, int height)
    : _whole{0, 0, width, height}, _texture(TexturePoolManager::Instance().NewTexture(width, height, "")) {
    if (_texture) {
        _texture->Name = fmt::format("{}-{}*{}-{}", name, width, height, index);
    }
    // Without a texture this returns early and leaves no free areas, so GetFreeAreaIndex finds
    // nothing.
    ResetPage(true);
}

int DynamicAtlasPage::GetFreeAreaIndex(int width, int height, int padding) const {
    constexpr int kNearlyFull = 2;
    if (width > _whole.width || height > _whole.height) {
        Log::Error("To Large Texture for atlas");
        return -1;
    }
    // A picture within two pixels of the page's width or height may drop its padding. On a page
    // 1024 wide, a width of 1022 with padding 4 needs 1026 and could otherwise never be placed.
    const bool mayGoUnpadded = width >= _whole.width - kNearlyFull || height >= _whole.height - kNearlyFull;
    int best = -1;
    for (int i = static_cast<int>(_freeAreas.size()) - 1; i >= 0; --i) {
        const IntegerRectangle& area = _freeAreas[i];
        const auto fits = [&](int gap) { return width + gap <= area.width && height + gap <= area.height; };
        const int gap = fits(padding) || !mayGoUnpadded ? padding : 0;
        // Only an area strictly further left replaces the best one, so on a tie the later entry in
        // the list wins.
        if (!fits(gap) || (best >= 0 && area.x >= _freeAreas[best].x)) {
            continue;
        }
        best = i;
        if ((width + gap == area.width && area.width <= area.height && area.Right() < _whole.width) ||
            (height + gap == area.height && area.height <= area.width)) {
            break;
        }
    }
    return best;
}

std::optional<IntegerRectangle> DynamicAtlasPage::GetRecycleRect(int width, int height) {
    const auto found = std::ranges::find_if(
        _recycleAreas, [&](const IntegerRectangle& area) { return area.width == width && area.height == height; });
    if (found == _recycleAreas.end()) {
        return std::nullopt;
    }
    // Copied first, because erase invalidates the iterator.
    const IntegerRectangle area = *found;
    _recycleAreas.erase(found);
    return area;
}

IntegerRectangle DynamicAtlasPage::Occupy(int freeIndex, int width, int height, int padding) {
    // `at` throws for the -1 of a failed search. The corner is copied before the loop below
    // reorders the list.
    const IntegerRectangle target{_freeAreas.at(freeIndex).x, _freeAreas.at(freeIndex).y, width, height};
    const IntegerRectangle padded{target.x, target.y, width + padding, height + padding};
    Areas pieces;
    for (size_t i = _freeAreas.size(); i-- > 0;) {
        const IntegerRectangle area = _freeAreas[i];
        // Areas that merely touch the right or upper edge are included. Such an area comes back
        // whole as one of its own pieces, and FilterSelfSubAreas can then drop smaller pieces that
        // lie inside it.
        if (padded.x < area.Right() && area.x <= padded.Right() && padded.y < area.Top() && area.y <= padded.Top()) {
            GenerateDividedAreas(padded, area, pieces);
            RemoveBySwap(_freeAreas, i);
        }
    }
    FilterSelfSubAreas(pieces);
    // Appended in reverse, so that the backward scan in GetFreeAreaIndex meets them in the order
    // of `pieces`.
    _freeAreas.insert(_freeAreas.end(), pieces.rbegin(), pieces.rend());
    return target;
}

void DynamicAtlasPage::RecycleTextureArea(Rect rect) {
    // The conversion to integers cuts off fractions, and GetRecycleRect compares the resulting
    // size exactly.
    const glm::ivec4 area(rect.min, rect.Size());
    _recycleAreas.push_back({area[0], area[1], area[2], area[3]});
}

void DynamicAtlasPage::ResetPage(bool clearColor) {
    if (!_texture) {
        return;
    }
    _freeAreas = {_whole};
    _recycleAreas.clear();
    if (clearColor) {
        _texture->Clear();
    }
    _texture->Apply();
}

void DynamicAtlasPage::ApplyTexture() {
    // The flag is cleared only when there is a texture to upload.
    if (_texture && std::exchange(_isApplayNeed, false)) {
        _texture->Apply();
    }
}

void DynamicAtlasPage::RecyleTexture() {
    TexturePoolManager::Instance().RecyleTexture(std::exchange(_texture, nullptr));
}

}  // namespace Game
