/*
 * Reads and writes a wall as '#'-separated fields in fixed order: direction, type, then level,
 * which is left out at Lv1.
 */
#include "match3/model/levelfile/TileWall.h"

#include "match3/model/levelfile/CfgText.h"

namespace Game {

TileWall::TileWall(std::string_view text, TilePos pos) : Pos(pos) {
    auto items = CfgText::Split(text, '#');
    // Pads a short text with empty items, so that the reads below stay in bounds.
    items.resize(3);
    CfgText::ReadEnum(items[0], Direction, 1);
    CfgText::ReadEnum(items[1], WallType, 1);
    CfgText::ReadLevel(items[2], WallLevel, TileWallLevel::Lv1, 1);
}

std::string TileWall::CreateTileWallString() const {
    const std::string text = fmt::format("{}#{}", static_cast<int>(Direction), static_cast<int>(WallType));
    return WallLevel == TileWallLevel::Lv1 ? text : fmt::format("{}#{}", text, WallLevel);
}

}  // namespace Game
