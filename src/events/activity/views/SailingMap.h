#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "framework/Prelude.h"

namespace Game {

/// One piece of the Sailing board's treasure map, over one cell.
class SailingMapItem final : public Component {
public:
    static constexpr std::string_view kAtlas = "VoyageMapAtlas";

    void Init(int mapId);
    int MapId() const { return _mapId; }

private:
    int _mapId = -1;
};

NAMED_ENUM(SailingMapSpriteType, None = 0, Horizontal = 1, Vertical = 2, Interior = 3, Exterior = 4);
NAMED_ENUM(SailingMapDirection, None = 0, Up = 1, Left = 2, Down = 4, Right = 8, UpLeft = 16, UpRight = 32,
           DownLeft = 64, DownRight = 128);

/// The border of the map around one cell: a sprite at each corner, by which of the eight cells around are covered.
class SailingMapFrameItem final : public Component {
public:
    static constexpr int COLUMN_COUNT = 6;
    static constexpr int ROW_COUNT = 8;

    void Init(int mapId);
    /// Redraws the corners from what covers the cells around now.
    void SplashMapFrame();
    int MapId() const { return _mapId; }
    int GetRow() const { return _row; }
    int GetColumn() const { return _col; }
    /// -1 outside the board.
    static int GetMapIdByRowCol(int row, int col);
    bool IsInLeftColumn() const { return _col == 0; }
    bool IsInRightColumn() const { return _col == COLUMN_COUNT - 1; }
    bool IsInTopRow() const { return _row == 0; }
    bool IsInBottomRow() const { return _row == ROW_COUNT - 1; }
    SailingMapSpriteType CornerType(int corner) const { return _frameSpriteType[corner]; }

    /// Whether a cell is covered: off the board, or holding a hidden item of the Sailing board.
    static bool IsCovered(int row, int col);
    /// The sprite of a corner (up-left, up-right, down-left, down-right), given whether the cells around are open.
    static SailingMapSpriteType CornerOf(int corner, int row, int col, bool vertical, bool horizontal, bool diagonal);

private:
    void Reload(int corner, bool vertical, bool horizontal, bool diagonal);
    void CreateFrameSprite(SailingMapSpriteType type, int corner);
    void RemoveFrameSprite(int corner);

    int _mapId = -1;
    int _row = 0;
    int _col = 0;
    std::array<Ref<Image>, 4> _frameSprite;
    std::array<SailingMapSpriteType, 4> _frameSpriteType{};
};

}  // namespace Game
