/*
 * Draws the border between covered and uncovered cells of the sailing board, one frame item per
 * cell with an image at each corner. SplashMapFrame asks which neighbours are open, CornerOf turns
 * that into a kind of sprite, and CreateFrameSprite places it from the table. Init must run first,
 * as it sets the row, the column and the images. The cell's own state is not looked at, so that is
 * up to the caller.
 */
#include "events/activity/views/SailingMap.h"

#include "assets/atlases/WebpAtlasManager.h"
#include "engine/scene/RectTransform.h"
#include "events/activity/ActivityMergeData.h"

namespace Game {
namespace {

// The order has to match kCornerNodes and the first index of kPlacings.
enum Corner { UpLeft, UpRight, DownLeft, DownRight };

struct Placing {
    Vec2 At;
    Vec2 Size;
    float Rotation;
};

/// Where each kind of sprite sits at each corner, from the cell's centre.
constexpr Placing kPlacings[4][4] = {
    {{{-36, 73}, {72, 14}, 180},
     {{-72, 36}, {14, 72}, 180},
     {{-39.5f, 40}, {79, 80}, 180},
     {{-104.5f, 105}, {79, 78}, 180}},
    {{{36, 73}, {72, 14}, 180}, {{72, 36}, {14, 72}, 0}, {{40, 40.5f}, {79, 80}, 90}, {{104.5f, 105}, {79, 78}, 90}},
    {{{-36, -73}, {72, 14}, 0},
     {{-72, -36}, {14, 72}, 180},
     {{-39, -39.5f}, {79, 80}, -90},
     {{-104.5f, -105}, {79, 78}, -90}},
    {{{36, -73}, {72, 14}, 0}, {{72, -36}, {14, 72}, 0}, {{40.5f, -39}, {79, 80}, 0}, {{104.5f, -105}, {79, 78}, 0}},
};

// Indexed by the sprite type's number. The empty first entry belongs to None, which is never
// drawn; kPlacings has no column for it and is read with kind - 1.
constexpr std::string_view kSprites[] = {"", "VoyageMapAtlas-voyage_bg_018", "VoyageMapAtlas-voyage_bg_020",
                                         "VoyageMapAtlas-voyage_bg_019", "VoyageMapAtlas-voyage_bg_021"};

/// The corner images under a frame node, up-left, up-right, down-left and down-right.
constexpr std::string_view kCornerNodes[4] = {"FrameSprite1", "FrameSprite2", "FrameSprite3", "FrameSprite4"};

}  // namespace

void SailingMapItem::Init(int mapId) {
    _mapId = mapId;
    // Ids count from 0 and sprite names from 01, so id 0 uses treasuremap_01.
    const std::string name = fmt::format("VoyageMapAtlas-TreasureMap-treasuremap_{:02}", mapId + 1);
    if (const SpritePtr sprite = WebpAtlasManager::Instance().GetSprite(std::string(kAtlas), name)) {
        Node().Get<Image>()->SetSprite(sprite);
    }
}

void SailingMapFrameItem::Init(int mapId) {
    _mapId = mapId;
    _row = mapId / COLUMN_COUNT;
    _col = mapId % COLUMN_COUNT;
    for (int corner = 0; corner < 4; ++corner) {
        _frameSprite[corner] = Child<Image>(kCornerNodes[corner]);
        _frameSpriteType[corner] = SailingMapSpriteType::None;
    }
}

int SailingMapFrameItem::GetMapIdByRowCol(int row, int col) {
    return col >= 0 && col < COLUMN_COUNT && row >= 0 && row < ROW_COUNT ? row * COLUMN_COUNT + col : -1;
}

// A place off the board counts as covered, and so does a hidden item. A cell with no item data
// counts as open.
bool SailingMapFrameItem::IsCovered(int row, int col) {
    const int mapId = GetMapIdByRowCol(row, col);
    if (mapId < 0) {
        return true;
    }
    const ActivityChessPtr item = ActivityMergeData::Sailing().GetActivityChessData(mapId);
    return item && item->Status == ChessItemStatus::Hide;
}

void SailingMapFrameItem::SplashMapFrame() {
    const auto open = [this](int dr, int dc) { return !IsCovered(_row + dr, _col + dc); };
    Reload(UpLeft, open(-1, 0), open(0, -1), open(-1, -1));
    Reload(UpRight, open(-1, 0), open(0, 1), open(-1, 1));
    Reload(DownLeft, open(1, 0), open(0, -1), open(1, -1));
    Reload(DownRight, open(1, 0), open(0, 1), open(1, 1));
}

// The flags say whether the neighbour above or below, the one beside, and the diagonal one are
// open. The order of the tests matters: two open sides give Interior whatever the diagonal is, so
// the later tests see at most one open side. For the up-left corner, above and diagonal open with
// the left covered gives Horizontal.
SailingMapSpriteType SailingMapFrameItem::CornerOf(int corner, int row, int col, bool vertical, bool horizontal,
                                                   bool diagonal) {
    using enum SailingMapSpriteType;
    const bool isLeft = corner == UpLeft || corner == DownLeft;
    const bool isUp = corner == UpLeft || corner == UpRight;
    const bool inSideColumn = col == (isLeft ? 0 : COLUMN_COUNT - 1);
    const bool inSideRow = row == (isUp ? 0 : ROW_COUNT - 1);
    if (inSideColumn && inSideRow) {
        return None;
    }
    if (diagonal && !vertical && !horizontal) {
        return Exterior;
    }
    if (vertical && horizontal) {
        return Interior;
    }
    if (diagonal && vertical) {
        return Horizontal;
    }
    if (diagonal && horizontal) {
        return Vertical;
    }
    // Along the board's edge the diagonal lies off the board and counts as covered, so the tests
    // above cannot match and the open side alone decides.
    if (inSideColumn && vertical) {
        return Horizontal;
    }
    if (inSideRow && horizontal) {
        return Vertical;
    }
    return None;
}

void SailingMapFrameItem::Reload(int corner, bool vertical, bool horizontal, bool diagonal) {
    const SailingMapSpriteType type = CornerOf(corner, _row, _col, vertical, horizontal, diagonal);
    if (type == SailingMapSpriteType::None) {
        RemoveFrameSprite(corner);
    } else {
        CreateFrameSprite(type, corner);
    }
}

void SailingMapFrameItem::CreateFrameSprite(SailingMapSpriteType type, int corner) {
    const Ref<Image>& image = _frameSprite[corner];
    // The corner and type together fix the sprite and its placing, so an unchanged type needs no
    // work.
    if (_frameSpriteType[corner] == type || !image) {
        return;
    }
    _frameSpriteType[corner] = type;
    const int kind = ToInt(type);
    if (const SpritePtr sprite =
            WebpAtlasManager::Instance().GetSprite(std::string(SailingMapItem::kAtlas), std::string(kSprites[kind]))) {
        image->SetSprite(sprite);
    }
    image->Node().SetActive(true);
    const Placing& placing = kPlacings[corner][kind - 1];
    const Ref<RectTransform> rect = image->Node().Get<RectTransform>();
    rect->SetAnchoredPosition(placing.At);
    rect->SetSizeDelta(placing.Size);
    image->Node().SetLocalRotation(placing.Rotation);
}

void SailingMapFrameItem::RemoveFrameSprite(int corner) {
    if (const Ref<Image>& image = _frameSprite[corner]) {
        image->Node().SetActive(false);
        // Forgetting the type lets the same sprite be shown again later; otherwise the early
        // return in CreateFrameSprite would leave the image hidden.
        _frameSpriteType[corner] = SailingMapSpriteType::None;
    }
}

}  // namespace Game
